// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start: the least a frameless round Qt window
// that plays sound can do before it shows. It opens the mixer as the game
// does, cuts a 400 x 400 window to a circle, paints it one colour and runs
// the event loop. bench/start_ratio.sh times the game against it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace {

class RoundWindow : public QWidget {
 public:
  RoundWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setFixedSize(400, 400);
    setAttribute(Qt::WA_TranslucentBackground);
    setMask(QRegion(0, 0, 400, 400, QRegion::Ellipse));
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(65, 100, 170)); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SDL_Init(SDL_INIT_AUDIO);
  Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
  Mix_AllocateChannels(64);
  RoundWindow window;
  window.show();
  const int result = QApplication::exec();
  Mix_CloseAudio();
  SDL_Quit();
  return result;
}
