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

  // A hint that extends the line gets work * (boxes / kShapedBoxes)^4, but
  // no less than a quarter of work and no more than kShapedMost times: the
  // full boards of the opening, where a board is won or lost, get the most,
  // the small ones of the end little, the median hint less than one budget.
  int64_t budget = work_;
  if (extending && work_ <= INT64_MAX / kShapedMost) {
    const double share = static_cast<double>(root.boxes()) / kShapedBoxes;
    const double factor = std::clamp(share * share * share * share, 0.25, double{kShapedMost});
    budget = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(work_) * factor));
  }
  if (!extending) {
    const int factor = sameGame ? std::min(fresh_factor_, kOffLineFactor) : fresh_factor_;
    budget = work_ > INT64_MAX / factor ? INT64_MAX : work_ * factor;
  }
  // The search is cut into kPieces pieces, each its own nested search with
  // its own generator and the whole budget, on its share of the root's
  // groups, all starting from the remembered line. They may run on any
  // number of threads: merged in the order of their numbers, the answer is
  // the same on every machine.
  SearchLine lines[kPieces];
  bool stopped[kPieces] = {};
  const uint64_t base = root.Hash() ^ (static_cast<uint64_t>(seed) << 17);
  RunPieces(kPieces, workers_ > 0 ? workers_ : DefaultWorkers(), [&](int k) {
    NestedSearch search(base + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(k), budget, cancel);
    const PieceShare share = ShareOf(k, kPieces, count);
    SearchLine line = best;
    // Steps of level 2 at the root until the budget is spent: each draws
    // other trial games, and the line kept is the best of them all.
    do {
      search.Level2Step(root, groups, count, line, share.first, share.stride);
    } while (!search.Spent());
    lines[k] = line;
    stopped[k] = search.cancelled();
  });
  for (const bool s : stopped) {
    if (s) return {0, 0};
  }
  best = lines[BestPiece(lines, kPieces)];

  // Remember the rest of the line for the position this answer leads to.
  last_ = best;
  remembered_ = true;
  remembered_seed_ = seed;
  expected_ = root;
  const int points = expected_.Remove(best.moves[0]);
  line_.length = best.length - 1;
  for (int k = 1; k < best.length; ++k) line_.moves[k - 1] = best.moves[k];
  line_.score = best.score - points;
  return SearchBoard::PosOf(best.moves[0]);
}

}  // namespace quorvale
