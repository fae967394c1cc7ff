// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position as the hint's search plays it: one byte per cell, laid out like
// TBoard (column x, row y at x * kBoardRows + y, walls around), so a move is
// named by the same cell the window would point at. Plays the same rules as
// Game::ResolveMove without its drawing, sounds, pauses and undo, fast enough
// to finish many thousands of games per hint.
#include <cstdint>

#include "game/game.h"

namespace quorvale {

class SearchBoard {
 public:
  static constexpr int kCells = kBoardCols * kBoardRows;
  static constexpr uint8_t kNoBox = kWallColor;

  struct Group {
    uint8_t cell;   // the group's first cell in column order, top to bottom: its name
    uint8_t color;  // 0..5
    uint8_t size;   // 2..150
  };

  static constexpr int Index(int column, int row) { return column * kBoardRows + row; }
  static constexpr CellPos PosOf(int index) { return {index / kBoardRows, index % kBoardRows}; }

  SearchBoard() = default;
  // board: the colours of a position; a box is any play cell not kWallColor.
  SearchBoard(const TBoard& board, bool advanced);
  // colors: kWallColor where a play cell holds no box.
  SearchBoard(const PlayColors& colors, bool advanced);

  // The play cells' colours, kWallColor where no box is.
  PlayColors Colors() const;

  bool advanced() const { return advanced_; }
  int boxes() const { return boxes_; }
  uint8_t color(int column, int row) const { return cells_[Index(column, row)]; }
  uint8_t color(int cell) const { return cells_[cell]; }

  // Groups of two or more, in column order of their first cells; returns how many.
  // out must hold kPlayCells / 2 entries.
  int Groups(Group* out) const;
  bool AnyMove() const;
  // The name Groups gives the group holding cell (a box).
  int GroupName(int cell) const;

  // Removes the group holding cell (a box of a group of two or more), lets
  // boxes fall, closes up columns (or slides rows right when advanced).
  // Returns the points the removal scores, (n - 2)^2.
  int Remove(int cell);

  // What ending the game here adds to the score: the clear bonus for an empty
  // play area, else one point off per box left.
  int EndAdjustment() const { return boxes_ == 0 ? kClearBonus : -boxes_; }

  // Boxes that have a neighbour of their colour, so belong to a group of two
  // or more, leaving out those of colour `avoid` unless no other is left;
  // settled boards only. out must hold kPlayCells entries. Returns how many.
  int PartneredBoxes(uint8_t avoid, uint8_t* out) const;

  // How many colours the boxes show.
  int ColorCount() const;

  // The box colour found most often (ties: the lowest); kNoBox when empty.
  uint8_t CommonestColor() const;

  bool SamePosition(const SearchBoard& other) const;
  uint64_t Hash() const;

 private:
  void Settle(int first_column, int last_column);

  uint8_t cells_[kCells] = {};
  bool advanced_ = false;
  int boxes_ = 0;
  // Every column is stacked from the bottom with no holes. A dealt or loaded
  // board can hold holes until its first move, so the scans look at every
  // cell until then.
  bool settled_ = false;
  uint8_t heights_[kBoardCols] = {};  // boxes per column, once settled
};

// A game from some position to its end: the groups taken, each named by the
// cell SearchBoard::Index gives one of its boxes, and the points they and the
// end of the game bring.
struct SearchLine {
  static constexpr int kMaxMoves = kPlayCells / 2;
  uint8_t moves[kMaxMoves] = {};
  int length = 0;
  int score = 0;
};

}  // namespace quorvale
