// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a player's file that may be anything: a pipe, a device, a file of a
// gigabyte. The read returns at once, holds at most the cap, and says what it found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "game/safe_read.h"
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileBytes read = ReadFileCapped(Path(c.name), c.cap, c.overCap);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_LE(read.bytes.capacity(), std::max<size_t>(c.cap + 1, 64));
  }
}

}  // namespace
}  // namespace quorvale
