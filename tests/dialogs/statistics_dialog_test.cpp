// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics dialog on offscreen widgets: what it shows, that the table
// fits its fixed size, Reset, and the main window's dialogs counting a game.
// Built twice: at a device-pixel ratio of 1 and of 2 (QUORVALE_TEST_SCALE).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "dialogs/statistics_dialog.h"
#include "game/daily.h"
#include "game/game.h"
#include "game/random.h"
#include "play/game_listener.h"
#include "records/daily_file.h"
#include "records/statistics_file.h"
#include "settings/save_notices.h"
#include "settings/settings.h"
#include "ui/game_dialogs.h"

namespace quorvale {
namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

struct QuietSound : SoundControl {
  void InitSound() override {}
  void PlayEffect(int) override {}
  void StartBackgroundSound() override {}
  void StopBackgroundSound() override {}
  void ShutdownSound() override {}
};

GameOutcome Finished(int32_t score, const char* difficulty, bool advanced) {
  return {GameOutcome::Kind::Finished, difficulty, advanced, score, score >= kClearBonus, false};
}

class StatisticsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    mainWindow_.setGeometry(277, 128, 400, 400);
  }
  // A store holding `figures`, read from its file as the game reads it.
  StatisticsStore& StoreWith(const Statistics& figures) {
    std::ofstream(path_, std::ios::binary) << FormatStatistics(figures);
    store_.Load();
    return store_;
  }

  QTemporaryDir dir_;
  std::string path_ = dir_.filePath("statistics.dat").toStdString();
  StatisticsStore store_{path_};
  QWidget mainWindow_;
};

TEST_F(StatisticsDialogTest, ShowsEveryRowsFigures) {
  Statistics s;
  for (int32_t score : {1200, -7, 1500}) s.Count(Finished(score, "normal", true));
  s.Count({GameOutcome::Kind::Discarded, "normal", true, 40, false, false});
  s.Count({GameOutcome::Kind::Finished, "normal", true, 3000, true, true});  // hinted
  StatisticsDialog dialog(StoreWith(s), &mainWindow_);
  dialog.ShowFigures();

  const auto texts = [&](int row) {
    QStringList out;
    for (QLabel* label : dialog.figure[static_cast<size_t>(row)]) out << label->text();
    return out.join(' ');
  };
  const int normalAdvanced = Statistics::RowIndex(1, true);
  EXPECT_EQ(dialog.rowName[normalAdvanced]->text(), "normal, advanced");
  // Started, finished, cleared, share, average, best, current run, longest run, hinted.
  EXPECT_EQ(texts(normalAdvanced), "4 3 2 50% 898 1500 0 1 1");
  EXPECT_EQ(texts(0), QString::fromUtf8("0 0 0 \u2013 \u2013 \u2013 0 0 0"));
  EXPECT_EQ(dialog.figure[normalAdvanced][5]->accessibleName(),
            "normal, advanced, Best score: 1500");
  EXPECT_EQ(dialog.figure[0][4]->accessibleName(), "easy, Average score: none");

  // Today's runs, at the player's difficulty and mode.
  dialog.Daily = [] {
    return StatisticsDialog::DailyFigures{Statistics::RowIndex(2, true), 12, 3, 7};
  };
  dialog.ShowFigures();
  EXPECT_EQ(dialog.dailyTitle->text(), "Today's board, hard, advanced:");
  EXPECT_EQ(dialog.dailyFigure[1]->text(), "3");
  EXPECT_EQ(dialog.dailyFigure[2]->accessibleName(), "longest daily run: 7");

  // Ctrl+C: the table as text, headings first, today's runs last.
  QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 1 + kStatisticsRows + 1 + 1);  // and the last line's end
  EXPECT_EQ(lines[1 + kStatisticsRows],
            "Today's board, hard, advanced:\tdays played\t12\tcurrent daily run\t3\t"
            "longest daily run\t7");
  EXPECT_EQ(lines[0],
            "\tStarted\tFinished\tCleared\tCleared share\tAverage score\tBest score\t"
            "Current run\tLongest run\tHinted");
  EXPECT_EQ(lines[1 + normalAdvanced], "normal, advanced\t4\t3\t2\t50%\t898\t1500\t0\t1\t1");
}

// The widest figures a row can hold, in every row: each text within its own
// label, each label within the dialog, no label over another.
TEST_F(StatisticsDialogTest, TheWidestTableFitsWithoutScrolling) {
  Statistics s;
  for (StatisticsRow& row : s.rows)
    row = {kMaxCountedGames,
           kMaxCountedGames,
           1,
           kHighestScore + (kMaxCountedGames - 1) * kLowestScore,
           kHighestScore,
           1,
           1,
           kMaxCountedGames};
  s.rows[0].cleared = s.rows[0].longestRun = s.rows[0].currentRun = kMaxCountedGames;
  s.rows[0].scoreSum = kMaxCountedGames * kClearBonus;
  s.rows[0].best = kClearBonus;
  s.rows[1] = {kMaxCountedGames,
               kMaxCountedGames,
               0,
               kMaxCountedGames * kLowestScore,
               kLowestScore,
               0,
               0,
               0};
  for (const StatisticsRow& row : s.rows) ASSERT_TRUE(row.Consistent());
  StatisticsDialog dialog(StoreWith(s), &mainWindow_);
  // Today's runs as long as the calendar allows, under the longest row name.
  dialog.Daily = [] {
    return StatisticsDialog::DailyFigures{kStatisticsRows - 1, 2'932'896, 2'932'896, 2'932'896};
  };
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_GE(dialog.width(), StatisticsDialog::kClientWidth);
  EXPECT_GE(dialog.height(), StatisticsDialog::kClientHeight);
  EXPECT_EQ(dialog.figure[1][4]->text(), "-150");
  EXPECT_EQ(dialog.figure[0][3]->text(), "100%");

  const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : children) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(dialog.rect().contains(w->geometry()));
    if (auto* label = qobject_cast<QLabel*>(w)) {
      const QRect needed = label->fontMetrics().boundingRect(
          label->contentsRect(), static_cast<int>(label->alignment()), label->text());
      EXPECT_LE(needed.width(), label->contentsRect().width()) << label->text().toStdString();
      EXPECT_LE(needed.height(), label->contentsRect().height()) << label->text().toStdString();
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      // Qt's own hint asks for 80 pixels whatever the text; the caption is what must fit.
      constexpr int kBevelAndPadding = 12;
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + kBevelAndPadding,
                button->width());
    }
    for (QWidget* other : children) {
      if (other != w) {
        EXPECT_FALSE(w->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
      }
    }
  }
  dialog.hide();
}

TEST_F(StatisticsDialogTest, ResetAsksFirstAndSavesTheZeros) {
  Statistics s;
  s.Count(Finished(1100, "hard", false));
  StatisticsDialog dialog(StoreWith(s), &mainWindow_);
  dialog.ShowFigures();
  const std::string before = FileBytes(path_);
  for (bool yes : {false, true}) {
    int asked = 0;
    dialog.AskReset = [&] {
      ++asked;
      return yes;
    };
    QTest::mouseClick(dialog.BReset, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    const int hard = Statistics::RowIndex(2, false);
    EXPECT_EQ(dialog.figure[hard][0]->text(), yes ? "0" : "1");
    EXPECT_EQ(store_.Figures(), yes ? Statistics{} : s);
    EXPECT_EQ(FileBytes(path_), yes ? FormatStatistics(Statistics{}) : before);
  }
}

// A reset whose save fails reaches the player as any failed save does: the
// main window's dialogs report it to the notices, which the window tells.
TEST_F(StatisticsDialogTest, AResetThatCannotBeSavedIsTold) {
  std::ofstream(dir_.filePath("plain").toStdString()) << "a file, so no folder";
  StatisticsStore store(dir_.filePath("plain/statistics.dat").toStdString());
  store.Load();
  Settings settings;
  Random random([] { return 99u; });
  NullView view;
  Game game(settings, random, view);
  QuietSound sound;
  GameDialogs dialogs(settings, game, random, sound, store);
  SaveNotices notices;
  dialogs.notices = &notices;
  dialogs.Create(mainWindow_, 277, 128);
  dialogs.Statistics().AskReset = [] { return true; };
  QTest::mouseClick(dialogs.Statistics().BReset, Qt::LeftButton);
  EXPECT_EQ(notices.Take(),
            (std::vector<FileNotice>{{FileNotice::Kind::NotSaved, "statistics.dat", ENOTDIR, {}}}));
  dialogs.Free();
}

// The statistics listener counts a finished game into statistics.dat in the
// working folder, and the next showing of the window's dialog has it.
TEST_F(StatisticsDialogTest, TheListenerCountsAGameAndTheWindowsDialogShowsIt) {
  const QString oldDir = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  Settings settings;
  Random random([] { return 99u; });
  NullView view;
  Game game(settings, random, view);
  QuietSound sound;
  {
    StatisticsStore store;
    store.Load();
    StatisticsCounter counter(store, game);
    GameDialogs dialogs(settings, game, random, sound, store);
    dialogs.Create(mainWindow_, 277, 128);
    counter.GameEnded(Finished(-12, "easy", true));
    Statistics one;
    one.Count(Finished(-12, "easy", true));
    EXPECT_EQ(ParseStatistics(FileBytes(path_)), one);

    // Today's board of the 15th finished: on the 16th the run goes on.
    DailyStore days;
    days.Record({2026, 12, 15}, Finished(-12, "easy", true));
    dialogs.daily = &days;
    dialogs.today = [] { return CalendarDate{2026, 12, 16}; };

    QString shown, daily;
    QPoint place;
    QTimer::singleShot(0, &dialogs.Statistics(), [&] {
      shown = dialogs.Statistics().figure[1][0]->text() + " " +
              dialogs.Statistics().figure[1][1]->text();
      for (QLabel* figure : dialogs.Statistics().dailyFigure) daily += figure->text() + " ";
      place = dialogs.Statistics().pos();
      dialogs.Statistics().BClose->click();
    });
    dialogs.ShowStatistics();
    EXPECT_EQ(shown, "1 1");
    EXPECT_EQ(daily, "1 1 1 ");
    // Centred over the main window at its first showing.
    EXPECT_EQ(place, TFixedDialog::CentredPlace(mainWindow_.frameGeometry(),
                                                dialogs.Statistics().frameGeometry().size()));
    dialogs.Free();
  }
  QDir::setCurrent(oldDir);
}

}  // namespace
}  // namespace quorvale

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(QUORVALE_TEST_SCALE));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
