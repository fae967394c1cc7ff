// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unfinished game is saved off the window's thread. Whatever order the
// thread gets to the jobs in, the file must end as the last command left it,
// and nothing handed over may be lost when the window goes.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "settings/background_save.h"
#include "settings/save_notices.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::ReadBytes;

class BackgroundSaveTest : public test::FileTest {};

TEST_F(BackgroundSaveTest, TheFileEndsAsTheLastJobLeftIt) {
  const std::string path = Path("game.sav");
  struct Case {
    const char* name;
    std::vector<std::string> jobs;  // a content to write, or "-" to remove
    const char* expected;           // nullptr: no file
  };
  const Case cases[] = {
      {"one write", {"a"}, "a"},
      {"writes in a row: the newest", {"a", "bb", "ccc", "dddd"}, "dddd"},
      {"a write, then the end of the game", {"a", "-"}, nullptr},
      {"the end, then the next game's move", {"a", "-", "b"}, "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    BackgroundSave saver(path);
    for (const std::string& job : c.jobs) {
      if (job == "-") {
        saver.Remove();
      } else {
        saver.Write(job);
      }
    }
    saver.Wait();
    if (c.expected == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(path));
    } else {
      EXPECT_EQ(ReadBytes(path), c.expected);
      EXPECT_TRUE(saver.LastWriteSucceeded());
    }
    EXPECT_EQ(DirEntries().size(), c.expected == nullptr ? 0u : 1u) << "a temporary file left";
  }
}

// The window goes right after its last save: that save still reaches the disk.
TEST_F(BackgroundSaveTest, TheLastContentHandedOverIsWrittenBeforeTheSaverGoes) {
  const std::string path = Path("game.sav");
  for (int round = 0; round < 20; ++round) {
    const std::string content = "round " + std::to_string(round);
    {
      BackgroundSave saver(path);
      saver.Write("earlier");
      saver.Write(content);
    }
    ASSERT_EQ(ReadBytes(path), content);
  }
}

TEST_F(BackgroundSaveTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
  BackgroundSave saver(Path("no such folder/game.sav"));
  saver.Write("a");
  saver.Wait();
  EXPECT_FALSE(saver.LastWriteSucceeded());
  EXPECT_TRUE(DirEntries().empty());
}

// A full disk, or the folder gone: the moves fail and are told once. The end
// of that game removes a file that was never written, which is no save: the
// next failure is not told again.
TEST_F(BackgroundSaveTest, RemovingAFileThatIsGoneIsNoSave) {
  SaveNotices notices;
  std::vector<int> heard;
  {
    BackgroundSave saver(Path("gone/game.sav"), [&](int error) {
      heard.push_back(error);
      notices.Saved("game.sav", error);
    });
    for (int game = 0; game < 3; ++game) {
      saver.Write("a move");
      saver.Wait();
      saver.Remove();  // the game ended: there is no file to remove
      saver.Wait();
    }
  }
  EXPECT_EQ(heard, (std::vector<int>{ENOENT, ENOENT, ENOENT}));
  EXPECT_EQ(notices.Take().size(), 1u);
}

}  // namespace
}  // namespace quorvale
