// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the par search off the GUI thread, at the lowest priority the system
// gives a thread (nice 19 on Linux): par takes seconds of CPU, and a move or
// a hint must never wait for it. Its answer comes back through the GUI
// thread's event queue. Cancelling is quick: the search looks at its flag
// every few microseconds, so a new board or the window's closing never waits
// long for the thread to let go.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/game.h"
#include "play/background_job.h"
#include "records/par_cache.h"

namespace quorvale {

class ParRunner {
 public:
  // done runs on the GUI thread with the board searched and its par
  // (nothing when the search gave none: it is then not tried again).
  using Done = std::function<void(const ParKey& key, std::optional<int32_t> par)>;
  // The search itself: par of the deal, or nothing when *cancel turned true
  // first. Runs on the worker thread. Production: ParSearch with its fixed
  // budget (RunParSearch); tests give a smaller or a scripted one.
  using Search = std::function<std::optional<int32_t>(
      const PlayColors& deal, bool advanced, uint32_t seed, const std::atomic<bool>* cancel)>;

  explicit ParRunner(Done done, Search search = RunParSearch);
  ParRunner(const ParRunner&) = delete;
  ParRunner& operator=(const ParRunner&) = delete;

  // Starts the search for `key`, whose deal is `deal`; a search still
  // running for another board is cancelled first. seed: the game's hint seed
  // (Game::HintSeed) for that board.
  void Start(const ParKey& key, const PlayColors& deal, uint32_t seed);
  // The running search stops as soon as it looks, and its answer never arrives.
  void Cancel() {
    job_.Cancel();
    searching_.reset();
  }
  // The board whose par is being searched for; nothing while none is.
  const std::optional<ParKey>& Searching() const { return searching_; }

  // ParSearch with its default budget.
  static std::optional<int32_t> RunParSearch(const PlayColors& deal, bool advanced, uint32_t seed,
                                             const std::atomic<bool>* cancel);

 private:
  Done done_;
  Search search_;
  std::optional<ParKey> searching_;
  BackgroundJob job_;  // last, so its thread ends before the search goes
};

// Lowers the calling thread's priority as far as an unprivileged process
// may (nice 19 on Linux); what the system then reports for it, or nothing
// where it cannot tell.
std::optional<int> LowerThisThreadsPriority();
// The calling thread's nice value, where the system can tell it.
std::optional<int> ThisThreadsNice();

}  // namespace quorvale
