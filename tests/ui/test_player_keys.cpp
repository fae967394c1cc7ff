// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys on the real window: a changed key plays its command, a
// key another command holds is refused naming it, the game's own keys come
// back, the shortcuts window lists what the key map holds, and Ctrl+? opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "tests/ui/ui_fixture.h"
#include "ui/commands.h"
#include "ui/key_map.h"
#include "ui/keys_windows.h"
#include "ui/player_keys.h"

namespace quorvale::test {
namespace {

const std::array<const char*, 10> kBottomRow = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "000111222333444"};

QKeySequence K(const char* text) {
  return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

int Boxes(const Game& game) { return BoxCount(game.Position()); }

// The window with the player's keys from a preferences file of its own.
class PlayerKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    store.Load();
    map = std::make_unique<KeyMap>(CommandKeysOfTable(), store);
    map->Load();
    WirePlayerPreferences(f.form(), *map, store);
    f.StartGame(kBottomRow);
  }
  // The cursor on the bottom row's first group.
  void CursorOnFirstGroup() {
    PressKey(f.form(), Qt::Key_Left);  // brings the cursor up
    CursorFrame& c = f.form().draw.Cursor;
    while (c.Column > 1) PressKey(f.form(), Qt::Key_Left);
    while (c.Row < kPlayRows) PressKey(f.form(), Qt::Key_Down);
  }
  // The text of the list's row for `name` in `column`; "(none)": no such row.
  static QString Row(const QTreeWidget& list, const QString& name, int column) {
    const auto found = list.findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? QStringLiteral("(none)") : found.first()->text(column);
  }

  QTemporaryDir dir;
  PreferencesStore store{dir.filePath(QStringLiteral("preferences.cfg")).toStdString()};
  FormFixture f;
  std::unique_ptr<KeyMap> map;
};

TEST_F(PlayerKeysTest, AChangedKeyPlaysItsCommandAndTheOldOneNoLonger) {
  ASSERT_EQ(map->SetKey(QStringLiteral("remove"), 0, K("X")).outcome,
            KeyMap::Change::Outcome::Done);
  CursorOnFirstGroup();
  const int before = Boxes(f.game);
  PressKey(f.form(), Qt::Key_Space);  // was the first key of Remove
  EXPECT_EQ(Boxes(f.game), before);
  PressKey(f.form(), Qt::Key_X);
  EXPECT_EQ(Boxes(f.game), before - 3);
  // Kept for the next start.
  PreferencesStore again(store.Path());
  again.Load();
  EXPECT_EQ(again.Values().Keys.at("remove"), (std::vector<std::string>{"X", "Return"}));
}

TEST_F(PlayerKeysTest, TheKeysDialogRefusesATakenKeyNamingItsHolderAndRestores) {
  KeysDialog dialog(*map, &f.form());
  dialog.Choose(QStringLiteral("hint"), 0);
  dialog.NewKey().setKeySequence(K("U"));
  dialog.SetChosen();
  EXPECT_TRUE(dialog.Message().text().contains(QStringLiteral("\"Undo\"")))
      << dialog.Message().text().toStdString();
  EXPECT_EQ(map->Keys(QStringLiteral("hint")), QList<QKeySequence>{K("H")});

  dialog.NewKey().setKeySequence(K("J"));
  dialog.AddToChosen();
  EXPECT_EQ(map->Keys(QStringLiteral("hint")), (QList<QKeySequence>{K("H"), K("J")}));
  EXPECT_EQ(f.form().Actions().Action(Command::Hint).shortcuts(),
            map->Keys(QStringLiteral("hint")));
  dialog.Choose(QStringLiteral("hint"), 0);
  dialog.ClearChosen();
  EXPECT_EQ(map->Keys(QStringLiteral("hint")), QList<QKeySequence>{K("J")});
  EXPECT_EQ(Row(dialog.List(), InfoOf(Command::Hint).text, 1), QStringLiteral("J"));

  dialog.Restore();
  EXPECT_EQ(map->Keys(QStringLiteral("hint")), QList<QKeySequence>{K("H")});
  EXPECT_EQ(f.form().Actions().Action(Command::Hint).shortcuts(), QList<QKeySequence>{K("H")});
}

TEST_F(PlayerKeysTest, TheShortcutsWindowListsTheKeysByGroup) {
  map->SetKey(QStringLiteral("undo"), 1, K("Backspace"));
  ShortcutsWindow window(*map, store, {}, {}, &f.form());
  const QTreeWidget& list = window.List();
  ASSERT_EQ(list.topLevelItemCount(), 3);
  int rows = 0;
  for (int g = 0; g < 3; ++g) rows += list.topLevelItem(g)->childCount();
  EXPECT_EQ(rows, kCommandCount);
  EXPECT_EQ(Row(list, QStringLiteral("Undo"), 1), QStringLiteral("U, Backspace"));
  EXPECT_EQ(list.findItems(QStringLiteral("Undo"), Qt::MatchExactly | Qt::MatchRecursive)
                .first()
                ->parent()
                ->text(0),
            QStringLiteral("Play"));
  // A change made meanwhile shows at once.
  map->ClearKey(QStringLiteral("undo"), 0);
  EXPECT_EQ(Row(list, QStringLiteral("Undo"), 1), QStringLiteral("Backspace"));
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->focusPolicy() != Qt::NoFocus && w->parent() == &window) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
    }
  }

  // The speed and the contrast are kept in the preferences at once.
  window.Speed().setCurrentIndex(static_cast<int>(AnimationSpeed::Fast));
  window.Contrast().setChecked(true);
  PreferencesStore again(store.Path());
  again.Load();
  EXPECT_EQ(again.Values().Speed, AnimationSpeed::Fast);
  EXPECT_TRUE(again.Values().HighContrast);
}

TEST_F(PlayerKeysTest, CtrlQuestionMarkOpensTheShortcutsAndCtrlKTheKeys) {
  std::vector<std::string> opened;
  f.form().Actions().ShowShortcuts = [&] { opened.push_back("shortcuts"); };
  f.form().Actions().ShowKeys = [&] { opened.push_back("keys"); };
  PressKey(f.form(), Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
  PressKey(f.form(), Qt::Key_Slash, Qt::ControlModifier | Qt::ShiftModifier);
  PressKey(f.form(), Qt::Key_Question, Qt::ControlModifier);
  PressKey(f.form(), Qt::Key_K, Qt::ControlModifier);
  PressKey(f.form(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);  // no command
  EXPECT_EQ(opened, (std::vector<std::string>{"shortcuts", "shortcuts", "shortcuts", "keys"}));
}

TEST_F(PlayerKeysTest, TheAnimationSpeedScalesTheWindowsPauses) {
  f.log.clear();
  f.form().Pause(80);
  store.Values().Speed = AnimationSpeed::Slow;
  f.form().Pause(80);
  ASSERT_EQ(f.log.size(), 2u);
  EXPECT_EQ(f.log[0], "Sleep 80");
  EXPECT_EQ(f.log[1], "Sleep 160");
}

}  // namespace
}  // namespace quorvale::test
