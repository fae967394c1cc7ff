// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game file: what a running game writes reads back as the same game,
// and whatever cannot be continued is set aside, never offered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "game/snapshot.h"
#include "settings/saved_game_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::ReadBytes;
using test::WriteBytes;

struct Play {
  std::string difficulty = "normal";
  bool advanced = false;
  int moves = 3;
  int undos = 0;
  bool hint = false;
};

// A game dealt as board 31415 and played `moves` times on the first group
// found column by column, then `undos` moves taken back.
GameSnapshot Played(const Play& p) {
  Settings settings;
  settings.SoundOn = false;
  settings.VertAnimation = settings.HorizAnimation = false;
  settings.AdvancedMode = p.advanced;
  Random random([] { return 0u; });
  NullView view;
  Game game(settings, random, view);
  game.BeginGame({.from = Game::NewDeal::From::Number, .number = 31415}, p.difficulty);
  for (int m = 0; m < p.moves && !game.GameOver(); ++m) {
    bool moved = false;
    for (int x = 1; x <= kPlayCols && !moved; ++x)
      for (int y = kPlayRows; y >= 1 && !moved; --y) {
        const Group group = game.GroupAt(x, y);
        if (group.Count < 2) continue;
        game.ResolveMove(group);
        moved = true;
      }
  }
  for (int u = 0; u < p.undos; ++u) game.Undo();
  if (p.hint) game.UseHint();
  EXPECT_FALSE(game.GameOver());
  return game.Snapshot();
}

Settings SettingsFor(const GameSnapshot& s) {
  Settings settings;
  settings.Difficulty = s.Difficulty;
  settings.AdvancedMode = s.Advanced;
  return settings;
}

class SavedGameTest : public test::FileTest {};

TEST_F(SavedGameTest, WhatIsSavedLoadsAsTheSameGame) {
  const struct {
    const char* name;
    Play play;
  } cases[] = {
      {"just dealt", {"easy", false, 0, 0, false}},
      {"normal mode, three moves", {"normal", false, 3, 0, false}},
      {"advanced mode, moves and undos to redo", {"hard", true, 6, 2, false}},
      {"back at the deal with everything to redo", {"expert", true, 4, 4, true}},
      {"a longer game, hinted", {"easy", false, 15, 1, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GameSnapshot saved = Played(c.play);
    ASSERT_TRUE(IsPlayable(saved));
    EXPECT_EQ(saved.RedoTop - saved.UndoTop, c.play.undos);
    const std::string path = Path(kSavedGameFile);
    ASSERT_TRUE(WriteSavedGame(saved, path));
    const auto loaded = LoadSavedGame(SettingsFor(saved), "random", path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(SavedGameText(*loaded), ReadBytes(path));  // and writes back byte for byte
  }

  // A board file's game keeps the file's name.
  GameSnapshot fromFile = Played({});
  fromFile.BoardNumber = -1;
  fromFile.BoardSource = "stripes";
  ASSERT_TRUE(WriteSavedGame(fromFile, Path("file.sav")));
  EXPECT_EQ(LoadSavedGame(SettingsFor(fromFile), "stripes", Path("file.sav")), fromFile);
}

TEST_F(SavedGameTest, NoFileIsNoGameAndNothingIsSetAside) {
  EXPECT_FALSE(LoadSavedGame(Settings{}, "random", Path(kSavedGameFile)).has_value());
  EXPECT_TRUE(DirEntries().empty());
}

// Every row: a change to a good file that makes it one the game must not
// offer. The file is renamed aside, whole, and the next start finds none.
TEST_F(SavedGameTest, ASaveThatCannotBeContinuedIsSetAsideAndNeverOffered) {
  const GameSnapshot good = Played({"normal", false, 3, 1, false});
  const std::string text = SavedGameText(good);
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  const std::string firstRow = text.substr(text.find("entry 1 score 0\n") + 16, 15);
  const struct {
    const char* name;
    std::string bytes;
    Settings settings;
  } cases[] = {
      {"empty", "", SettingsFor(good)},
      {"another version", replaced("saved game 1", "saved game 2"), SettingsFor(good)},
      {"truncated in the middle", text.substr(0, text.size() / 2), SettingsFor(good)},
      {"last line end missing", text.substr(0, text.size() - 1), SettingsFor(good)},
      {"a line too many", text + "\n", SettingsFor(good)},
      {"CR LF line ends", replaced("\ndifficulty", "\r\ndifficulty"), SettingsFor(good)},
      {"unknown difficulty", replaced("difficulty normal", "difficulty Normal"), SettingsFor(good)},
      {"difficulty other than config.cfg's", text,
       [&] {
         Settings s = SettingsFor(good);
         s.Difficulty = "hard";
         return s;
       }()},
      {"mode other than config.cfg's", text,
       [&] {
         Settings s = SettingsFor(good);
         s.AdvancedMode = true;
         return s;
       }()},
      {"mode not a boolean", replaced("advanced FALSE", "advanced false"), SettingsFor(good)},
      {"board number too large", replaced("board 31415", "board 86400000"), SettingsFor(good)},
      {"board number negative", replaced("board 31415", "board -31415"), SettingsFor(good)},
      {"board number with a leading zero", replaced("board 31415", "board 031415"),
       SettingsFor(good)},
      {"board file other than the game's", replaced("board 31415", "board file other"),
       SettingsFor(good)},
      {"undo top zero", replaced("undo 3 of 4", "undo 0 of 4"), SettingsFor(good)},
      {"undo top above redo top", replaced("undo 3 of 4", "undo 4 of 3"), SettingsFor(good)},
      {"more entries than the history holds", replaced("undo 3 of 4", "undo 3 of 81"),
       SettingsFor(good)},
      {"fewer entries than announced", replaced("undo 3 of 4", "undo 3 of 5"), SettingsFor(good)},
      {"entries out of order", replaced("entry 2 score", "entry 3 score"), SettingsFor(good)},
      {"a colour out of range", replaced(firstRow, "7" + firstRow.substr(1)), SettingsFor(good)},
      {"a row too long", replaced(firstRow, firstRow + "1"), SettingsFor(good)},
      {"a score that the moves did not give", replaced("entry 2 score ", "entry 2 score 1"),
       SettingsFor(good)},
      {"a start score other than 0", replaced("entry 1 score 0", "entry 1 score 4"),
       SettingsFor(good)},
      {"a move that took one box",
       [&] {
         std::string t = text;
         const size_t row = t.find('\n', t.find("entry 2 score ")) + 1;
         const size_t empty = t.find('.', row);
         t[empty] = '1';
         return t;
       }(),
       SettingsFor(good)},
      {"no move left on the board",
       [&] {
         GameSnapshot over = good;
         over.RedoTop = over.UndoTop = 1;
         over.Boards.resize(1);
         over.Scores.resize(1);
         for (int x = 1; x <= kPlayCols; ++x)
           for (int y = 1; y <= kPlayRows; ++y) over.Boards[0].At(x, y) = (x + y) % 2;
         return SavedGameText(over);
       }(),
       SettingsFor(good)},
      {"binary noise", std::string("\x00\xff\x13Quorvale\n", 12), SettingsFor(good)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(kSavedGameFile);
    std::filesystem::remove(path + kSetAsideSuffix);
    WriteBytes(path, c.bytes);
    EXPECT_FALSE(LoadSavedGame(c.settings, "random", path).has_value());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadBytes(path + kSetAsideSuffix), c.bytes);
    EXPECT_FALSE(LoadSavedGame(c.settings, "random", path).has_value());
  }
}

}  // namespace
}  // namespace quorvale
