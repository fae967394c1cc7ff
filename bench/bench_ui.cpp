// Medians of the window's two hot paths on an offscreen window:
//   the whole pointer-move path (TrackPointer, then handing the damage to Qt)
//   and RepaintAll. Goals: <= 30 us and <= 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "ui/game_form.h"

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
  for (const char* b : {"clbutton.bmp", "newbut.bmp", "optbut.bmp", "recbut.bmp", "undobut.bmp",
                        "helpbut.bmp"})
    save(96, 42, b);
}

class QuietPlatform : public Platform {
 public:
  void ShowMessage(const QString&, const QString&, Icon, QWidget*) override {}
  bool AskYesNo(const QString&, const QString&, QWidget*) override { return false; }
  bool HelpAvailable() override { return false; }
  void OpenLocalFile(const QString&) override {}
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
    form->Timer1.stop();
    form->show();
    game.SplashShown = false;
    game.GameOver = false;
    form->FormPaint();
    QCoreApplication::processEvents();
  }
  QTemporaryDir dir;
  Settings settings;
  Random random;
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
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

void BM_RepaintAll(benchmark::State& state) {
  Window& w = TheWindow();
  for (auto _ : state) {
    w.form->draw.RepaintAll();
    benchmark::ClobberMemory();
  }
  w.form->draw.WindowDC.TakeDamage();
}
BENCHMARK(BM_RepaintAll)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  theWindow.reset();
  return 0;
}
