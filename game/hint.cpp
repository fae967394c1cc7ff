// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/nested.h"

namespace quorvale {

CellPos HintSearch::Recommend(const TBoard& board, bool advanced, uint32_t seed,
                              const std::atomic<bool>* cancel) {
  return Recommend(SearchBoard(board, advanced), seed, cancel);
}

CellPos HintSearch::Recommend(const SearchBoard& root, uint32_t seed,
                              const std::atomic<bool>* cancel) {
  last_ = Line();
  SearchBoard::Group groups[Line::kMaxMoves];
  const int count = root.Groups(groups);
  if (count == 0) return {0, 0};

  Line best;
  best.score = INT_MIN;
  const bool sameGame = remembered_ && remembered_seed_ == seed;
  const bool extending = sameGame && expected_.SamePosition(root);
  if (extending) best = line_;

  // Whether the game's budgets follow its boxes is fixed by its first
  // position asked about, so it holds to the game's end.
  const bool shaped = sameGame ? shaped_ : !root.advanced() && root.ColorCount() >= kShapedColors;
  int64_t budget = work_;
  if (extending && shaped && work_ <= INT64_MAX / (3 * kPlayCells * kPlayCells)) {
    const int64_t squared = static_cast<int64_t>(root.boxes()) * root.boxes();
    budget = std::clamp(work_ * squared / (kShapedBoxes * kShapedBoxes), work_ / 4, work_ * 3);
  }
  if (!extending) {
    const int factor = sameGame ? std::min(fresh_factor_, kOffLineFactor) : fresh_factor_;
    budget = work_ > INT64_MAX / factor ? INT64_MAX : work_ * factor;
  }
  NestedSearch search(root.Hash() ^ (static_cast<uint64_t>(seed) << 17), budget, cancel);
  // Steps of level 2 at the root until the budget is spent: each draws other
  // trial games, and the line kept is the best of them all.
  do {
    search.Level2Step(root, groups, count, best);
  } while (!search.Spent());
  if (search.cancelled()) return {0, 0};

  // Remember the rest of the line for the position this answer leads to.
  last_ = best;
  remembered_ = true;
  remembered_seed_ = seed;
  shaped_ = shaped;
  expected_ = root;
  const int points = expected_.Remove(best.moves[0]);
  line_.length = best.length - 1;
  for (int k = 1; k < best.length; ++k) line_.moves[k - 1] = best.moves[k];
  line_.score = best.score - points;
  return SearchBoard::PosOf(best.moves[0]);
}

}  // namespace quorvale
