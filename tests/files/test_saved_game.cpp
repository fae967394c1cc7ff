// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game file: what a running game writes reads back as the same game,
// and whatever cannot be continued is set aside, never offered.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/snapshot.h"
#include "settings/saved_game_file.h"
#include "tests/files/file_fixture.h"
#include "tests/files/played_game.h"

namespace quorvale {
namespace {

using test::Play;
using test::Played;
using test::ReadBytes;
using test::WriteBytes;

// The deal of board 31415 at `difficulty` as a board file's text.
std::string BoardFileOf(const std::string& difficulty) {
  const PlayColors deal = NumberedDeal(31415, difficulty);
  std::string text;
  for (int y = 1; y <= kPlayRows; ++y) {
    for (int x = 1; x <= kPlayCols; ++x) text += static_cast<char>('1' + deal.At(x, y));
    text += "\r\n";
  }
  return text;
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
    const auto loaded = LoadSavedGame("random", path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(SavedGameText(*loaded), ReadBytes(path));  // and writes back byte for byte
  }

  // A board file's game keeps the file's name, and is proved against that file.
  GameSnapshot fromFile = Played({});
  fromFile.BoardNumber = -1;
  fromFile.BoardSource = "stripes";
  std::filesystem::create_directory(Path("boards"));
  WriteBytes(Path("boards/stripes.brd"), BoardFileOf(fromFile.Difficulty));
  ASSERT_TRUE(WriteSavedGame(fromFile, Path("file.sav")));
  EXPECT_EQ(LoadSavedGame("stripes", Path("file.sav"), dir_.string()), fromFile);
  // In a run that deals from another file, or when the file now holds another board, it is not.
  EXPECT_FALSE(LoadSavedGame("random", Path("file.sav"), dir_.string()).has_value());
  ASSERT_TRUE(WriteSavedGame(fromFile, Path("file.sav")));
  WriteBytes(Path("boards/stripes.brd"), BoardFileOf("expert"));
  EXPECT_FALSE(LoadSavedGame("stripes", Path("file.sav"), dir_.string()).has_value());
}

// The settings of this run say nothing about a saved game: an empty or short
// config.cfg, or one naming another difficulty or mode, still offers it, and
// it goes on as it was dealt.
TEST_F(SavedGameTest, OfferedWhateverTheSettingsSay) {
  const GameSnapshot saved = Played({"hard", true, 4, 1, false});
  ASSERT_TRUE(WriteSavedGame(saved, Path(kSavedGameFile)));
  EXPECT_EQ(LoadSavedGame("random", Path(kSavedGameFile)), saved);
  EXPECT_EQ(DirEntries(), std::vector<std::string>{kSavedGameFile});
}

TEST_F(SavedGameTest, NoFileIsNoGameAndNothingIsSetAside) {
  EXPECT_FALSE(LoadSavedGame("random", Path(kSavedGameFile)).has_value());
  EXPECT_TRUE(DirEntries().empty());
}

// A saved game this process may not read is no damaged one: it stays where
// it is, untouched, and the reason is handed back.
TEST_F(SavedGameTest, AFileThatCannotBeReadIsKeptAndItsReasonGiven) {
  MakeUnreadable(Path(kSavedGameFile));
  std::string setAsideAs;
  int unreadError = 0;
  EXPECT_FALSE(
      LoadSavedGame("random", Path(kSavedGameFile), {}, &setAsideAs, &unreadError).has_value());
  EXPECT_NE(unreadError, 0);
  EXPECT_TRUE(setAsideAs.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(Path(kSavedGameFile)));
  EXPECT_EQ(DirEntries(), std::vector<std::string>{kSavedGameFile});
}

// A read-only saved game is offered like any other; its saves are refused.
TEST_F(SavedGameTest, AReadOnlyFileIsOfferedAndKept) {
  const GameSnapshot good = Played({"normal", false, 3, 1, false});
  ASSERT_TRUE(WriteSavedGame(good, Path(kSavedGameFile)));
  ASSERT_EQ(::chmod(Path(kSavedGameFile).c_str(), 0444), 0);
  const std::string before = ReadBytes(Path(kSavedGameFile));
  EXPECT_TRUE(LoadSavedGame("random", Path(kSavedGameFile)).has_value());
  EXPECT_EQ(WriteSavedGame(Played({"easy", false, 5, 2, false}), Path(kSavedGameFile)).error,
            EACCES);
  EXPECT_EQ(ReadBytes(Path(kSavedGameFile)), before);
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
  } cases[] = {
      {"empty", ""},
      {"another version", replaced("saved game 1", "saved game 2")},
      {"truncated in the middle", text.substr(0, text.size() / 2)},
      {"last line end missing", text.substr(0, text.size() - 1)},
      {"a line too many", text + "\n"},
      {"CR LF line ends", replaced("\ndifficulty", "\r\ndifficulty")},
      {"unknown difficulty", replaced("difficulty normal", "difficulty Normal")},
      {"dealt for another difficulty than it names",
       replaced("difficulty normal", "difficulty hard")},
      {"played in another mode than it names", replaced("advanced FALSE", "advanced TRUE")},
      {"a first board that is not its deal", replaced("board 31415", "board 31416")},
      {"a move that took no group",
       [&] {
         // Two boxes of the second entry change colour: the counts and the
         // score still add up, but no removal of one group leaves that.
         GameSnapshot forged = good;
         PlayColors& p = forged.Boards[1];
         int changed = 0;
         for (int x = 1; x <= kPlayCols && changed < 2; ++x)
           for (int y = kPlayRows; y >= 1 && changed < 2; --y)
             if (p.At(x, y) != kWallColor) {
               p.At(x, y) = static_cast<uint8_t>((p.At(x, y) + 1) % 4);
               ++changed;
             }
         return SavedGameText(forged);
       }()},
      {"mode not a boolean", replaced("advanced FALSE", "advanced false")},
      {"board number too large", replaced("board 31415", "board 86400000")},
      {"board number negative", replaced("board 31415", "board -31415")},
      {
          "board number with a leading zero",
          replaced("board 31415", "board 031415"),
      },
      {
          "board file other than the game's",
          replaced("board 31415", "board file other"),
      },
      {"undo top zero", replaced("undo 3 of 4", "undo 0 of 4")},
      {"undo top above redo top", replaced("undo 3 of 4", "undo 4 of 3")},
      {
          "more entries than the history holds",
          replaced("undo 3 of 4", "undo 3 of 81"),
      },
      {"fewer entries than announced", replaced("undo 3 of 4", "undo 3 of 5")},
      {"entries out of order", replaced("entry 2 score", "entry 3 score")},
      {"a colour out of range", replaced(firstRow, "7" + firstRow.substr(1))},
      {"a row too long", replaced(firstRow, firstRow + "1")},
      {
          "a score that the moves did not give",
          replaced("entry 2 score ", "entry 2 score 1"),
      },
      {
          "a start score other than 0",
          replaced("entry 1 score 0", "entry 1 score 4"),
      },
      {"a move that took one box",
       [&] {
         std::string t = text;
         const size_t row = t.find('\n', t.find("entry 2 score ")) + 1;
         const size_t empty = t.find('.', row);
         t[empty] = '1';
         return t;
       }()},
      {"no move left on the board",
       [&] {
         GameSnapshot over = good;
         over.RedoTop = over.UndoTop = 1;
         over.Boards.resize(1);
         over.Scores.resize(1);
         for (int x = 1; x <= kPlayCols; ++x)
           for (int y = 1; y <= kPlayRows; ++y) over.Boards[0].At(x, y) = (x + y) % 2;
         return SavedGameText(over);
       }()},
      {"binary noise", std::string("\x00\xff\x13Quorvale\n", 12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(kSavedGameFile);
    std::filesystem::remove(path + kSetAsideSuffix);
    WriteBytes(path, c.bytes);
    std::string setAsideAs;
    EXPECT_FALSE(LoadSavedGame("random", path, dir_.string(), &setAsideAs).has_value());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(setAsideAs, path + kSetAsideSuffix);
    EXPECT_EQ(ReadBytes(path + kSetAsideSuffix), c.bytes);
    EXPECT_FALSE(LoadSavedGame("random", path).has_value());
  }
}

}  // namespace
}  // namespace quorvale
