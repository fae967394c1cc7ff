// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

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

  int64_t budget = work_;
  if (!extending) {
    const int factor = sameGame ? std::min(fresh_factor_, kOffLineFactor) : fresh_factor_;
    budget = work_ > INT64_MAX / factor ? INT64_MAX : work_ * factor;
  }
  static const float scale_ref =
      std::getenv("QN_REF") ? static_cast<float>(std::atof(std::getenv("QN_REF"))) : 0.0f;
  static const float scale_min =
      std::getenv("QN_MIN") ? static_cast<float>(std::atof(std::getenv("QN_MIN"))) : 0.25f;
  static const float scale_max =
      std::getenv("QN_MAX") ? static_cast<float>(std::atof(std::getenv("QN_MAX"))) : 3.0f;
  if (extending && scale_ref > 0.0f) {
    static const float power =
        std::getenv("QN_POW") ? static_cast<float>(std::atof(std::getenv("QN_POW"))) : 1.0f;
    const float f = std::clamp(std::pow(static_cast<float>(root.boxes()) / scale_ref, power),
                               scale_min, scale_max);
    budget = static_cast<int64_t>(static_cast<double>(budget) * f);
  }
  static const float frac =
      std::getenv("QN_FRAC") ? static_cast<float>(std::atof(std::getenv("QN_FRAC"))) : 0.0f;
  const int64_t policy_budget = static_cast<int64_t>(static_cast<double>(budget) * frac);
  NestedSearch search(root.Hash() ^ (static_cast<uint64_t>(seed) << 17), budget - policy_budget,
                      cancel);
  static const int order = std::getenv("QN_ORDER") ? std::atoi(std::getenv("QN_ORDER")) : 0;
  if (order == 1) {
    SearchRng shuffle(root.Hash() ^ (static_cast<uint64_t>(seed) << 29) ^ 0x5DEECE66Dull);
    for (int i = count - 1; i > 0; --i) std::swap(groups[i], groups[shuffle.Below(i + 1)]);
  } else if (order == 2 || order == 3) {
    const uint8_t tabu = root.CommonestColor();
    std::stable_sort(groups, groups + count,
                     [&](const SearchBoard::Group& a, const SearchBoard::Group& b) {
                       if (order == 3 && (a.color == tabu) != (b.color == tabu))
                         return b.color == tabu;
                       return a.size > b.size;
                     });
  }
  static const int mode = std::getenv("QN_MODE") ? std::atoi(std::getenv("QN_MODE")) : 0;
  auto envf = [](const char* n, float d) {
    return std::getenv(n) ? static_cast<float>(std::atof(std::getenv(n))) : d;
  };
  NestedSearch::PolicyParams params;
  params.level = static_cast<int>(envf("QN_LEVEL", 2));
  params.iterations = static_cast<int>(envf("QN_N", 100));
  params.alpha = envf("QN_ALPHA", 1.0f);
  params.tabu = envf("QN_TABU", -4.0f);
  params.size = envf("QN_SIZE", 1.0f);
  if (mode == 1) {
    search.Nrpa(root, best, params);
  } else {
    // Steps of level 2 at the root until the budget is spent: each draws other
    // trial games, and the line kept is the best of them all.
    do {
      search.Level2Step(root, groups, count, best);
    } while (!search.Spent());
    if (policy_budget > 0 && !search.cancelled()) {
      search.AddBudget(policy_budget);
      search.Nrpa(root, best, params);
    }
  }
  if (search.cancelled()) return {0, 0};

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
