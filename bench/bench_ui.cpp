// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Medians of the window's hot paths on an offscreen window:
//   the whole pointer-move path (TrackPointer, then handing the damage to Qt)
//   at 100% and at 200% (zoom: four times the pixels to draw),
//   the keyboard cursor's step (an arrow key through the window's key
//   handler, selection, frame, tooltip and damage) and RepaintAll.
//   Goals: <= 30 us, <= 30 us and <= 1 ms.
// And opening SDL's game controllers as the start does once the window is
// shown (the subsystem with its controller database, and the first poll).
//   Goal: <= 5 ms of CPU.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "tests/ui/form_access.h"
#include "ui/game_form.h"
#include "ui/gamepad.h"
#include "ui/keyboard.h"
#include "ui/plate_words.h"

namespace {

using namespace quorvale;

// Pictures of the right sizes with some detail, so copies are real copies.
void WritePictures(const QString& dir) {
  QDir(dir).mkpath("images");
  auto save = [&](int w, int h, const char* name) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    img.save(dir + "/images/" + name, "BMP");
  };
  save(400, 400, "skin.bmp");
  save(40, 120, "boxes.bmp");
  save(300, 200, "splash.bmp");
  for (const char* b :
       {"clbutton.bmp", "newbut.bmp", "optbut.bmp", "recbut.bmp", "undobut.bmp", "helpbut.bmp"})
    save(96, 42, b);
}

class QuietPlatform : public Platform {
 public:
  void ShowMessage(const QString&, const QString&, Icon, QWidget*) override {}
  bool AskYesNo(const QString&, const QString&, QWidget*) override { return false; }
  bool HelpAvailable() override { return false; }
  void OpenLocalFile(const QString&, QWidget*, std::function<void()>) override {}
  bool PlacesWindows() override { return true; }
  void Sleep(int) override {}
};

struct Window {
  Window() {
    WritePictures(dir.path());
    QDir::setCurrent(dir.path());
    settings.Difficulty = "expert";  // six colours: many small groups, the bonus changes often
    form = std::make_unique<TGameForm>(game, settings,
                                       FormServices{platform, sound, dialogs, nullptr, nullptr});
    FormTestAccess::Timer(*form).stop();
    form->show();
    game.BeginGame({}, settings.Difficulty);  // a game running: the splash goes
    form->FormPaint();
    QCoreApplication::processEvents();
  }
  QTemporaryDir dir;
  Settings settings;
  // A fixed clock: every run deals the same board, so runs compare.
  Random random{[] { return 20261218u; }};
  NullView noView;
  Game game{settings, random, noView};
  QuietPlatform platform;
  NoSound sound;
  Dialogs dialogs;
  std::unique_ptr<TGameForm> form;
};

// Created on first use and destroyed in main(), before the QApplication goes:
// a widget must not outlive the application object.
std::unique_ptr<Window> theWindow;

Window& TheWindow() {
  if (!theWindow) theWindow = std::make_unique<Window>();
  return *theWindow;
}

void BM_PointerMove(benchmark::State& state) {
  Window& w = TheWindow();
  const int zoom = static_cast<int>(state.range(0));
  w.form->SetZoom(zoom);
  if (w.form->ZoomPercent() != zoom) {
    state.SkipWithError("the screen has no room for the window at this zoom");
    return;
  }
  // A sweep over the board and the buttons, through groups of every size.
  std::vector<QPoint> path;
  for (int y = 85; y < 375; y += 7)
    for (int x = 35; x < 365; x += 11) path.emplace_back(x, y);
  size_t i = 0;
  for (auto _ : state) {
    const QPoint p = path[i++ % path.size()];
    w.form->TrackPointer(p.x(), p.y());
    w.form->Present();
  }
  QCoreApplication::processEvents();
  w.form->SetZoom(100);
}
BENCHMARK(BM_PointerMove)->ArgName("zoom")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_OpenControllers(benchmark::State& state) {
  for (auto _ : state) {
    auto pads = std::make_unique<Gamepad>();
    if (!pads->Start()) {
      state.SkipWithError("SDL's controller subsystem did not open");
      return;
    }
    pads->Poll();
    state.PauseTiming();
    pads.reset();  // the subsystem closed again, outside the figure
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenControllers)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_CursorMove(benchmark::State& state) {
  Window& w = TheWindow();
  // Up and down the board in a serpentine: every cell, through groups of every size.
  std::vector<std::unique_ptr<QKeyEvent>> path;
  const auto step = [&](int key) {
    path.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, key, Qt::NoModifier));
  };
  for (int pass = 0; pass < 2; ++pass) {
    const int vertical = pass == 0 ? Qt::Key_Up : Qt::Key_Down;
    for (int row = 0; row < kPlayRows; ++row) {
      for (int i = 1; i < kPlayCols; ++i) step(row % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
      step(vertical);
    }
  }
  size_t i = 0;
  for (auto _ : state) w.form->Keys().KeyPress(*path[i++ % path.size()]);
  QCoreApplication::processEvents();
}
BENCHMARK(BM_CursorMove)->Unit(benchmark::kMicrosecond);

void BM_RepaintAll(benchmark::State& state) {
  Window& w = TheWindow();
  for (auto _ : state) {
    FormTestAccess::Picture(*w.form).RepaintAll();
    benchmark::ClobberMemory();
  }
  FormTestAccess::Picture(*w.form).WindowDC.TakeDamage();
}
BENCHMARK(BM_RepaintAll)->Unit(benchmark::kMicrosecond);

// The skin as the start reads it: the file as it is where the plates keep the
// picture's words (arg 0), and with the bytes read again, checked against
// the game's own skin and lettered in another language (arg 1).
void BM_SkinPicture(benchmark::State& state) {
  class Words : public QTranslator {
   public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
      if (QLatin1String(context) != QLatin1String("Drawing")) return {};
      return QLatin1String(source) == QLatin1String("SCORE") ? QStringLiteral("ОЧКИ")
                                                             : QStringLiteral("БОНУС");
    }
  } words;
  if (state.range(0) == 1) QCoreApplication::installTranslator(&words);
  const QString skin = QStringLiteral(QUORVALE_SOURCE_DIR_DEFAULT "/assets/images/skin.bmp");
  for (auto _ : state) benchmark::DoNotOptimize(SkinPicture(skin));
  QCoreApplication::removeTranslator(&words);
}
BENCHMARK(BM_SkinPicture)->ArgName("own_words")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen, on a screen with room for the window at 200%.
  QTemporaryDir screens;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    const QString config = screens.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
      file.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  theWindow.reset();
  return 0;
}
