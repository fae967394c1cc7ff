// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/par.h"

#include <algorithm>
#include <climits>

#include "game/nested.h"

namespace quorvale {

namespace {
double BudgetWeight(int boxes) { return static_cast<double>(boxes) * boxes; }
}  // namespace

bool ParSearch::Run(const PlayColors& deal, bool advanced, uint32_t hint_seed,
                    const std::atomic<bool>* cancel) {
  best_ = SearchLine();
  hint_play_ = 0;
  const SearchBoard board(deal, advanced);
  pass_ = 1;
  bool finished = PlayHints(board, hint_seed, cancel);
  if (finished) {
    pass_ = 2;
    finished = Deepen(board, hint_seed, cancel);
  }
  pass_ = 0;
  if (!finished) best_ = SearchLine();
  return finished;
}

// The first pass: the hint's answer taken at every move. Each position is
// handed over as the window would hand it (its colours only), so the answers
// are the very ones the hint gives in the game.
bool ParSearch::PlayHints(const SearchBoard& deal, uint32_t seed, const std::atomic<bool>* cancel) {
  HintSearch hint(hint_work_, hint_fresh_);
  SearchBoard pos = deal;
  int score = 0;
  for (;;) {
    const CellPos cell = hint.Recommend(SearchBoard(pos.Colors(), pos.advanced()), seed, cancel);
    if (cancel != nullptr && cancel->load()) return false;
    if (cell.column == 0) break;
    const int move = SearchBoard::Index(cell.column, cell.row);
    best_.moves[best_.length++] = static_cast<uint8_t>(move);
    score += pos.Remove(move);
  }
  best_.score = score + pos.EndAdjustment();
  hint_play_ = best_.score;
  return true;
}

// The second pass: along the best line, a deeper search at every position,
// starting from the rest of the line, before taking its next move.
bool ParSearch::Deepen(const SearchBoard& deal, uint32_t seed, const std::atomic<bool>* cancel) {
  SearchLine done;  // the moves taken so far, their points in score
  SearchLine rest = best_;
  SearchBoard pos = deal;
  int64_t left = work_;
  while (rest.length > 0 && left > 0) {
    // This position's share: the square of its boxes over the squares of the
    // boxes of every position the rest of the line passes through. Squared,
    // the opening gets more than its count of boxes alone would give it:
    // choices there shape the whole game, and the search gains most there.
    // (The squares are exact in a double, and the arithmetic is the same on
    // every machine.)
    double weight_ahead = 0;
    SearchBoard walk = pos;
    for (int k = 0; k < rest.length; ++k) {
      weight_ahead += BudgetWeight(walk.boxes());
      walk.Remove(rest.moves[k]);
    }
    const auto budget =
        static_cast<int64_t>(static_cast<double>(left) / weight_ahead * BudgetWeight(pos.boxes()));
    NestedSearch search(pos.Hash() ^ (static_cast<uint64_t>(seed) << 21) ^ 0x5041525345415243ull,
                        budget, cancel);
    search.Level2(pos, rest);
    if (search.cancelled()) return false;
    left -= std::min(left, search.work());

    const int points = pos.Remove(rest.moves[0]);
    done.moves[done.length++] = rest.moves[0];
    done.score += points;
    rest.score -= points;
    --rest.length;
    std::copy(rest.moves + 1, rest.moves + 1 + rest.length, rest.moves);
  }
  // Past the budget, the rest of the line as it stands.
  for (int k = 0; k < rest.length; ++k) done.moves[done.length++] = rest.moves[k];
  done.score += rest.score;
  best_ = done;
  return true;
}

}  // namespace quorvale
