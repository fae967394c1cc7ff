// records.dat must survive the game being killed in the middle of a save: a
// child process rewrites the table in a loop and is killed with SIGKILL at a
// random moment, a few hundred times; after every kill the file must read back
// as one complete table, the one before the save or the one after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "records/kodirovka.h"
#include "records/records_file.h"
#include "tests/files/file_fixture.h"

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

constexpr size_t kWholeFileBytes = kRecordLines * (kStoredLineLength + 2);  // 84 lines, CR LF each

class InterruptedSaveTest : public test::FileTest {};

TEST_F(InterruptedSaveTest, KilledWhileRewritingRecords_FileIsAlwaysOneWholeTable) {
  const RecordTable a = Table('A'), b = Table('B');
  const std::string path = Path("records.dat");
  Random random([] { return 4242u; });
  WriteRecords(a, random, path);

  constexpr int kKills = 400;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 1500);

  int sawA = 0, sawB = 0, leftTemp = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int kill = 0; kill < kKills; ++kill) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The saving side: alternate the two tables as fast as the disk allows,
      // starting with the one the file does not hold.
      close(started[0]);
      const bool holdsA = ReadRecords(path) == a;
      Random childRandom;
      if (write(started[1], "!", 1) != 1) _exit(2);
      for (unsigned n = 0;; ++n) WriteRecords((n % 2 == 0) != holdsA ? a : b, childRandom, path);
    }
    // The delay counts from the moment the saver runs, not from the fork, so
    // a busy machine still gets kills all through the saves.
    close(started[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 1);
    close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped by itself";

    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), kWholeFileBytes) << "after kill " << kill;
    const RecordTable read = ReadRecords(path);
    if (read == a) ++sawA;
    else if (read == b) ++sawB;
    else FAIL() << "after kill " << kill << " records.dat holds neither table";

    // A kill inside a save leaves its temporary file behind; it never
    // replaces records.dat and the next save does not trip over it.
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      if (entry.path().filename() == "records.dat") continue;
      ASSERT_EQ(entry.path().extension(), ".tmp") << entry.path();
      ++leftTemp;
      std::filesystem::remove(entry.path());
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The kills did land inside saves, not only between them.
  EXPECT_GT(leftTemp, kKills / 10);
  RecordProperty("kills", kKills);
  RecordProperty("interrupted_mid_save", leftTemp);
  std::printf("%d kills in %.1f s: table A %d, table B %d, %d killed mid-save (temporary file left), 0 damaged\n",
              kKills, seconds, sawA, sawB, leftTemp);
}

}  // namespace
}  // namespace quorvale
