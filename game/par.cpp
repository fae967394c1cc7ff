// SPDX-FileCopyrightText: 2026 The Quorvale developers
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
  const bool many = board.ColorCount() >= kManyColors;
  const int games = other_games_ >= 0 ? other_games_ : many ? kManyOtherGames : kFewOtherGames;
  const int64_t other_work = other_work_ >= 0 ? other_work_
                             : many           ? hint_work_ / kManyShare
                                              : hint_work_ / 2;
  const int64_t work = work_ >= 0 ? work_ : many ? kManyWork : kFewWork;
  pass_ = 1;
  bool finished = PlayHints(board, hint_seed, hint_work_, cancel, best_);
  hint_play_ = best_.score;
  // More games of hints, each under a seed of its own, found independently
  // of the first; the best line of them all goes on.
  for (int g = 1; g <= games && finished && other_work > 0; ++g) {
    pass_ = 2;
    SearchLine other;
    finished = PlayHints(board, hint_seed ^ (kOtherSeed * static_cast<uint32_t>(g)), other_work,
                         cancel, other);
    if (other.score > best_.score) best_ = other;
  }
  if (finished) {
    pass_ = 3;
    finished = Deepen(board, hint_seed, work, cancel);
  }
  pass_ = 0;
  if (!finished) best_ = SearchLine();
  return finished;
}

// A whole game of hints from the deal: the hint's answer taken at every
// move. Each position is handed over as the window would hand it (its
// colours only), so with the game's seed and budget the answers are the very
// ones the hint gives in the game.
bool ParSearch::PlayHints(const SearchBoard& deal, uint32_t seed, int64_t work,
                          const std::atomic<bool>* cancel, SearchLine& line) {
  HintSearch hint(work, hint_fresh_, workers_);
  SearchBoard pos = deal;
  line = SearchLine();
  for (;;) {
    const CellPos cell = hint.Recommend(SearchBoard(pos.Colors(), pos.advanced()), seed, cancel);
    if (cancel != nullptr && cancel->load()) return false;
    if (cell.column == 0) break;
    const int move = SearchBoard::Index(cell.column, cell.row);
    line.moves[line.length++] = static_cast<uint8_t>(move);
    line.score += pos.Remove(move);
  }
  line.score += pos.EndAdjustment();
  return true;
}

// The last pass: along the best line, a deeper search at every position,
// starting from the rest of the line, before taking its next move.
bool ParSearch::Deepen(const SearchBoard& deal, uint32_t seed, int64_t work_left,
                       const std::atomic<bool>* cancel) {
  SearchLine done;  // the moves taken so far, their points in score
  SearchLine rest = best_;
  SearchBoard pos = deal;
  int64_t left = work_left;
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
    // Cut into kPieces pieces, each with its share of the budget and of the
    // position's groups and a generator of its own, all starting from the
    // rest of the line; the best of them, the first on a tie, goes on.
    const uint64_t base = pos.Hash() ^ (static_cast<uint64_t>(seed) << 21) ^ 0x5041525345415243ull;
    SearchBoard::Group groups[SearchLine::kMaxMoves];
    const int count = pos.Groups(groups);
    SearchLine lines[kPieces];
    int64_t spent[kPieces] = {};
    bool stopped[kPieces] = {};
    RunPieces(kPieces, workers_ > 0 ? workers_ : DefaultWorkers(), [&](int k) {
      NestedSearch search(base + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(k),
                          std::max<int64_t>(1, budget / kPieces), cancel);
      const PieceShare share = ShareOf(k, kPieces, count);
      SearchLine line = rest;
      search.Level2(pos, line, share.first, share.stride);
      lines[k] = line;
      spent[k] = search.work();
      stopped[k] = search.cancelled();
    });
    int64_t work = 0;
    for (int k = 0; k < kPieces; ++k) {
      if (stopped[k]) return false;
      work += spent[k];
    }
    rest = lines[BestPiece(lines, kPieces)];
    left -= std::min(left, work);

    TakeFirstMove(pos, rest, done);
  }
  // Past the budget, the rest of the line as it stands.
  for (int k = 0; k < rest.length; ++k) done.moves[done.length++] = rest.moves[k];
  done.score += rest.score;
  best_ = done;
  return true;
}

}  // namespace quorvale
