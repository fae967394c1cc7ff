#include "game/hint.h"

namespace quorvale {

// Placeholder until the search lands: the largest group, first in column order.
CellPos HintSearch::Recommend(const TBoard& board, bool /*advanced*/, uint32_t /*seed*/,
                              const std::atomic<bool>* cancel) {
  bool seen[kBoardCols][kBoardRows] = {};
  CellPos best{0, 0};
  int bestSize = 1;
  CellPos stack[kPlayCells];
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      if (cancel && cancel->load()) return {0, 0};
      if (seen[x][y] || board[x][y].State == kStateEmpty) continue;
      const uint8_t color = board[x][y].Color;
      int size = 0, top = 0;
      stack[top++] = {x, y};
      seen[x][y] = true;
      while (top > 0) {
        const CellPos c = stack[--top];
        ++size;
        const CellPos next[4] = {{c.column - 1, c.row}, {c.column + 1, c.row}, {c.column, c.row - 1}, {c.column, c.row + 1}};
        for (const CellPos& n : next) {
          if (!IsPlayCell(n.column, n.row) || seen[n.column][n.row]) continue;
          const TCell& cell = board[n.column][n.row];
          if (cell.State == kStateEmpty || cell.Color != color) continue;
          seen[n.column][n.row] = true;
          stack[top++] = n;
        }
      }
      if (size > bestSize) {
        bestSize = size;
        best = {x, y};
      }
    }
  }
  return best;
}

}  // namespace quorvale
