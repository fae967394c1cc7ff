// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/search_board.h"

#include <cstring>

namespace quorvale {

namespace {

// Holds a board as a flat byte array, plays moves on it and answers questions about the position.
// A constructor copies the boxes in; Groups lists what can be taken, and Remove clears the group
// at a cell, has Settle drop and close up the rest, and returns the points. Cells around the play
// area stay kNoBox, so neighbour steps need no bounds checks. The first Remove settles the whole
// board and sets settled_; later calls lean on that to stop scans early and to touch only the
// columns and rows a move changed.
constexpr int kUp = -1;
constexpr int kDown = 1;
constexpr int kLeft = -kBoardRows;
constexpr int kRight = kBoardRows;

}  // namespace

SearchBoard::SearchBoard(const TBoard& board, bool advanced) : advanced_(advanced) {
  std::memset(cells_, kNoBox, sizeof cells_);
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      const TCell& c = board[x][y];
      if (!IsBox(c)) continue;
      cells_[Index(x, y)] = c.Color;
      ++boxes_;
    }
  }
}

// Any value from kNoBox up counts as empty, so stored colors stay below kNoBox, as the tallies in
// ColorCount and CommonestColor require.
SearchBoard::SearchBoard(const PlayColors& colors, bool advanced) : advanced_(advanced) {
  std::memset(cells_, kNoBox, sizeof cells_);
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      const uint8_t c = colors.At(x, y);
      if (c >= kNoBox) continue;
      cells_[Index(x, y)] = c;
      ++boxes_;
    }
  }
}

PlayColors SearchBoard::Colors() const {
  PlayColors colors;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) colors.At(x, y) = cells_[Index(x, y)];
  }
  return colors;
}

// Flood-fills from each unseen box that has a partner. `out` needs room for kPlayCells / 2 groups,
// since each has at least two boxes. Groups come out by leftmost column, from the bottom up, an
// order ToCodeOrder builds on.
int SearchBoard::Groups(Group* out) const {
  uint8_t seen[kCells];
  std::memset(seen, 0, sizeof seen);
  uint8_t stack[kPlayCells];
  int count = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    const int column = Index(x, 0);
    // Settled, a column's boxes sit at its bottom: scan upward to the first hole.
    for (int y = kPlayRows; y >= 1; --y) {
      const int i = column + y;
      const uint8_t c = cells_[i];
      if (c == kNoBox) {
        if (settled_) break;
        continue;
      }
      if (seen[i]) continue;
      if (cells_[i + kUp] != c && cells_[i + kDown] != c && cells_[i + kLeft] != c &&
          cells_[i + kRight] != c) {
        continue;  // a lone box: most cells late in a game
      }
      int top = 0, size = 0, first = i;
      stack[top++] = static_cast<uint8_t>(i);
      // Marked when pushed, not when popped, so a cell enters the stack once and kPlayCells
      // entries are enough.
      seen[i] = 1;
      while (top > 0) {
        const int p = stack[--top];
        ++size;
        // The smallest index is the topmost box in the group's leftmost column, whichever box the
        // scan met first.
        if (p < first) first = p;
        for (const int n : {p + kUp, p + kDown, p + kLeft, p + kRight}) {
          if (cells_[n] == c && !seen[n]) {
            seen[n] = 1;
            stack[top++] = static_cast<uint8_t>(n);
          }
        }
      }
      out[count++] = {static_cast<uint8_t>(first), c, static_cast<uint8_t>(size)};
    }
  }
  return count;
}

// Gives the same cell that Groups reports for this group, from any of its boxes. `cell` must hold
// a box.
int SearchBoard::GroupName(int cell) const {
  const uint8_t c = cells_[cell];
  uint8_t seen[kCells];
  std::memset(seen, 0, sizeof seen);
  uint8_t stack[kPlayCells];
  int top = 0, first = cell;
  stack[top++] = static_cast<uint8_t>(cell);
  seen[cell] = 1;
  while (top > 0) {
    const int p = stack[--top];
    if (p < first) first = p;
    for (const int n : {p + kUp, p + kDown, p + kLeft, p + kRight}) {
      if (cells_[n] == c && !seen[n]) {
        seen[n] = 1;
        stack[top++] = static_cast<uint8_t>(n);
      }
    }
  }
  return first;
}

bool SearchBoard::AnyMove() const {
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = kPlayRows; y >= 1; --y) {
      const int i = Index(x, y);
      const uint8_t c = cells_[i];
      if (c == kNoBox) {
        if (settled_) break;
        continue;
      }
      // Up and right suffice: every touching pair is seen from its lower or its left box.
      if (cells_[i + kUp] == c || cells_[i + kRight] == c) return true;
    }
  }
  return false;
}

// `cell` must hold a box. Emptying cells as they are pushed takes the place of a seen table. Two
// boxes score 0, five score (5 - 2) squared, 9.
int SearchBoard::Remove(int cell) {
  const uint8_t c = cells_[cell];
  uint8_t stack[kPlayCells];
  int top = 0, size = 0;
  int first_column = kPlayCols, last_column = 1;
  stack[top++] = static_cast<uint8_t>(cell);
  cells_[cell] = kNoBox;
  while (top > 0) {
    const int p = stack[--top];
    ++size;
    const int x = p / kBoardRows;
    if (x < first_column) first_column = x;
    if (x > last_column) last_column = x;
    for (const int n : {p + kUp, p + kDown, p + kLeft, p + kRight}) {
      if (cells_[n] == c) {
        cells_[n] = kNoBox;
        stack[top++] = static_cast<uint8_t>(n);
      }
    }
  }
  boxes_ -= size;
  // Before the first settling, holes may be anywhere, so every column has to fall, not just those
  // of the group.
  if (!settled_) {
    first_column = 1;
    last_column = kPlayCols;
  }
  Settle(first_column, last_column);
  settled_ = true;
  return (size - 2) * (size - 2);
}

void SearchBoard::Settle(int first_column, int last_column) {
  // Boxes fall: each column keeps its boxes in order, stacked from the bottom.
  bool emptied = false;
  // Rows, counted from the bottom, that lost boxes in these columns: [low, high).
  int low = kPlayRows, high = 0;
  for (int x = first_column; x <= last_column; ++x) {
    // Read before the fall overwrites it: heights 5 and 7 that drop to 3 and 6 give low 3 and high
    // 7, so rows 3 to 6 are repacked.
    if (heights_[x] > high) high = heights_[x];
    uint8_t* col = cells_ + Index(x, 0);
    int to = kPlayRows;
    for (int y = kPlayRows; y >= 1; --y) {
      // `to` is never above `y` on the board, so no box is overwritten before it has been read.
      if (col[y] != kNoBox) col[to--] = col[y];
    }
    for (int y = to; y >= 1; --y) col[y] = kNoBox;
    heights_[x] = static_cast<uint8_t>(kPlayRows - to);
    if (heights_[x] < low) low = heights_[x];
    emptied |= to == kPlayRows;
  }
  if (!advanced_) {
    if (!emptied) return;
    // Columns close up to the left, in order.
    int to = 1;
    for (int x = 1; x <= kPlayCols; ++x) {
      // After the fall an empty bottom cell means an empty column.
      if (cells_[Index(x, kPlayRows)] == kNoBox) continue;
      if (to != x) {
        std::memcpy(cells_ + Index(to, 1), cells_ + Index(x, 1), kPlayRows);
        heights_[to] = heights_[x];
      }
      ++to;
    }
    // Columns past the last one kept may still hold boxes already copied left.
    for (int x = to; x <= kPlayCols; ++x) {
      std::memset(cells_ + Index(x, 1), kNoBox, kPlayRows);
      heights_[x] = 0;
    }
    return;
  }
  // Each row's boxes slide right, in order. On a settled board every row was
  // packed to the right before the move, so only the rows that lost boxes have
  // gaps, and only left of the move's last column.
  int last = last_column;
  // Neither the old heights nor the packed rows can be relied on yet, so all rows and columns are
  // redone.
  if (!settled_) {
    low = 0;
    high = kPlayRows;
    last = kPlayCols;
  }
  for (int k = low; k < high; ++k) {
    const int y = kPlayRows - k;
    int to = last;
    for (int x = last; x >= 1; --x) {
      const uint8_t c = cells_[Index(x, y)];
      if (c == kNoBox) continue;
      cells_[Index(to, y)] = c;
      --to;
    }
    for (int x = to; x >= 1; --x) cells_[Index(x, y)] = kNoBox;
  }
  // Sliding changes column heights, so those from the fall are stale. Columns right of `last` did
  // not change.
  for (int x = 1; x <= last; ++x) {
    int h = 0;
    while (h < kPlayRows && cells_[Index(x, kPlayRows - h)] != kNoBox) ++h;
    heights_[x] = static_cast<uint8_t>(h);
  }
}

// Lists boxes with a same-colored neighbour, leaving out color `avoid` unless nothing else can be
// taken. It looks only as far up as the heights Settle recorded.
int SearchBoard::PartneredBoxes(uint8_t avoid, uint8_t* out) const {
  int count = 0;
  bool avoided = false;
  for (int x = 1; x <= kPlayCols; ++x) {
    const int bottom = Index(x, kPlayRows);
    for (int i = bottom; i > bottom - heights_[x]; --i) {
      const uint8_t c = cells_[i];
      if (cells_[i + kUp] != c && cells_[i + kDown] != c && cells_[i + kLeft] != c &&
          cells_[i + kRight] != c)
        continue;
      if (c == avoid) {
        avoided = true;
        continue;
      }
      out[count++] = static_cast<uint8_t>(i);
    }
  }
  if (count > 0 || !avoided) return count;
  // No box has color kNoBox, so the second pass skips nothing and cannot recurse again.
  return PartneredBoxes(kNoBox, out);
}

int SearchBoard::ColorCount() const {
  unsigned seen = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) seen |= 1u << cells_[Index(x, y)];
  }
  int n = 0;
  // Empty cells set bit kNoBox, which this loop leaves out.
  for (uint8_t c = 0; c < kNoBox; ++c) n += (seen >> c) & 1u;
  return n;
}

uint8_t SearchBoard::CommonestColor() const {
  int count[kNoBox + 1] = {};
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) ++count[cells_[Index(x, y)]];
  }
  uint8_t best = kNoBox;
  for (uint8_t c = 0; c < kNoBox; ++c) {
    // The strict comparison gives a tie to the lowest color; an empty board yields kNoBox.
    if (count[c] > 0 && (best == kNoBox || count[c] > count[best])) best = c;
  }
  return best;
}

bool SearchBoard::SamePosition(const SearchBoard& other) const {
  return advanced_ == other.advanced_ && std::memcmp(cells_, other.cells_, sizeof cells_) == 0;
}

// Covers just what SamePosition compares, so equal positions hash alike. The mode picks the start
// value, which keeps the same cells in the two modes apart.
uint64_t SearchBoard::Hash() const {
  uint64_t h = advanced_ ? 0x9E3779B97F4A7C15ull : 0xCBF29CE484222325ull;
  for (const uint8_t c : cells_) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

}  // namespace quorvale
