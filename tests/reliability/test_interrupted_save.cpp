// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// records.dat, statistics.dat, the saved game, daily.dat and par.dat must survive the game being
// killed in the middle of a save. A child process saves the file and is killed with SIGKILL at each
// step of a save in turn; after every kill the file must read back whole: what it held before the
// save, or, once the save has renamed its file, what the save wrote.
//
// The kills land where they are meant to by construction, not by timing: this
// binary is linked with --wrap=write and --wrap=rename (see CMakeLists.txt), so
// the save's own write() and rename() calls pass through the wrappers below.
// In the child, at the chosen step, the wrapper tells the parent through a
// pipe and waits to be killed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/daily_file.h"
#include "records/kodirovka.h"
#include "records/par_cache.h"
#include "records/records_file.h"
#include "records/statistics_file.h"
#include "settings/saved_game_file.h"
#include "settings/text_file.h"
#include "tests/files/file_fixture.h"
#include "tests/files/played_game.h"

namespace {

// Where a save is stopped for its kill.
enum class Step {
  TemporaryOpened,  // the temporary file exists, nothing written yet
  HalfWritten,      // half of the table is in the temporary file
  Written,          // the whole table is in it, just before the rename
  Renamed,          // the rename is done: the save's last step
};
constexpr int kSteps = 4;

// Set in the child only, for the one save that is to be stopped.
bool g_armed = false;
Step g_stopAt = Step::TemporaryOpened;
int g_toParent = -1;

}  // namespace

extern "C" {
ssize_t __real_write(int fd, const void* buf, size_t count);
int __real_rename(const char* from, const char* to);

}  // extern "C"

namespace {

[[noreturn]] void WaitForTheKill() {
  const char byte = '!';
  if (__real_write(g_toParent, &byte, 1) != 1) ::_exit(2);
  for (;;) ::pause();
}

}  // namespace

extern "C" {

// While armed, the save's writes are the only writes of the child.
ssize_t __wrap_write(int fd, const void* buf, size_t count) {
  if (!g_armed) return __real_write(fd, buf, count);
  if (g_stopAt == Step::TemporaryOpened) WaitForTheKill();
  if (g_stopAt == Step::HalfWritten) {
    if (__real_write(fd, buf, count / 2) != static_cast<ssize_t>(count / 2)) ::_exit(2);
    WaitForTheKill();
  }
  return __real_write(fd, buf, count);
}

int __wrap_rename(const char* from, const char* to) {
  if (!g_armed) return __real_rename(from, to);
  if (g_stopAt == Step::Written) WaitForTheKill();
  const int result = __real_rename(from, to);
  if (g_stopAt == Step::Renamed) WaitForTheKill();
  return result;
}

}  // extern "C"

namespace quorvale {
namespace {

using test::ReadBytes;

// Two tables differing in every entry, so a mix of the two cannot pass for either.
RecordTable Table(char tag) {
  RecordTable recs;
  for (int s = 1; s <= kSections; ++s)
    for (int e = 1; e <= kEntries; ++e) {
      recs.Name(s, e) = std::string(1, tag) + std::to_string(s) + "." + std::to_string(e) +
                        std::string(static_cast<size_t>(e + s), '\xE9');
      recs.Points(s, e) = std::to_string((tag == 'A' ? 1000 : 2000) * s - e);
    }
  return recs;
}

constexpr int kStepTimeoutMs = 60'000;
constexpr size_t kWholeFileBytes = kRecordLines * (kStoredLineLength + 2);  // 84 lines, CR LF each

// A file the kill series saves: two contents that differ throughout, so a mix
// of the two cannot pass for either.
struct SavedFile {
  std::string name;
  std::function<void(bool contentA, const std::string& path)> save;
  // Which of the two the file at `path` holds whole; nullopt: neither.
  std::function<std::optional<bool>(const std::string& path)> holdsA;
};

class InterruptedSaveTest : public test::FileTest {
 protected:
  // Every kill of a series stops a save at one of its steps, after 0 to 2
  // whole saves of the same child. The temporary file of a killed save stays
  // behind until the next save of the file clears it.
  void KillSeries(const SavedFile& file) {
    const std::string path = Path(file.name);
    file.save(true, path);

    constexpr int kKills = 120;
    for (int kill = 0; kill < kKills; ++kill) {
      const Step stopAt = static_cast<Step>(kill % kSteps);
      const int wholeSaves = (kill / kSteps) % 3;
      SCOPED_TRACE("kill " + std::to_string(kill) + ", step " + std::to_string(kill % kSteps) +
                   " of save " + std::to_string(wholeSaves + 1));
      // The child alternates the two contents, starting with the one the file
      // does not hold; so does this expectation.
      const std::optional<bool> held = file.holdsA(path);
      ASSERT_TRUE(held.has_value()) << ReadBytes(path);
      const bool holdsA = *held;
      const bool beforeIsA = holdsA == (wholeSaves % 2 == 0);
      const bool afterIsA = stopAt == Step::Renamed ? !beforeIsA : beforeIsA;

      int toParent[2];
      ASSERT_EQ(pipe(toParent), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(toParent[0]);
        g_toParent = toParent[1];
        g_stopAt = stopAt;
        for (int n = 0;; ++n) {
          g_armed = n == wholeSaves;
          file.save((n % 2 == 0) != holdsA, path);
        }
      }
      ::close(toParent[1]);
      // Bounded only against a saver that never reaches its step (a broken
      // wrap); a save reaches any of them in milliseconds, however busy the machine.
      pollfd ready{toParent[0], POLLIN, 0};
      char byte = 0;
      const ssize_t got =
          ::poll(&ready, 1, kStepTimeoutMs) == 1 ? ::read(toParent[0], &byte, 1) : -1;
      ::close(toParent[0]);
      ASSERT_EQ(::kill(child, SIGKILL), 0);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_EQ(got, 1) << "the save never reached its step";
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << "the saver stopped by itself";

      ASSERT_EQ(file.holdsA(path), std::optional<bool>(afterIsA));

      // The child's first save cleared what the previous kill left; only its own
      // temporary file can be there, and only if it was killed before the rename.
      int temporaries = 0;
      for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        if (entry.path().filename() == file.name) continue;
        ASSERT_EQ(entry.path().extension(), ".tmp") << entry.path();
        ++temporaries;
      }
      ASSERT_EQ(temporaries, stopAt == Step::Renamed ? 0 : 1);
    }
  }
};

TEST_F(InterruptedSaveTest, KilledAtEveryStepOfARecordsSave_FileIsAlwaysOneWholeTable) {
  const RecordTable a = Table('A'), b = Table('B');
  KillSeries({"records.dat",
              [&](bool contentA, const std::string& path) {
                Random random([] { return 4242u; });
                WriteRecords(contentA ? a : b, random, path);
              },
              [&](const std::string& path) -> std::optional<bool> {
                if (ReadBytes(path).size() != kWholeFileBytes) return std::nullopt;
                const RecordTable read = ReadRecords(path);
                if (read != a && read != b) return std::nullopt;
                return read == a;
              }});
}

// Two sets of figures differing in every row.
Statistics Figures(int games) {
  Statistics s;
  for (const std::string_view word : kDifficultyWords)
    for (bool advanced : {false, true})
      for (int g = 0; g < games; ++g)
        s.Count({GameOutcome::Kind::Finished, std::string(word), advanced, 1000 + g, true, false});
  return s;
}

TEST_F(InterruptedSaveTest, KilledAtEveryStepOfAStatisticsSave_FileIsAlwaysOneWholeSet) {
  const Statistics a = Figures(3), b = Figures(5);
  KillSeries({"statistics.dat",
              [&](bool contentA, const std::string& path) {
                // What the store writes after every counted game and reset.
                WriteFileReplacing(path, FormatStatistics(contentA ? a : b));
              },
              [&](const std::string& path) -> std::optional<bool> {
                const std::optional<Statistics> read = ParseStatistics(ReadBytes(path));
                if (read != a && read != b) return std::nullopt;
                return read == a;
              }});
}

// Two games that differ in every line of the file but the version, of
// different lengths, so neither a mix nor a cut can pass for either.
// Two games as play leaves them, as unlike as can be: a short easy one in
// normal mode, and a long expert one in advanced mode with moves to redo.
GameSnapshot SavedGame(bool first) {
  return first ? test::Played({"easy", false, 2, 1, false, 12345})
               : test::Played({"expert", true, 40, 9, true, 86'399'999});
}

TEST_F(InterruptedSaveTest, KilledAtEveryStepOfASave_TheSavedGameIsAlwaysOneWholeGame) {
  const GameSnapshot a = SavedGame(true), b = SavedGame(false);
  ASSERT_TRUE(IsPlayable(a));
  ASSERT_TRUE(IsPlayable(b));
  KillSeries(
      {kSavedGameFile,
       [&](bool contentA, const std::string& path) { WriteSavedGame(contentA ? a : b, path); },
       [&](const std::string& path) -> std::optional<bool> {
         const auto read = ParseSavedGame(ReadBytes(path));
         if (read != a && read != b) return std::nullopt;
         return read == a;
       }});
}

// Two caches differing in every entry and in length.
ParTable Pars(bool first) {
  ParTable table;
  table.revision = 1;
  const int entries = first ? 40 : static_cast<int>(kParCacheEntries);
  for (int n = 0; n < entries; ++n)
    table.Put({n % 4, n % 2 == 1, (first ? 0 : 1'000'000) + n}, first ? n : -n - 1);
  return table;
}

TEST_F(InterruptedSaveTest, KilledAtEveryStepOfAParSave_TheCacheIsAlwaysOneWholeCache) {
  const ParTable a = Pars(true), b = Pars(false);
  KillSeries({kParFile,
              [&](bool contentA, const std::string& path) {
                // What ParCache::Put writes after every new par.
                WriteFileReplacing(path, FormatParTable(contentA ? a : b));
              },
              [&](const std::string& path) -> std::optional<bool> {
                const std::optional<ParTable> read = ParseParTable(ReadBytes(path));
                if (read != a && read != b) return std::nullopt;
                return read == a;
              }});
}

// Two sets of daily runs differing in every row.
DailyStats Days(int days) {
  DailyStats stats;
  for (const std::string_view word : kDifficultyWords)
    for (bool advanced : {false, true})
      for (int d = 0; d < days; ++d)
        stats.Record(*DateOfDay(20'000 + d),
                     {GameOutcome::Kind::Finished, std::string(word), advanced, 100, false, false});
  return stats;
}

TEST_F(InterruptedSaveTest, KilledAtEveryStepOfADailySave_TheRunsAreAlwaysOneWholeSet) {
  const DailyStats a = Days(3), b = Days(12);
  KillSeries({kDailyFile,
              [&](bool contentA, const std::string& path) {
                // What DailyStore::Record writes after every day that counted.
                WriteFileReplacing(path, FormatDailyStats(contentA ? a : b));
              },
              [&](const std::string& path) -> std::optional<bool> {
                const std::optional<DailyStats> read = ParseDailyStats(ReadBytes(path));
                if (read != a && read != b) return std::nullopt;
                return read == a;
              }});
}

}  // namespace
}  // namespace quorvale
