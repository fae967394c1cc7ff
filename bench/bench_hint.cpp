// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Strength and speed of the hint: whole games on fixed board numbers, taking
// the hint at every move until the game ends. One iteration is one pass over
// the boards. QUORVALE_HINT_BOARDS=n plays only the first n (for tuning),
// QUORVALE_HINT_FIRST=k skips the first k.
// The first hint of each game is timed on its own (first_*): it searches the
// whole game, the later ones extend its line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/hint.h"
#include "game/nested.h"
#include "game/par.h"

namespace quorvale {
namespace {

constexpr int kBoards = 100;
constexpr uint32_t kLastBoardNumber = 86'399'999;  // a deal's seed is a time of day in ms

// Board numbers spread over the whole day, the same for every difficulty.
uint32_t BoardNumber(int i) {
  return static_cast<uint32_t>((static_cast<uint64_t>(i) * 863'987 + 4'321) %
                               (kLastBoardNumber + 1));
}

// QUORVALE_HINT_WORK=n tries another budget than the game's own (for tuning).
int64_t WorkPerHint() {
  const char* env = std::getenv("QUORVALE_HINT_WORK");
  return env == nullptr ? HintSearch::kDefaultWork : std::max<int64_t>(1, std::atoll(env));
}

// CPU time of the process, every thread of the search summed: what the
// search itself costs, whatever else the machine is running (the benchmark
// runs nothing else meanwhile). The wall time per hint is what a player waits.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// QUORVALE_HINT_FRESH=n: how many budgets a fresh position's hint gets (for tuning).
int FreshFactor() {
  const char* env = std::getenv("QUORVALE_HINT_FRESH");
  return env == nullptr ? HintSearch::kFreshFactor : std::max(1, std::atoi(env));
}

// QUORVALE_HINT_FIRST=k starts at the k-th board (for checking a tuning on other boards).
int FirstBoard() {
  const char* env = std::getenv("QUORVALE_HINT_FIRST");
  if (env == nullptr) return 0;
  return std::clamp(std::atoi(env), 0, kBoards - 1);
}

// QUORVALE_HINT_SALT=n changes the hint's seed (to tell a tuning from the spread between seeds).
uint32_t HintSalt() {
  const char* env = std::getenv("QUORVALE_HINT_SALT");
  return env == nullptr ? 0 : static_cast<uint32_t>(std::strtoul(env, nullptr, 10));
}

// QUORVALE_HINT_THREADS=n: the threads the searches run their pieces on (4
// unless told; the answers are the same for any number, only the times move).
int Threads() {
  const char* env = std::getenv("QUORVALE_HINT_THREADS");
  return env == nullptr ? 4 : std::max(1, std::atoi(env));
}

// QUORVALE_HINT_LIST=1 prints each board's score, whether it was cleared, its
// CPU and wall time, to stderr.
bool ListBoards() { return std::getenv("QUORVALE_HINT_LIST") != nullptr; }

int BoardsToPlay() {
  const char* env = std::getenv("QUORVALE_HINT_BOARDS");
  if (env == nullptr) return kBoards - FirstBoard();
  return std::clamp(std::atoi(env), 1, kBoards - FirstBoard());
}

void BM_HintPlay(benchmark::State& state, const std::string& difficulty, bool advanced) {
  const int boards = BoardsToPlay();
  const int64_t work = WorkPerHint();
  const int fresh = FreshFactor();
  const uint32_t salt = HintSalt();
  const int threads = Threads();
  std::vector<double> hint_ms, cpu_ms, first_ms, first_cpu_ms;
  int64_t total_score = 0;
  int cleared = 0;
  for (auto _ : state) {
    hint_ms.clear();
    cpu_ms.clear();
    first_ms.clear();
    first_cpu_ms.clear();
    total_score = 0;
    cleared = 0;
    for (int i = 0; i < boards; ++i) {
      const uint32_t number = BoardNumber(FirstBoard() + i);
      Settings settings;
      settings.AdvancedMode = advanced;
      settings.SoundOn = false;
      settings.VertAnimation = false;
      settings.HorizAnimation = false;
      Random random([number] { return number; });
      NullView view;
      Game game(settings, random, view);
      game.BeginGame({}, difficulty);
      HintSearch hint(work, fresh, threads);
      const double board_cpu = CpuMs();
      const auto board_start = std::chrono::steady_clock::now();
      for (bool first = true; !game.GameOver(); first = false) {
        const double cpu_start = CpuMs();
        const auto start = std::chrono::steady_clock::now();
        const CellPos cell = hint.Recommend(game.Board(), advanced, number ^ salt);
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (first) {
          first_ms.push_back(wall);
          first_cpu_ms.push_back(CpuMs() - cpu_start);
        } else {
          hint_ms.push_back(wall);
          cpu_ms.push_back(CpuMs() - cpu_start);
        }
        if (!IsPlayCell(cell.column, cell.row)) {
          // Without a group taken the game would never end.
          state.SkipWithError("no hint while moves were left");
          return;
        }
        game.ResolveMove(game.GroupAt(cell.column, cell.row));
      }
      total_score += game.Score();
      cleared += BoxCount(game.Position()) == 0 ? 1 : 0;
      if (ListBoards()) {
        std::fprintf(
            stderr, "hint %s%s board %d: %d %s, %.2f s CPU, %.2f s wall\n", difficulty.c_str(),
            advanced ? " advanced" : "", FirstBoard() + i, game.Score(),
            BoxCount(game.Position()) == 0 ? "cleared" : "not cleared", (CpuMs() - board_cpu) / 1e3,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - board_start).count());
      }
    }
  }
  std::sort(hint_ms.begin(), hint_ms.end());
  std::sort(cpu_ms.begin(), cpu_ms.end());
  std::sort(first_ms.begin(), first_ms.end());
  std::sort(first_cpu_ms.begin(), first_cpu_ms.end());
  state.counters["boards"] = boards;
  state.counters["threads"] = threads;
  state.counters["average_score"] = static_cast<double>(total_score) / boards;
  state.counters["cleared"] = cleared;
  state.counters["median_ms"] = hint_ms.empty() ? 0.0 : hint_ms[hint_ms.size() / 2];
  state.counters["worst_ms"] = hint_ms.empty() ? 0.0 : hint_ms.back();
  state.counters["median_cpu_ms"] = cpu_ms.empty() ? 0.0 : cpu_ms[cpu_ms.size() / 2];
  state.counters["worst_cpu_ms"] = cpu_ms.empty() ? 0.0 : cpu_ms.back();
  state.counters["first_ms"] = first_ms.empty() ? 0.0 : first_ms[first_ms.size() / 2];
  state.counters["first_worst_ms"] = first_ms.empty() ? 0.0 : first_ms.back();
  state.counters["first_cpu_ms"] =
      first_cpu_ms.empty() ? 0.0 : first_cpu_ms[first_cpu_ms.size() / 2];
  state.counters["hints"] = static_cast<double>(hint_ms.size() + first_ms.size());
}

// QUORVALE_PAR_WORK=n tries another budget for par's second pass (for tuning).
int64_t ParWork() {
  const char* env = std::getenv("QUORVALE_PAR_WORK");
  return env == nullptr ? -1 : std::max<int64_t>(0, std::atoll(env));
}

// QUORVALE_PAR_OTHERS=n and QUORVALE_PAR_OTHER_WORK=n try another number of
// par's other games of hints and another hint budget for them (for tuning).
int ParOthers() {
  const char* env = std::getenv("QUORVALE_PAR_OTHERS");
  return env == nullptr ? -1 : std::max(0, std::atoi(env));
}
int64_t ParOtherWork() {
  const char* env = std::getenv("QUORVALE_PAR_OTHER_WORK");
  return env == nullptr ? -1 : std::max<int64_t>(0, std::atoll(env));
}

// Par on the same boards, with the hint seeded as BM_HintPlay seeds it, so its
// first pass plays exactly BM_HintPlay's games: hint_average is that game's
// average, and par can only add to it. CPU seconds are per board.
void BM_Par(benchmark::State& state, const std::string& difficulty, bool advanced) {
  const int boards = BoardsToPlay();
  const int64_t work = ParWork();
  const int threads = Threads();
  std::vector<double> cpu_s, wall_s;
  int64_t total_score = 0, total_hint = 0;
  int cleared = 0, below_hint = 0;
  for (auto _ : state) {
    cpu_s.clear();
    wall_s.clear();
    total_score = total_hint = 0;
    cleared = below_hint = 0;
    for (int i = 0; i < boards; ++i) {
      const uint32_t number = BoardNumber(FirstBoard() + i);
      // The board a clock reading of `number` deals.
      const PlayColors deal = NumberedDeal(static_cast<int32_t>(number), difficulty);
      ParSearch par(work, WorkPerHint(), FreshFactor(), threads, ParOtherWork(), ParOthers());
      const double cpu_start = CpuMs();
      const auto start = std::chrono::steady_clock::now();
      if (!par.Run(deal, advanced, number)) {
        state.SkipWithError("par stopped without being cancelled");
        return;
      }
      cpu_s.push_back((CpuMs() - cpu_start) / 1e3);
      wall_s.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      total_score += par.Score();
      total_hint += par.HintPlayScore();
      below_hint += par.Score() < par.HintPlayScore() ? 1 : 0;
      SearchBoard end(deal, advanced);
      for (int k = 0; k < par.BestLine().length; ++k) end.Remove(par.BestLine().moves[k]);
      cleared += end.boxes() == 0 ? 1 : 0;
      if (ListBoards()) {
        std::fprintf(stderr, "par %s%s board %d: %d %s (hint play %d), %.2f s CPU, %.2f s wall\n",
                     difficulty.c_str(), advanced ? " advanced" : "", FirstBoard() + i, par.Score(),
                     end.boxes() == 0 ? "cleared" : "not cleared", par.HintPlayScore(),
                     cpu_s.back(), wall_s.back());
      }
    }
  }
  std::sort(cpu_s.begin(), cpu_s.end());
  std::sort(wall_s.begin(), wall_s.end());
  state.counters["boards"] = boards;
  state.counters["threads"] = threads;
  state.counters["average_score"] = static_cast<double>(total_score) / boards;
  state.counters["hint_average"] = static_cast<double>(total_hint) / boards;
  state.counters["gain_pct"] =
      total_hint == 0 ? 0.0 : 100.0 * static_cast<double>(total_score - total_hint) / total_hint;
  state.counters["cleared"] = cleared;
  state.counters["below_hint"] = below_hint;
  state.counters["median_cpu_s"] = cpu_s[cpu_s.size() / 2];
  state.counters["worst_cpu_s"] = cpu_s.back();
  state.counters["median_wall_s"] = wall_s[wall_s.size() / 2];
  state.counters["worst_wall_s"] = wall_s.back();
}

// A reference far stronger than par, to measure par and the hint against:
// the best of two runs of a level-2 nested search restarted at every move
// from the best line so far (one from nothing, one from another seed), a
// third that starts from par's own line, and par. Each position of a run gets
// kReferenceWork x (boxes / boxes at the deal)^2 units of work (at least
// kReferenceFloor), about a CPU-minute a run. The boards run side by side on
// the benchmark's threads (QUORVALE_HINT_THREADS), one board per thread.
// QUORVALE_HINT_LIST=1 lists each board's best, par and hint play. Registered
// only with QUORVALE_HINT_REFERENCE=1.
constexpr int64_t kReferenceWork = 1'700'000'000;  // ~3.5 s of CPU on a full board
constexpr int64_t kReferenceFloor = 10'000'000;    // ~20 ms

SearchLine ReferenceRun(const SearchBoard& deal, SearchLine line, uint64_t seed) {
  SearchLine done;
  SearchBoard pos = deal;
  const double full = deal.boxes();
  if (line.length == 0) line.score = INT_MIN;
  while (pos.AnyMove()) {
    const double share = pos.boxes() / full;
    const auto budget =
        std::max(kReferenceFloor, static_cast<int64_t>(kReferenceWork * share * share));
    NestedSearch search(pos.Hash() ^ seed, budget, nullptr);
    search.Level2(pos, line);
    TakeFirstMove(pos, line, done);
  }
  done.score += pos.EndAdjustment();
  return done;
}

void BM_Reference(benchmark::State& state, const std::string& difficulty, bool advanced) {
  const int boards = BoardsToPlay();
  struct Result {
    int best = 0, par = 0, hint = 0;
    bool best_cleared = false, par_cleared = false;
  };
  std::vector<Result> results(static_cast<size_t>(boards));
  for (auto _ : state) {
    RunPieces(boards, Threads(), [&](int i) {
      const uint32_t number = BoardNumber(FirstBoard() + i);
      const PlayColors colors = NumberedDeal(static_cast<int32_t>(number), difficulty);
      const SearchBoard deal(colors, advanced);
      // Par as the game finds it, on this thread alone.
      ParSearch par(ParWork(), WorkPerHint(), FreshFactor(), 1);
      par.Run(colors, advanced, number);
      SearchLine lines[4] = {par.BestLine(), ReferenceRun(deal, SearchLine(), 0x5245463130ull),
                             ReferenceRun(deal, SearchLine(), 0x5245463230ull),
                             ReferenceRun(deal, par.BestLine(), 0x5245463330ull)};
      const SearchLine& best = lines[BestPiece(lines, 4)];
      const auto clears = [&](const SearchLine& line) {
        SearchBoard end = deal;
        for (int k = 0; k < line.length; ++k) end.Remove(line.moves[k]);
        return end.boxes() == 0;
      };
      Result& r = results[static_cast<size_t>(i)];
      r = {best.score, par.Score(), par.HintPlayScore(), clears(best), clears(par.BestLine())};
      if (ListBoards()) {
        std::fprintf(stderr, "reference %s%s board %d: best %d%s, par %d%s, hint play %d\n",
                     difficulty.c_str(), advanced ? " advanced" : "", FirstBoard() + i, r.best,
                     r.best_cleared ? " cleared" : "", r.par, r.par_cleared ? " cleared" : "",
                     r.hint);
      }
    });
  }
  double best = 0, par = 0, hint = 0, ratio = 0;
  int best_cleared = 0, par_cleared = 0;
  for (const Result& r : results) {
    best += r.best;
    par += r.par;
    hint += r.hint;
    ratio += r.best > 0 ? static_cast<double>(r.par) / r.best : 1.0;
    best_cleared += r.best_cleared ? 1 : 0;
    par_cleared += r.par_cleared ? 1 : 0;
  }
  state.counters["boards"] = boards;
  state.counters["best_average"] = best / boards;
  state.counters["par_average"] = par / boards;
  state.counters["hint_average"] = hint / boards;
  state.counters["par_over_best"] = best > 0 ? par / best : 0.0;
  state.counters["par_over_best_mean"] = ratio / boards;
  state.counters["best_cleared"] = best_cleared;
  state.counters["par_cleared"] = par_cleared;
}

// BM_HintPlay/<difficulty> and BM_HintPlay/<difficulty>/advanced.
const bool kRegistered = [] {
  for (const std::string_view word : kDifficultyWords) {
    for (const bool advanced : {false, true}) {
      const std::string name = "BM_HintPlay/" + std::string(word) + (advanced ? "/advanced" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_HintPlay, std::string(word), advanced)
          ->Iterations(1)
          ->Repetitions(1)  // a pass is minutes: `make bench` asks every bench for five
          ->Unit(benchmark::kSecond);
    }
  }
  for (const std::string_view word : kDifficultyWords) {
    for (const bool advanced : {false, true}) {
      const std::string name = "BM_Par/" + std::string(word) + (advanced ? "/advanced" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_Par, std::string(word), advanced)
          ->Iterations(1)
          ->Repetitions(1)
          ->Unit(benchmark::kSecond);
    }
  }
  // Hours of CPU on the hundred boards: only asked for, never by `make bench`.
  if (std::getenv("QUORVALE_HINT_REFERENCE") == nullptr) return true;
  for (const std::string_view word : kDifficultyWords) {
    for (const bool advanced : {false, true}) {
      const std::string name = "BM_Reference/" + std::string(word) + (advanced ? "/advanced" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_Reference, std::string(word), advanced)
          ->Iterations(1)
          ->Repetitions(1)
          ->Unit(benchmark::kSecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace quorvale
