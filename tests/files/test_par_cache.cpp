// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The par cache and par.dat.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/par_cache.h"
#include "records/statistics_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Checks a cache of pars keyed by difficulty, mode and board number, and the text file that
// carries it from one run to the next. ParTable holds the entries in order of use and drops the
// oldest when full; FormatParTable and ParseParTable turn it into text and back. ParCache ties a
// table to a path and a search revision: Load comes first and decides whether the file may be
// written later, then Put updates the table and saves it at once. The revision here is the one the
// sample files carry as "search 3".
constexpr int64_t kRevision = 3;

class ParCacheTest : public test::FileTest {};

TEST_F(ParCacheTest, EachBoardHasItsOwnParAndTheFileKeepsThem) {
  const std::string path = Path(kParFile);
  // The keys differ from the first in one field at a time, mode or board number, so a lookup that
  // ignored either would return the wrong par. The expert key uses the highest board number
  // allowed.
  const ParKey hard{2, false, 817'530}, hardAdvanced{2, true, 817'530}, other{2, false, 817'531},
      expert{3, true, kLastBoardNumber};
  {
    // This cache goes out of scope before the file is read again, so the second one can know the
    // pars only from the file.
    ParCache cache(kRevision, path);
    EXPECT_EQ(cache.Load(), StoredLoad::Missing);
    EXPECT_EQ(cache.Find(hard), std::nullopt);
    EXPECT_TRUE(cache.Put(hard, 1910));
    EXPECT_TRUE(cache.Put(hardAdvanced, 2044));
    EXPECT_TRUE(cache.Put(expert, -12));
    EXPECT_TRUE(cache.Put(hard, 1911));  // found again: replaced, and now the latest
  }
  // Entries are written from the least to the most recently put. The second Put of the hard board
  // therefore moves its line from first to last instead of adding a fourth.
  EXPECT_EQ(ReadBytes(path),
            "Quorvale par 1\n"
            "search 3\n"
            "hard advanced 817530 2044\n"
            "expert advanced 86399999 -12\n"
            "hard normal 817530 1911\n");
  ParCache cache(kRevision, path);
  EXPECT_EQ(cache.Load(), StoredLoad::Read);
  EXPECT_EQ(cache.Find(hard), 1911);
  EXPECT_EQ(cache.Find(hardAdvanced), 2044);
  EXPECT_EQ(cache.Find(expert), -12);
  EXPECT_EQ(cache.Find(other), std::nullopt);

  // Nothing out of range gets in, nor reaches the file.
  const std::string before = ReadBytes(path);
  EXPECT_FALSE(cache.Put({4, false, 1}, 100));
  EXPECT_FALSE(cache.Put({-1, false, 1}, 100));
  EXPECT_FALSE(cache.Put({0, false, kLastBoardNumber + 1}, 100));
  EXPECT_FALSE(cache.Put({0, false, -1}, 100));
  EXPECT_FALSE(cache.Put({0, false, 1}, kHighestScore + 1));
  EXPECT_FALSE(cache.Put({0, false, 1}, kLowestScore - 1));
  EXPECT_EQ(ReadBytes(path), before);
}

// The order of use decides what goes: after boards 0, 1, 2 and so on, putting board 0 again leaves
// board 1 as the oldest.
TEST_F(ParCacheTest, TheCacheIsBoundedAndDropsTheLeastRecentlyUsed) {
  ParTable table;
  for (int32_t n = 0; n < static_cast<int32_t>(kParCacheEntries); ++n)
    ASSERT_TRUE(table.Put({0, false, n}, n % 1000));
  ASSERT_TRUE(table.Put({0, false, 0}, 7));  // board 0 used again
  ASSERT_TRUE(table.Put({1, true, 5}, 9));   // one more: board 1 goes
  EXPECT_EQ(table.entries.size(), kParCacheEntries);
  EXPECT_EQ(table.Find({0, false, 0}), 7);
  EXPECT_EQ(table.Find({0, false, 1}), std::nullopt);
  EXPECT_EQ(table.Find({0, false, 2}), 2);
  EXPECT_EQ(table.Find({1, true, 5}), 9);

  // A full cache's file is read back whole; one entry more is damage.
  table.revision = kRevision;
  const std::string full = FormatParTable(table);
  EXPECT_EQ(ParseParTable(full), table);
  EXPECT_LT(full.size(), 32u * 1024);
  // This board is not in the table yet, so the line is refused for the count and not as a
  // duplicate.
  EXPECT_EQ(ParseParTable(full + "easy normal 86399999 0\n"), std::nullopt);
}

// Pars found by another search revision are not comparable, but the file is sound: Load reports it
// as read, keeps none of its entries and makes no .bad copy. The next Put then writes the new
// revision without the old board.
TEST_F(ParCacheTest, AFileOfAnotherSearchStartsAfreshAndIsReplaced) {
  const std::string path = Path(kParFile);
  WriteBytes(path, "Quorvale par 1\nsearch 2\nhard normal 817530 1700\n");
  ParCache cache(kRevision, path);
  EXPECT_EQ(cache.Load(), StoredLoad::Read);
  EXPECT_EQ(cache.Find({2, false, 817'530}), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
  EXPECT_TRUE(cache.Put({2, false, 1}, 5));
  EXPECT_EQ(ReadBytes(path), "Quorvale par 1\nsearch 3\nhard normal 1 5\n");
}

TEST_F(ParCacheTest, ADamagedFileIsSetAside) {
  const std::string valid = "Quorvale par 1\nsearch 3\nhard normal 817530 1910\n";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another version", "Quorvale par 2\nsearch 3\n"},
      {"no revision", "Quorvale par 1\n"},
      {"a revision that is no number", "Quorvale par 1\nsearch three\n"},
      {"a revision past the last", "Quorvale par 1\nsearch 1000000\n"},
      {"a board twice", valid + "hard normal 817530 1910\n"},
      {"a difficulty of no one", "Quorvale par 1\nsearch 3\nHard normal 1 5\n"},
      {"a mode of no one", "Quorvale par 1\nsearch 3\nhard sideways 1 5\n"},
      {"a board number past the last", "Quorvale par 1\nsearch 3\nhard normal 86400000 5\n"},
      {"a par no game scores", "Quorvale par 1\nsearch 3\nhard normal 1 23000\n"},
      {"a par below any game", "Quorvale par 1\nsearch 3\nhard normal 1 -151\n"},
      {"a field missing", "Quorvale par 1\nsearch 3\nhard normal 1\n"},
      {"an empty line", valid + "\n"},
      {"a leading zero", "Quorvale par 1\nsearch 3\nhard normal 01 5\n"},
      {"far too large", valid + std::string(64 * 1024, '#')},
  };
  const std::string path = Path(kParFile);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ParseParTable(c.bytes).has_value());
    WriteBytes(path, c.bytes);
    ParCache cache(kRevision, path);
    EXPECT_EQ(cache.Load(), StoredLoad::SetAside);
    EXPECT_TRUE(cache.Table().entries.empty());
    EXPECT_EQ(ReadBytes(path + ".bad"), c.bytes);
    EXPECT_EQ(cache.SetAsideAs(), path + ".bad") << "so the player can be told its name";
    // With the damaged file moved away the path is free again, so saving works and the new file
    // holds just this entry.
    EXPECT_TRUE(cache.Put({2, false, 817'530}, 1910));
    EXPECT_EQ(cache.LastSave().error, 0);
    EXPECT_EQ(ReadBytes(path), valid);
    // Frees the .bad name, so the next case finds the folder as this one did.
    std::filesystem::remove(path + ".bad");
  }
}

// Here false from Put means that nothing was saved, not that the par was refused: the table in
// memory still takes it.
TEST_F(ParCacheTest, AnUnreadableFileIsKeptAndNeverWritten) {
  const std::string path = Path(kParFile);
  MakeUnreadable(path);
  ParCache cache(kRevision, path);
  EXPECT_EQ(cache.Load(), StoredLoad::Kept);
  EXPECT_FALSE(cache.Put({0, false, 1}, 5));
  EXPECT_EQ(cache.Find({0, false, 1}), 5);  // still of use for this run
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}

}  // namespace
}  // namespace quorvale
