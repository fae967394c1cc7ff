// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys on the real window: a changed key plays its command, a
// key another command holds is refused naming it, the game's own keys come
// back, the shortcuts window lists what the key map holds, and Ctrl+? opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "tests/ui/form_access.h"
#include "tests/ui/ui_fixture.h"
#include "ui/commands.h"
#include "ui/key_map.h"
#include "ui/keys_windows.h"
#include "ui/player_keys.h"
#include "ui/splash_design.h"
#include "ui/splash_keys.h"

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
    const CellCursor& c = f.form().View().Cursor;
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

// The volumes reach the sound as they are chosen, and the sound boxes are
// kept beside config.cfg only once the player asked for that; a player who
// touches none of it leaves the sound and the file as the game has them.
TEST_F(PlayerKeysTest, TheShortcutsWindowKeepsTheSoundAndSetsTheVolumes) {
  const auto soundCalls = [this] {
    std::vector<std::string> calls;
    for (const std::string& entry : f.log)
      if (entry.starts_with("SetVolumes")) calls.push_back(entry);
    return calls;
  };
  const auto reread = [this] {
    PreferencesStore again(store.Path());
    again.Load();
    return again.Values();
  };
  auto window_ = std::make_unique<ShortcutsWindow>(
      *map, store, std::function<void()>{}, [this] { FollowPreferences(f.form(), store); },
      &f.form());
  ShortcutsWindow& window = *window_;
  for (QWidget* w :
       {static_cast<QWidget*>(&window.KeepSound()), static_cast<QWidget*>(&window.EffectsVolume()),
        static_cast<QWidget*>(&window.BackgroundVolume())})
    EXPECT_FALSE(w->accessibleName().isEmpty());
  EXPECT_FALSE(window.KeepSound().isChecked());
  ASSERT_EQ(window.EffectsVolume().count(), 11);
  EXPECT_EQ(window.EffectsVolume().currentData().toInt(), 100);
  EXPECT_EQ(window.BackgroundVolume().currentData().toInt(), 100);

  // Untouched: the sound boxes turned off in Options are not kept, no volume is set.
  f.form().settings.MusicOn = false;
  f.form().SaveSettingsNow();
  EXPECT_EQ(soundCalls(), std::vector<std::string>{});
  EXPECT_FALSE(reread().KeepSound);

  window.EffectsVolume().setCurrentIndex(window.EffectsVolume().findData(30));
  window.BackgroundVolume().setCurrentIndex(window.BackgroundVolume().findData(0));
  EXPECT_EQ(soundCalls(), (std::vector<std::string>{"SetVolumes 30 100", "SetVolumes 30 0"}));
  EXPECT_EQ(reread().EffectsVolume, 30);
  EXPECT_EQ(reread().BackgroundVolume, 0);

  // Ticked: the boxes as they are now, then as each save of config.cfg leaves them.
  window.KeepSound().setChecked(true);
  EXPECT_TRUE(reread().KeepSound);
  EXPECT_TRUE(reread().KeptSoundOn);
  EXPECT_FALSE(reread().KeptMusicOn);
  f.form().settings.SoundOn = false;
  f.form().settings.MusicOn = true;
  f.form().SaveSettingsNow();
  EXPECT_FALSE(reread().KeptSoundOn);
  EXPECT_TRUE(reread().KeptMusicOn);
  f.form().settings.SoundOn = true;
  window_.reset();
  f.DestroyForm();  // the close saves config.cfg too
  EXPECT_TRUE(reread().KeptSoundOn);
}

// The volumes kept last reach the sound at the start; full ones never do.
TEST(PlayerSound, KeptVolumesReachTheSoundAtTheStart) {
  const struct {
    int effects, background;
    std::vector<std::string> calls;
  } cases[] = {{100, 100, {}}, {40, 100, {"SetVolumes 40 100"}}, {100, 0, {"SetVolumes 100 0"}}};
  for (const auto& c : cases) {
    QTemporaryDir dir;
    PreferencesStore store(dir.filePath(QStringLiteral("preferences.cfg")).toStdString());
    store.Values().EffectsVolume = c.effects;
    store.Values().BackgroundVolume = c.background;
    ASSERT_TRUE(store.Save());
    store.Load();
    KeyMap map(CommandKeysOfTable(), store);
    FormFixture f;
    f.log.clear();
    WirePlayerPreferences(f.form(), map, store);
    std::vector<std::string> calls;
    for (const std::string& entry : f.log)
      if (entry.starts_with("SetVolumes")) calls.push_back(entry);
    EXPECT_EQ(calls, c.calls) << c.effects << " " << c.background;
  }
}

// The title picture's texts name the player's keys where those no longer
// hold the picture's: N for a new game, C to continue.
TEST(SplashKeys, TheTextsNameThePlayersKeyWhereThePicturesNoLonger) {
  const struct {
    QList<QKeySequence> newGame, continueGame;
    QString call, offer;
  } cases[] = {
      {{K("N")}, {K("C")}, {}, QStringLiteral("C or a click here: continue, 120 points")},
      {{K("F2"), K("N")},
       {K("K"), K("C")},
       {},
       QStringLiteral("C or a click here: continue, 120 points")},
      {{K("F2")},
       {K("K")},
       QStringLiteral("Click New game or press F2"),
       QStringLiteral("K or a click here: continue, 120 points")},
      {{K("Ctrl+N"), K("F2")},
       {K("Shift+C")},
       QStringLiteral("Click New game or press Ctrl+N"),
       QStringLiteral("Shift+C or a click here: continue, 120 points")},
      {{},
       {},
       QStringLiteral("Click New game"),
       QStringLiteral("A click here: continue, 120 points")},
  };
  for (const auto& c : cases) {
    QAction newGame, continueGame;
    newGame.setShortcuts(c.newGame);
    continueGame.setShortcuts(c.continueGame);
    EXPECT_EQ(SplashCallLine(newGame), c.call) << c.call.toStdString();
    EXPECT_EQ(ContinueLine(120, continueGame), c.offer) << c.offer.toStdString();
  }
}

// With the game's own keys the title picture is the picture as shipped; with
// another key for a new game its call names that key, at once.
TEST_F(PlayerKeysTest, TheTitlePictureCallsForThePlayersNewGameKey) {
  TGameForm& form = f.form();
  const QRect band = kSplashCallBand.translated(kSplashLeft, kSplashTop);
  const auto callAsShipped = [&] {
    FormTestAccess::Picture(form).ShowSplash();
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = band.left(); x <= band.right(); ++x)
        if (form.Picture().WindowDC.Pixel(x, y) !=
            form.Picture().SplashDC.Pixel(x - kSplashLeft, y - kSplashTop))
          return false;
    return true;
  };
  EXPECT_EQ(form.Picture().SplashCall, QString());
  EXPECT_TRUE(callAsShipped());
  map->SetKey(QStringLiteral("new_game"), 0, K("F2"));
  EXPECT_EQ(form.Picture().SplashCall, QStringLiteral("Click New game or press F2"));
  EXPECT_FALSE(callAsShipped());
  map->RestoreDefaults();
  EXPECT_EQ(form.Picture().SplashCall, QString());
  EXPECT_TRUE(callAsShipped());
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
