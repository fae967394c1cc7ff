#include "game/hint.h"

#include <algorithm>
#include <climits>

namespace quorvale {

namespace {

using Group = SearchBoard::Group;

// splitmix64: small, fast, and seeded per question.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint32_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // 0..n-1
  int Below(int n) {
    return static_cast<int>((static_cast<uint64_t>(Next()) * static_cast<uint32_t>(n)) >> 32);
  }

 private:
  uint64_t state_;
};

// What a trial game costs beyond the boxes it looks at, in the same unit: a
// move (removing, falling, closing up), and a game (copying the board, the
// first move, finding the colour to avoid). Measured, roughly; without them
// the small boards of a game's end would play a great many short games.
constexpr int kMoveCost = 64;
constexpr int kSlideCost = 96;  // extra per move when rows slide
constexpr int kGameCost = 256;

// How often the groups still in play are halved during one hint.
constexpr int kHalvings = 4;

// Plays b to its end, adding the groups taken to line; returns the points.
// work grows by what that cost.
// A trial game avoids the commonest colour while it can: those boxes, left
// alone, tend to join into one big group at the end. Among the others it takes
// a box picked at random among those in groups, so bigger groups are taken
// more often, which suits the scoring.
int Playout(SearchBoard& b, Rng& rng, auto& line, int64_t& work) {
  work += kGameCost;
  const int move_cost = kMoveCost + (b.advanced() ? kSlideCost : 0);
  const uint8_t tabu = b.CommonestColor();
  uint8_t cells[kPlayCells];
  int score = 0;
  for (;;) {
    work += b.boxes() + move_cost;
    const int n = b.PartneredBoxes(tabu, cells);
    if (n == 0) break;
    const int cell = cells[rng.Below(n)];
    line.moves[line.length++] = static_cast<uint8_t>(cell);
    score += b.Remove(cell);
  }
  return score + b.EndAdjustment();
}

}  // namespace

CellPos HintSearch::Recommend(const TBoard& board, bool advanced, uint32_t seed,
                              const std::atomic<bool>* cancel) {
  const SearchBoard root(board, advanced);
  Group groups[kMaxMoves];
  const int count = root.Groups(groups);
  if (count == 0) return {0, 0};
  auto cancelled = [cancel] {
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
  };
  if (cancelled()) return {0, 0};

  Line best;
  best.score = INT_MIN;
  if (remembered_ && remembered_seed_ == seed && expected_.SamePosition(root)) {
    best = line_;
    best.moves[0] = static_cast<uint8_t>(root.GroupName(best.moves[0]));
  }

  Rng rng(root.Hash() ^ (static_cast<uint64_t>(seed) << 17));
  Line trial;
  int64_t work = 0;
  // Every group gets trial games in turn; after each equal share of the budget
  // the worse half of the groups still in play drops out, so the work goes where
  // the best lines are.
  int child_best[kMaxMoves];
  int order[kMaxMoves];
  for (int i = 0; i < count; ++i) {
    child_best[i] = best.length > 0 && best.moves[0] == groups[i].cell ? best.score : INT_MIN;
    order[i] = i;
  }
  int live = count;
  for (int stage = 0; stage <= kHalvings; ++stage) {
    const int64_t stage_end = work_ * (stage + 1) / (kHalvings + 1);
    do {  // one round at least, so even the smallest budget gives an answer
      for (int j = 0; j < live; ++j) {
        if (cancelled()) return {0, 0};
        const int i = order[j];
        SearchBoard b = root;
        trial.length = 0;
        trial.moves[trial.length++] = groups[i].cell;
        const int gain = b.Remove(groups[i].cell);
        const int score = gain + Playout(b, rng, trial, work);
        if (score > child_best[i]) child_best[i] = score;
        if (score > best.score) {
          best = trial;
          best.score = score;
        }
      }
    } while (work < stage_end);
    std::stable_sort(order, order + live,
                     [&](int a, int b) { return child_best[a] > child_best[b]; });
    live = std::max(2, (live + 1) / 2);
    if (live > count) live = count;
  }

  // Remember the rest of the line for the position this answer leads to.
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
