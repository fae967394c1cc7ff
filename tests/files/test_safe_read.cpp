// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a player's file that may be anything: a pipe, a device, a file of a
// gigabyte. The read returns at once, holds at most the cap, and says what it found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "game/safe_read.h"
#include "settings/stored_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::WriteBytes;
using Status = FileBytes::Status;

class SafeReadTest : public test::FileTest {};

TEST_F(SafeReadTest, EveryKindOfFile) {
  WriteBytes(Path("small"), "0123456789");
  WriteBytes(Path("huge"), "0123456789");
  std::filesystem::resize_file(Path("huge"), uintmax_t{1} << 30);  // sparse: no disk used
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", Path("zero"));
  std::filesystem::create_symlink("small", Path("link"));
  std::filesystem::create_directory(Path("folder"));
  MakeUnreadable(Path("loop"));
  const struct {
    const char* name;
    size_t cap;
    OverCap overCap;
    Status status;
    std::string bytes;
  } cases[] = {
      {"small", 10, OverCap::Damaged, Status::Read, "0123456789"},
      {"small", 9, OverCap::Damaged, Status::Damaged, ""},
      {"small", 4, OverCap::FirstPart, Status::Read, "0123"},
      {"link", 64, OverCap::Damaged, Status::Read, "0123456789"},
      {"huge", 4096, OverCap::Damaged, Status::Damaged, ""},
      {"huge", 4, OverCap::FirstPart, Status::Read, "0123"},
      {"pipe", 4096, OverCap::FirstPart, Status::Damaged, ""},
      {"zero", 4096, OverCap::FirstPart, Status::Damaged, ""},
      {"folder", 4096, OverCap::Damaged, Status::Damaged, ""},
      {"missing", 4096, OverCap::Damaged, Status::Missing, ""},
      {"small/below", 4096, OverCap::Damaged, Status::Missing, ""},
      {"loop", 4096, OverCap::Damaged, Status::Unreadable, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileBytes read = ReadFileCapped(Path(c.name), c.cap, c.overCap);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_EQ(read.error, c.status == Status::Unreadable ? ELOOP : 0);
    EXPECT_LE(read.bytes.capacity(), std::max<size_t>(c.cap + 1, 64));
  }
}

// The newer files of the player's (statistics, daily runs, par cache,
// preferences, names) all load this one way: what is not a file of its kind
// is set aside without being waited on, what cannot be read is left alone.
TEST_F(SafeReadTest, StoredFile_SetsAsideWhatIsNotOurs_KeepsWhatCannotBeRead) {
  const auto parse = [](const std::string& bytes) -> std::optional<std::string> {
    if (bytes.starts_with("ours")) return bytes;
    return std::nullopt;
  };
  WriteBytes(Path("good"), "ours 1");
  WriteBytes(Path("refused"), "theirs");
  WriteBytes(Path("large"), "ours" + std::string(64, 'x'));
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
  std::filesystem::create_directory(Path("folder"));
  MakeUnreadable(Path("loop"));
  const struct {
    const char* name;
    StoredLoad load;
    std::optional<std::string> value;
    int error;
  } cases[] = {
      {"good", StoredLoad::Read, "ours 1", 0},
      {"refused", StoredLoad::SetAside, std::nullopt, 0},
      {"large", StoredLoad::SetAside, std::nullopt, 0},
      {"pipe", StoredLoad::SetAside, std::nullopt, 0},
      {"folder", StoredLoad::SetAside, std::nullopt, 0},
      {"missing", StoredLoad::Missing, std::nullopt, 0},
      {"loop", StoredLoad::Kept, std::nullopt, ELOOP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> value = "stale";
    StoredLoadDetail detail;
    EXPECT_EQ(LoadStoredFile(Path(c.name), 64, parse, value, &detail), c.load);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(detail.error, c.error);
    EXPECT_EQ(detail.setAsideAs, c.load == StoredLoad::SetAside ? Path(c.name) + ".bad" : "");
  }
  EXPECT_TRUE(std::filesystem::is_symlink(Path("loop")));
  EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.bad")));
}

}  // namespace
}  // namespace quorvale
