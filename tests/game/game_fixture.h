// SPDX-FileCopyrightText: 2026 The Quorvale developers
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
#include "game/snapshot.h"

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
  void DrawGameOver() override { calls.push_back("DrawGameOver"); }
  void PlayEffect(int effect) override {
    calls.push_back("PlayEffect(" + std::to_string(effect) + ")");
  }
  void Pause(int ms) override { calls.push_back("Pause(" + std::to_string(ms) + ")"); }
  void CheckNewRecord(int32_t score) override {
    calls.push_back("CheckNewRecord(" + std::to_string(score) + ")");
    if (on_check_new_record) on_check_new_record();
  }
  void ShowMessage(const std::string& text, const std::string& caption) override {
    calls.push_back("ShowMessage(" + text + "|" + caption + ")");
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

  // The picture as a position: '.' empty, '0'..'5' a box.
  static PlayColors PositionOf(const Rows& rows) {
    EXPECT_EQ(rows.size(), 10u);
    PlayColors p;
    for (int y = 1; y <= kPlayRows && y <= static_cast<int>(rows.size()); ++y) {
      EXPECT_EQ(rows[y - 1].size(), 15u) << "row " << y;
      for (int x = 1; x <= kPlayCols && x <= static_cast<int>(rows[y - 1].size()); ++x) {
        const char ch = rows[y - 1][x - 1];
        EXPECT_TRUE(ch == '.' || (ch >= '0' && ch <= '5')) << ch;
        p.At(x, y) = ch == '.' ? kWallColor : static_cast<uint8_t>(ch - '0');
      }
    }
    return p;
  }

  // Puts a picture on the board, as the first board of a run lies under the
  // splash: no game runs on it, nothing is lit.
  void Load(const Rows& rows) {
    game.BeginGame(
        {.from = Game::NewDeal::From::Position, .position = PositionOf(rows), .hidden = true},
        settings.Difficulty);
    lit = {};
  }

  // A game in progress on this picture, its start position pushed; what the
  // view saw of the start is forgotten.
  void Play(const Rows& rows) {
    game.BeginGame({.from = Game::NewDeal::From::Position, .position = PositionOf(rows)},
                   settings.Difficulty);
    lit = {};
    view.calls.clear();
    view.outcomes.clear();
  }

  // A game going on with a full history, which no game needs but a
  // continued one can claim: kUndoCapacity entries of `position`, each
  // scoring 31.
  void ResumeFullHistory(const Rows& position) {
    GameSnapshot full;
    full.Difficulty = "easy";
    full.UndoTop = full.RedoTop = kUndoCapacity;
    full.Boards.assign(kUndoCapacity, PositionOf(position));
    full.Scores.assign(kUndoCapacity, 31);
    game.Resume(full);
    lit = {};
    view.calls.clear();
  }

  // What the pointer does over cell (column, row): the group it lights.
  void Point(int column, int row) { lit = game.GroupAt(column, row); }

  // A release over (column, row) after the pointer got there.
  void Click(int column, int row) {
    Point(column, row);
    game.ResolveMove(lit);
    lit = {};
  }

  // The picture: '.' empty, otherwise the colour digit.
  Rows Grid() const {
    return Picture([](int, int, const TCell& c) { return IsBox(c) ? char('0' + c.Color) : '.'; });
  }
  // '#' lit by the last Point, '.' anything else.
  Rows Selection() const {
    return Picture([this](int x, int y, const TCell&) { return lit.Contains(x, y) ? '#' : '.'; });
  }
  // A stored undo entry, drawn like Grid.
  Rows UndoGrid(int entry) const {
    Rows rows(10, std::string(15, ' '));
    for (int y = 1; y <= kPlayRows; ++y) {
      for (int x = 1; x <= kPlayCols; ++x) {
        const uint8_t c = game.UndoBoard(entry).At(x, y);
        rows[y - 1][x - 1] = c == kWallColor ? '.' : char('0' + c);
      }
    }
    return rows;
  }

  int CountSelected() const { return lit.Count; }

  // Walls intact, every cell a box colour or empty.
  void ExpectInvariants() const {
    for (int x = 0; x < kBoardCols; ++x) {
      for (int y = 0; y < kBoardRows; ++y) {
        const TCell& c = game.Cell(x, y);
        if (!IsPlayCell(x, y))
          ASSERT_EQ(c.Color, kWallColor) << x << "," << y;
        else
          ASSERT_LE(c.Color, kWallColor) << x << "," << y;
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
  Group lit;  // what the last Point lit, as the window holds it

 private:
  template <typename F>
  Rows Picture(F f) const {
    Rows rows(10, std::string(15, ' '));
    for (int y = 1; y <= kPlayRows; ++y) {
      for (int x = 1; x <= kPlayCols; ++x) rows[y - 1][x - 1] = f(x, y, game.Cell(x, y));
    }
    return rows;
  }
};

}  // namespace quorvale::testing
