// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared fixture for the rules tests: a Game wired to a recording view, a
// fixed clock, and boards written as ten strings of fifteen characters
// ('.' empty, '0'..'5' a box of that colour).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"

namespace quorvale::testing {

using Rows = std::vector<std::string>;

// A play area with no box, and fixtures built on it one row at a time
// (y = 1 is the top row, 10 the bottom one).
inline const Rows kBlank(10, std::string(15, '.'));

inline Rows WithRow(Rows rows, int y, const std::string& line) {
  rows[y - 1] = line;
  return rows;
}

inline Rows BottomRow(const std::string& row) { return WithRow(kBlank, 10, row); }

// Sees every call the rules make, in order, as short strings.
class Recorder : public GameView {
 public:
  std::vector<std::string> calls;
  std::vector<GameOutcome> outcomes;  // GameEnded, kept apart from the drawing calls
  std::function<void()> on_check_new_record;

  void DrawBoard() override { calls.push_back("DrawBoard"); }
  void DrawScore() override { calls.push_back("DrawScore"); }
  void DrawBonus() override { calls.push_back("DrawBonus"); }
  void DrawGameOver() override { calls.push_back("DrawGameOver"); }
  void FreezeScreen() override { calls.push_back("FreezeScreen"); }
  void ThawScreen() override { calls.push_back("ThawScreen"); }
  void PlayEffect(int effect) override {
    calls.push_back("PlayEffect(" + std::to_string(effect) + ")");
  }
  void Pause(int ms) override { calls.push_back("Pause(" + std::to_string(ms) + ")"); }
  void CheckNewRecord(int32_t score) override {
    calls.push_back("CheckNewRecord(" + std::to_string(score) + ")");
    if (on_check_new_record) on_check_new_record();
  }
  void ShowMessage(const std::string& text, const std::string& caption, Owner owner) override {
    calls.push_back("ShowMessage(" + text + "|" + caption + "|" +
                    (owner == Owner::None ? "None" : "MainWindow") + ")");
  }
  void ExitProgram(int code) override {
    calls.push_back("ExitProgram(" + std::to_string(code) + ")");
  }
  void GameEnded(const GameOutcome& outcome) override { outcomes.push_back(outcome); }

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  bool Saw(const std::string& prefix) const {
    for (const auto& c : calls) {
      if (c.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
};

class GameTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kClockMs = 43'210'987;  // a fixed time of day

  GameTest() {
    // Quiet defaults; a test switches on what it looks at.
    settings.AdvancedMode = false;
    settings.SoundOn = false;
    settings.VertAnimation = false;
    settings.HorizAnimation = false;
  }

  // Puts a picture on the board: walls around, nothing dirty, nothing selected.
  void Load(const Rows& rows) {
    ASSERT_EQ(rows.size(), 10u);
    for (int y = 1; y <= kPlayRows; ++y) {
      ASSERT_EQ(rows[y - 1].size(), 15u) << "row " << y;
      for (int x = 1; x <= kPlayCols; ++x) {
        const char ch = rows[y - 1][x - 1];
        TCell& c = game.Board[x][y];
        c.Dirty = 0;
        if (ch == '.') {
          c.Color = kWallColor;
          c.State = kStateEmpty;
        } else {
          ASSERT_TRUE(ch >= '0' && ch <= '5') << ch;
          c.Color = static_cast<uint8_t>(ch - '0');
          c.State = kStateNormal;
        }
      }
    }
    game.InitWalls();
    for (int x = 0; x < kBoardCols; ++x) {
      for (int y = 0; y < kBoardRows; ++y) game.Board[x][y].Dirty = 0;
    }
  }

  // A game in progress on this picture, its start position pushed.
  void Play(const Rows& rows) {
    Load(rows);
    game.Score = 0;
    game.GameOver = false;
    game.StartGame();
    view.calls.clear();
  }

  // What the pointer does over cell (column, row): select, preview.
  void Point(int column, int row) {
    game.SelectGroup(column, row);
    game.UpdateBonus();
  }

  // A release over (column, row) after the pointer got there.
  void Click(int column, int row) {
    Point(column, row);
    game.ResolveMove();
  }

  // The picture: '.' empty, otherwise the colour digit (selected or not).
  Rows Grid() const {
    return Picture(
        [](const TCell& c) { return c.State == kStateEmpty ? '.' : char('0' + c.Color); });
  }
  // '#' selected, '.' anything else.
  Rows Selection() const {
    return Picture([](const TCell& c) { return c.State == kStateSelected ? '#' : '.'; });
  }
  // '!' dirty, '.' clean.
  Rows DirtyMap() const {
    return Picture([](const TCell& c) { return c.Dirty ? '!' : '.'; });
  }
  // A stored undo entry, drawn like Grid.
  Rows UndoGrid(int entry) const {
    Rows rows(10, std::string(15, ' '));
    for (int y = 1; y <= kPlayRows; ++y) {
      for (int x = 1; x <= kPlayCols; ++x) {
        const uint8_t c = game.UndoBoards[entry].At(x, y);
        rows[y - 1][x - 1] = c == kWallColor ? '.' : char('0' + c);
      }
    }
    return rows;
  }

  void ClearDirty() {
    for (int x = 1; x <= kPlayCols; ++x) {
      for (int y = 1; y <= kPlayRows; ++y) game.Board[x][y].Dirty = 0;
    }
  }

  int CountSelected() const {
    int n = 0;
    for (int x = 1; x <= kPlayCols; ++x) {
      for (int y = 1; y <= kPlayRows; ++y) n += game.Board[x][y].State == kStateSelected ? 1 : 0;
    }
    return n;
  }

  // Walls intact, empty cells colourless, boxes coloured 0..5.
  void ExpectInvariants() const {
    for (int x = 0; x < kBoardCols; ++x) {
      for (int y = 0; y < kBoardRows; ++y) {
        const TCell& c = game.Board[x][y];
        if (!IsPlayCell(x, y)) {
          ASSERT_EQ(c.Color, kWallColor) << x << "," << y;
          ASSERT_EQ(c.State, kStateEmpty) << x << "," << y;
        } else if (c.State == kStateEmpty) {
          ASSERT_EQ(c.Color, kWallColor) << x << "," << y;
        } else {
          ASSERT_LE(c.State, kStateSelected) << x << "," << y;
          ASSERT_LT(c.Color, kWallColor) << x << "," << y;
        }
      }
    }
  }

  Settings settings;
  uint32_t clock_ms = kClockMs;
  int clock_reads = 0;
  Random random{[this] {
    ++clock_reads;
    return clock_ms;
  }};
  Recorder view;
  Game game{settings, random, view};

 private:
  template <typename F>
  Rows Picture(F f) const {
    Rows rows(10, std::string(15, ' '));
    for (int y = 1; y <= kPlayRows; ++y) {
      for (int x = 1; x <= kPlayCols; ++x) rows[y - 1][x - 1] = f(game.Board[x][y]);
    }
    return rows;
  }
};

}  // namespace quorvale::testing
