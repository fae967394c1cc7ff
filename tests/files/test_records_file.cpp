// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "records/kodirovka.h"
#include "records/records_file.h"
#include "settings/text_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::ReadBytes;
using test::SplitCrLf;
using test::WriteBytes;

// Every entry distinct, so a line read into the wrong slot shows.
RecordTable SampleTable() {
  RecordTable recs;
  for (int s = 1; s <= kSections; ++s)
    for (int e = 1; e <= kEntries; ++e) {
      recs.Name(s, e) = test::Join("P", std::to_string(s), ".", std::to_string(e));
      recs.Points(s, e) = std::to_string(1000 * (5 - s) - 37 * e);
    }
  recs.Name(2, 3) = "\xC3\xEE\xF0\xE4\xE5\xE9";  // a Cyrillic name
  recs.Name(4, 10) = "";
  recs.Points(4, 10) = "-12";
  recs.Name(1, 1) = std::string(30, '\xFF');
  return recs;
}

class RecordsFileTest : public test::FileTest {
 protected:
  Random random_;
};

TEST_F(RecordsFileTest, WrittenFile_Is84ScrambledLinesThatReadBack) {
  const RecordTable recs = SampleTable();
  WriteRecords(recs, random_, Path("records.dat"));

  const std::string bytes = ReadBytes(Path("records.dat"));
  EXPECT_EQ(bytes.size(), 84u * 33u);
  const auto lines = SplitCrLf(bytes);
  ASSERT_EQ(lines.size(), 84u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 31u);
  for (int s = 1; s <= kSections; ++s)
    EXPECT_EQ(DecodeLine(lines[(s - 1) * 21]), "[" + std::to_string(s) + "]");
  EXPECT_EQ(bytes.find("P1.1"), std::string::npos);  // nothing stored in plain text
  EXPECT_EQ(bytes.find('\x1A'), std::string::npos);

  EXPECT_EQ(ReadRecords(Path("records.dat")), recs);
  EXPECT_EQ(DirEntries(), std::vector<std::string>{"records.dat"});  // no temporary left behind
}

TEST_F(RecordsFileTest, MissingFile_ReadsAllEmptyAndCreatesNothing) {
  EXPECT_EQ(ReadRecords(Path("records.dat")), RecordTable{});
  EXPECT_TRUE(DirEntries().empty());
}

TEST_F(RecordsFileTest, ShortFileAndEmptyLines_ReadEmpty) {
  // Header, one full entry, an empty name line, a points line; then the file ends.
  const std::string bytes = EncodeLine("[1]", random_) + "\r\n" + EncodeLine("Ann", random_) +
                            "\r\n" + EncodeLine("350", random_) + "\r\n" + "\r\n" +
                            EncodeLine("300", random_);
  WriteBytes(Path("records.dat"), bytes);
  RecordTable want;
  want.Name(1, 1) = "Ann";
  want.Points(1, 1) = "350";
  want.Points(1, 2) = "300";
  EXPECT_EQ(ReadRecords(Path("records.dat")), want);
}

TEST_F(RecordsFileTest, HeaderLinesAreNotDecoded) {
  RecordTable recs = SampleTable();
  WriteRecords(recs, random_, Path("records.dat"));
  auto lines = SplitCrLf(ReadBytes(Path("records.dat")));
  lines[0] = "garbage header";
  lines[21] = "";
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  WriteBytes(Path("records.dat"), bytes);
  EXPECT_EQ(ReadRecords(Path("records.dat")), recs);
}

TEST(DifficultyNumberTest, ExactWordsOnly) {
  EXPECT_EQ(DifficultyNumber("easy"), 1);
  EXPECT_EQ(DifficultyNumber("normal"), 2);
  EXPECT_EQ(DifficultyNumber("hard"), 3);
  EXPECT_EQ(DifficultyNumber("expert"), 4);
  for (const char* other : {"Hard", "EASY", "easy ", "", "[1]"})
    EXPECT_EQ(DifficultyNumber(other), 0) << other;
}

// A write that fails half way must leave the previous table as it was and no
// temporary file beside it.
TEST_F(RecordsFileTest, FailedWrite_LeavesOldFileWhole) {
  RecordTable old = SampleTable();
  WriteRecords(old, random_, Path("records.dat"));
  const std::string before = ReadBytes(Path("records.dat"));
  RecordTable next = old;
  next.Name(1, 1) = "Newcomer";

  test::WithFileSizeLimit(1000, [&] { WriteRecords(next, random_, Path("records.dat")); });

  EXPECT_EQ(ReadBytes(Path("records.dat")), before);
  EXPECT_EQ(DirEntries(), std::vector<std::string>{"records.dat"});

  // The file and the write succeed again once there is room.
  WriteRecords(next, random_, Path("records.dat"));
  EXPECT_EQ(ReadRecords(Path("records.dat")), next);
}

TEST_F(RecordsFileTest, FailedRename_LeavesNoTemporaryFile) {
  // A non-empty directory cannot be replaced by a file.
  std::filesystem::create_directories(Path("records.dat/keep"));
  EXPECT_EQ(WriteFileReplacing(Path("records.dat"), FormatRecords(SampleTable(), random_)).error,
            EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(Path("records.dat/keep")));
  EXPECT_EQ(DirEntries(), std::vector<std::string>{"records.dat"});
}

// Something at the table's place that is no table (a pipe, a folder, a file
// far too large) reads as an empty table and is set aside, not overwritten,
// by the next record; the record is stored.
TEST_F(RecordsFileTest, DamagedFile_ReadsEmptyAndIsSetAsideByTheNextRecord) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"folder", [](const std::string& p) { std::filesystem::create_directories(p + "/keep"); }},
      {"a gigabyte",
       [](const std::string& p) {
         WriteBytes(p, "");
         std::filesystem::resize_file(p, uintmax_t{1} << 30);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(std::string(c.name) + ".dat");
    c.make(path);
    EXPECT_EQ(ReadRecords(path), RecordTable{});
    const RecordsWrite written = WriteRecords(SampleTable(), random_, path);
    EXPECT_TRUE(written.saved);
    EXPECT_EQ(written.setAsideAs, path + ".bad");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".bad")));
    EXPECT_EQ(ReadRecords(path), SampleTable());
  }
}

// A process that has ended: its number names no running process (until
// the system hands it out again, which it does not do this soon).
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// Saves killed part way leave records.dat.<pid>.<n>.tmp behind; the next save
// clears those of ended writers and leaves everything else in the folder alone.
TEST_F(RecordsFileTest, Write_RemovesTemporariesOfKilledSavesOnly) {
  const std::string gone = std::to_string(EndedProcess());
  const std::string self = std::to_string(getpid());
  const std::string running = std::to_string(getppid());  // alive while we run
  const std::vector<std::string> stale = {
      "records.dat." + gone + ".0.tmp", "records.dat." + gone + ".99.tmp",
      "records.dat." + self + ".3.tmp",  // a killed earlier game that had our number
  };
  const std::vector<std::string> kept = {
      "records.dat." + running + ".0.tmp",  // another game saving right now
      "records.dat." + gone + ".100.tmp",   // more attempts than a writer makes
      "records.dat." + gone + ".01.tmp",    // not as the writer spells numbers
      "records.dat.0" + gone + ".1.tmp",
      "records.dat.-" + gone + ".1.tmp",
      "records.dat." + gone + ".x.tmp",
      "records.dat." + gone + ".tmp",
      "records.dat.." + gone + ".1.tmp",
      "records.dat." + gone + ".1.tmp.bak",
      "records.dat." + gone + ".1.TMP",
      "Records.dat." + gone + ".1.tmp",
      "xrecords.dat." + gone + ".1.tmp",
      "config.cfg." + gone + ".1.tmp",  // another target's
      "records.dat.tmp",
  };
  for (const auto& name : stale) WriteBytes(Path(name), "part of a table");
  for (const auto& name : kept) WriteBytes(Path(name), "keep me");
  // Only files: a folder or a link of that name is left alone too.
  std::filesystem::create_directory(Path("records.dat." + gone + ".5.tmp"));
  std::filesystem::create_symlink(Path("keep.txt"), Path("records.dat." + gone + ".6.tmp"));
  WriteBytes(Path("keep.txt"), "keep me");

  WriteRecords(SampleTable(), random_, Path("records.dat"));

  std::vector<std::string> want = kept;
  want.insert(want.end(), {"records.dat", "records.dat." + gone + ".5.tmp",
                           "records.dat." + gone + ".6.tmp", "keep.txt"});
  std::sort(want.begin(), want.end());
  std::vector<std::string> have = DirEntries();
  std::sort(have.begin(), have.end());
  EXPECT_EQ(have, want);
  EXPECT_EQ(ReadRecords(Path("records.dat")), SampleTable());
  for (const auto& name : kept) EXPECT_EQ(ReadBytes(Path(name)), "keep me") << name;
}

TEST_F(RecordsFileTest, WriteIntoMissingDirectory_IsSilent) {
  WriteRecords(SampleTable(), random_, Path("nowhere/records.dat"));
  EXPECT_TRUE(DirEntries().empty());
}

// The records.dat that ships with the game: the first run reads it before it
// ever writes it, so it must be complete and rankable.
TEST(ShippedRecordsTest, IsCompleteOrderedAndReachable) {
  const char* source = std::getenv("QUORVALE_SOURCE_DIR");
  const std::string path =
      std::string(source ? source : QUORVALE_SOURCE_DIR_FALLBACK) + "/assets/records.dat";
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const std::string bytes = test::ReadBytes(path);
  const auto lines = SplitCrLf(bytes);
  ASSERT_EQ(lines.size(), 84u);
  ASSERT_EQ(bytes.size(), 84u * 33u);
  for (int s = 1; s <= kSections; ++s)
    EXPECT_EQ(DecodeLine(lines[(s - 1) * 21]), "[" + std::to_string(s) + "]");

  const RecordTable recs = ReadRecords(path);
  for (int s = 1; s <= kSections; ++s) {
    int32_t previous = INT32_MAX;
    for (int e = 1; e <= kEntries; ++e) {
      EXPECT_FALSE(recs.Name(s, e).empty()) << s << "/" << e;
      const auto points = ParseDecimal32(recs.Points(s, e));
      ASSERT_TRUE(points.has_value()) << s << "/" << e << " " << recs.Points(s, e);
      EXPECT_EQ(std::to_string(*points),
                recs.Points(s, e));  // as an integer-to-text conversion writes it
      EXPECT_LE(*points, previous) << s << "/" << e;
      EXPECT_GE(*points, 0);
      previous = *points;
    }
    EXPECT_LE(ParseDecimal32(recs.Points(s, 1)).value(), 500)
        << "a new player should be able to enter";
  }
}

}  // namespace
}  // namespace quorvale
