// records.dat and the saved game must survive the game being killed in the
// middle of a save. A child process saves the file and is killed with SIGKILL
// at each step of a save in turn; after every kill the file must read back as
// one complete content: the one before the save, or, once the save has
// renamed its file, the one after it.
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
#include <string>

#include "game/snapshot.h"
#include "records/kodirovka.h"
#include "records/records_file.h"
#include "settings/saved_game_file.h"
#include "tests/files/file_fixture.h"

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

class InterruptedSaveTest : public test::FileTest {};

// Kills a child that saves one of two contents in turn to `path`, once at each
// step of a save in turn, after 0 to 2 whole saves of the same child. After
// every kill `holds` must find one whole content at `path`: the one before the
// save, or, once the save has renamed its file, the one after it. The
// temporary file of a killed save stays behind until the next save clears it.
// save(first): writes the first content, or the second.
// holds(): 1 for the first content, 2 for the second, 0 for anything else.
void KillAtEveryStepOfASave(const std::filesystem::path& dir, const std::string& path,
                            const std::function<void(bool first)>& save,
                            const std::function<int()>& holds) {
  save(true);
  constexpr int kKills = 120;
  for (int kill = 0; kill < kKills; ++kill) {
    const Step stopAt = static_cast<Step>(kill % kSteps);
    const int wholeSaves = (kill / kSteps) % 3;
    SCOPED_TRACE("kill " + std::to_string(kill) + ", step " + std::to_string(kill % kSteps) +
                 " of save " + std::to_string(wholeSaves + 1));
    // The child alternates the two contents, starting with the one the file
    // does not hold; so does this expectation.
    const bool holdsA = holds() == 1;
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
        save((n % 2 == 0) != holdsA);
      }
    }
    ::close(toParent[1]);
    // Bounded only against a saver that never reaches its step (a broken
    // wrap); a save reaches any of them in milliseconds, however busy the machine.
    pollfd ready{toParent[0], POLLIN, 0};
    char byte = 0;
    const ssize_t got = ::poll(&ready, 1, kStepTimeoutMs) == 1 ? ::read(toParent[0], &byte, 1) : -1;
    ::close(toParent[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the save never reached its step";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver stopped by itself";

    ASSERT_EQ(holds(), afterIsA ? 1 : 2);

    // The child's first save cleared what the previous kill left; only its own
    // temporary file can be there, and only if it was killed before the rename.
    const std::string name = std::filesystem::path(path).filename().string();
    int temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().filename() == name) continue;
      ASSERT_EQ(entry.path().extension(), ".tmp") << entry.path();
      ++temporaries;
    }
    ASSERT_EQ(temporaries, stopAt == Step::Renamed ? 0 : 1);
  }
}

TEST_F(InterruptedSaveTest, KilledAtEveryStepOfASave_RecordsAreAlwaysOneWholeTable) {
  const RecordTable a = Table('A'), b = Table('B');
  const std::string path = Path("records.dat");
  KillAtEveryStepOfASave(
      dir_, path,
      [&](bool first) {
        Random random([] { return 4242u; });
        WriteRecords(first ? a : b, random, path);
      },
      [&] {
        if (ReadBytes(path).size() != kWholeFileBytes) return 0;
        const RecordTable read = ReadRecords(path);
        return read == a ? 1 : read == b ? 2 : 0;
      });
}

// Two games that differ in every line of the file but the version, of
// different lengths, so neither a mix nor a cut can pass for either.
GameSnapshot SavedGame(bool first) {
  GameSnapshot s;
  s.Difficulty = first ? "easy" : "expert";
  s.Advanced = !first;
  s.BoardNumber = first ? 12345 : 86'399'999;
  s.HintUsed = !first;
  const int entries = first ? 3 : 40;
  s.UndoTop = first ? 2 : 31;
  s.RedoTop = entries;
  for (int i = 0; i < entries; ++i) {
    PlayColors p;
    // Entry i: the first 2i cells, column by column, empty (two boxes fewer
    // each time), the rest in one colour a column, so a move is always left.
    for (int x = 1; x <= kPlayCols; ++x)
      for (int y = 1; y <= kPlayRows; ++y) {
        const bool gone = (x - 1) * kPlayRows + (y - 1) < 2 * i;
        p.At(x, y) = gone ? kWallColor : static_cast<uint8_t>(first ? x % 3 : 5 - x % 6);
      }
    s.Boards.push_back(p);
    s.Scores.push_back(0);  // each entry took two boxes: (2 - 2)^2 points
  }
  return s;
}

TEST_F(InterruptedSaveTest, KilledAtEveryStepOfASave_TheSavedGameIsAlwaysOneWholeGame) {
  const GameSnapshot a = SavedGame(true), b = SavedGame(false);
  ASSERT_TRUE(IsPlayable(a));
  ASSERT_TRUE(IsPlayable(b));
  const std::string path = Path(kSavedGameFile);
  KillAtEveryStepOfASave(
      dir_, path, [&](bool first) { WriteSavedGame(first ? a : b, path); },
      [&] {
        const auto read = ParseSavedGame(ReadBytes(path));
        return !read ? 0 : *read == a ? 1 : *read == b ? 2 : 0;
      });
}

}  // namespace
}  // namespace quorvale
