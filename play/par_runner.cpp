// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/par_runner.h"

#include <utility>

#include "game/par.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quorvale {

namespace {
constexpr int kLowestNice = 19;
}  // namespace

std::optional<int> ThisThreadsNice() {
#if defined(__linux__)
  // On Linux the nice value belongs to each thread, named by its thread id.
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, tid);
  if (errno != 0) return std::nullopt;
  return nice;
#else
  return std::nullopt;
#endif
}

std::optional<int> LowerThisThreadsPriority() {
#if defined(__linux__)
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  // Failing leaves the thread as it was: par still comes, a little sooner.
  setpriority(PRIO_PROCESS, tid, kLowestNice);
#endif
  return ThisThreadsNice();
}

std::optional<int32_t> ParRunner::RunParSearch(const PlayColors& deal, bool advanced, uint32_t seed,
                                               const std::atomic<bool>* cancel) {
  ParSearch search;
  if (!search.Run(deal, advanced, seed, cancel)) return std::nullopt;
  return search.Score();
}

ParRunner::ParRunner(Done done, Search search)
    : done_(std::move(done)), search_(std::move(search)) {}

void ParRunner::Start(const ParKey& key, const PlayColors& deal, uint32_t seed) {
  searching_ = key;
  job_.Start([this, key, deal, seed](const std::atomic<bool>* cancel) -> std::function<void()> {
    LowerThisThreadsPriority();
    const std::optional<int32_t> par = search_(deal, key.advanced, seed, cancel);
    return [this, key, par] {
      searching_.reset();
      if (done_) done_(key, par);
    };
  });
}

}  // namespace quorvale
