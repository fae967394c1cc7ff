// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Players replace and break the pictures under images/. Each of the nine
// files, missing, empty, cut short, not a picture, or no file at all (a pipe,
// a device, far too large), must give its "Ошибка" message, and the window
// must still open, draw and play.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "tests/ui/form_access.h"
#include "ui/game_form.h"

namespace quorvale {
namespace {

QString ShippedImages() {
  const char* dir = std::getenv("QUORVALE_SOURCE_DIR");
  return QString::fromUtf8(dir ? dir : QUORVALE_SOURCE_DIR_DEFAULT) + "/assets/images/";
}

// Message boxes as text, "caption: text"; questions are answered Yes.
class MessageRecorder : public Platform {
 public:
  void ShowMessage(const QString& text, const QString& caption, Icon, QWidget*) override {
    shown.push_back((caption + ": " + text).toStdString());
  }
  bool AskYesNo(const QString&, const QString&, QWidget*) override { return true; }
  bool HelpAvailable() override { return false; }
  void OpenLocalFile(const QString&, QWidget*, std::function<void()>) override {}
  bool PlacesWindows() override { return true; }
  void Sleep(int) override {}

  std::vector<std::string> shown;
};

enum class Damage {
  kMissing,
  kEmpty,
  kHeaderCut,
  kDataCut,
  kSound,
  kText,
  kFolder,
  kPipe,
  kDevice,
  kHuge
};

struct DamageCase {
  Damage damage;
  const char* name;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

void Apply(Damage damage, const QString& file, const QByteArray& good) {
  QFile::remove(file);
  QFile out(file);
  switch (damage) {
    case Damage::kMissing: return;
    case Damage::kEmpty: break;
    case Damage::kHeaderCut:
      out.open(QIODevice::WriteOnly);
      out.write(good.left(30));
      return;
    case Damage::kDataCut:
      out.open(QIODevice::WriteOnly);
      out.write(good.left(good.size() / 2));
      return;
    case Damage::kSound:
      out.open(QIODevice::WriteOnly);
      out.write("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
      return;
    case Damage::kText:
      out.open(QIODevice::WriteOnly);
      out.write("not a picture\r\n");
      return;
    case Damage::kFolder: QDir().mkpath(file); return;
    // Nothing that would hold the start for good: a pipe with no writer, a
    // link to a device node of the zero device made beside the pictures
    // (never the machine's /dev entry), a file past the 8 MiB a picture may have.
    case Damage::kPipe: ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0); return;
    case Damage::kDevice: {
      const QByteArray node = QFile::encodeName(file + ".zero");
      ASSERT_EQ(::mknod(node.constData(), S_IFCHR | 0644, ::makedev(1, 5)), 0);
      ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(node), file));
      return;
    }
    case Damage::kHuge:
      out.open(QIODevice::WriteOnly);
      out.write(good);
      out.resize((qint64{8} << 20) + 1);
      return;
  }
  out.open(QIODevice::WriteOnly);
}

// The message each file gives when it cannot be loaded, once per load.
std::vector<std::string> ExpectedMessages(const QString& file) {
  const std::map<QString, std::vector<std::string>> messages = {
      {"boxes.bmp", {"Ошибка: Не могу загрузить boxes", "Ошибка: Не могу загрузить boxes"}},
      {"splash.bmp", {"Ошибка: Не могу загрузить сплеш"}},
      {"skin.bmp", {"Ошибка: Не могу загрузить скин", "Ошибка: Не могу загрузить скин"}},
  };
  if (auto it = messages.find(file); it != messages.end()) return it->second;
  return {"Ошибка: Не могу загрузить скин кнопки из images/" + file.toStdString()};
}

const char* const kImages[] = {"boxes.bmp",    "splash.bmp",  "skin.bmp",
                               "clbutton.bmp", "newbut.bmp",  "optbut.bmp",
                               "recbut.bmp",   "undobut.bmp", "helpbut.bmp"};

class DamagedImageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedImageTest, EveryFile_ItsMessageThenTheGameOpensAndPlays) {
  const DamageCase& c = GetParam();
  if (c.damage == Damage::kDevice) {
    QTemporaryDir probe;
    const QByteArray node = QFile::encodeName(probe.filePath(QStringLiteral("zero")));
    if (::mknod(node.constData(), S_IFCHR | 0644, ::makedev(1, 5)) != 0)
      GTEST_SKIP() << "no device node can be made here (not root, or no devices on this mount)";
  }
  QApplication::setQuitOnLastWindowClosed(false);
  for (const char* damaged : kImages) {
    SCOPED_TRACE(damaged);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.path() + "/images");
    for (const char* file : kImages) {
      const QString target = dir.path() + "/images/" + file;
      QFile shipped(ShippedImages() + file);
      ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << file;
      if (std::string(file) == damaged) {
        Apply(c.damage, target, shipped.readAll());
      } else {
        ASSERT_TRUE(shipped.copy(target));
      }
    }
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());

    Settings settings;
    settings.VertAnimation = settings.HorizAnimation = false;
    Random random([] { return 31337u; });
    NullView noView;
    Game game(settings, random, noView);
    MessageRecorder platform;
    NoSound sound;
    Dialogs dialogs;
    {
      TGameForm form(game, settings, FormServices{platform, sound, dialogs, nullptr, nullptr});
      FormTestAccess::Timer(form).stop();
      EXPECT_EQ(platform.shown, ExpectedMessages(damaged));

      // The game opens and plays: paint, new game, hover and click over the
      // board until a group goes, the buttons, a tick of the timer.
      form.FormPaint();
      const auto click = [&](int x, int y) {
        form.TrackPointer(x, y);
        form.FormMouseDown(Qt::LeftButton);
        form.FormMouseUp(x, y);
      };
      click(120, 350);  // New game
      EXPECT_FALSE(game.GameOver());
      int32_t before = 0;
      for (int cell = 0; cell < kPlayCells && game.Score() == before && !game.GameOver(); ++cell) {
        before = game.Score();
        click(CellLeft(1 + cell % kPlayCols) + 10, CellTop(1 + cell / kPlayCols) + 10);
      }
      EXPECT_TRUE(game.Score() > 0 || game.GameOver()) << "no group could be removed";
      click(150, 350);  // Undo
      form.Timer1Timer();
      form.FormPaint();
    }
    QDir::setCurrent(oldCwd);
  }
}

INSTANTIATE_TEST_SUITE_P(Images, DamagedImageTest,
                         ::testing::Values(DamageCase{Damage::kMissing, "Missing"},
                                           DamageCase{Damage::kEmpty, "Empty"},
                                           DamageCase{Damage::kHeaderCut, "HeaderCutShort"},
                                           // Qt alone would take it and show uninitialised rows.
                                           DamageCase{Damage::kDataCut, "DataCutInHalf"},
                                           DamageCase{Damage::kSound, "ASoundRenamed"},
                                           DamageCase{Damage::kText, "TextFile"},
                                           DamageCase{Damage::kFolder, "AFolderInItsPlace"},
                                           DamageCase{Damage::kPipe, "ANamedPipe"},
                                           DamageCase{Damage::kDevice, "ALinkToADevice"},
                                           DamageCase{Damage::kHuge, "LargerThanAPictureMayBe"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvale
