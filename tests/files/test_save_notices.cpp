// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player is told about saves: a failing file once, until it saves
// again; a file set aside once, with its new name.
#include <gtest/gtest.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "settings/save_notices.h"

namespace quorvale {
namespace {

using Kind = FileNotice::Kind;

TEST(SaveNoticesTest, AFailureIsToldOnceUntilTheFileSavesAgain) {
  SaveNotices notices;
  notices.Saved("/home/p/game.sav", ENOSPC);
  notices.Saved("/home/p/game.sav", ENOSPC);  // the next move fails too: nothing more
  notices.Saved("statistics.dat", EROFS);
  EXPECT_EQ(notices.Take(),
            (std::vector<FileNotice>{{Kind::NotSaved, "game.sav", ENOSPC, {}},
                                     {Kind::NotSaved, "statistics.dat", EROFS, {}}}));
  notices.Saved("game.sav", EIO);
  EXPECT_TRUE(notices.Take().empty());

  // Saved once more: the next failure is news again.
  notices.Saved("game.sav", 0);
  notices.Saved("game.sav", EIO);
  EXPECT_EQ(notices.Take(), (std::vector<FileNotice>{{Kind::NotSaved, "game.sav", EIO, {}}}));
  // The other file is still failing: still nothing.
  notices.Saved("statistics.dat", ENOSPC);
  EXPECT_TRUE(notices.Take().empty());
}

TEST(SaveNoticesTest, AFailureSavedBeforeItWasToldIsNotTold) {
  SaveNotices notices;
  notices.Saved("records.dat", ENOSPC);
  notices.Saved("records.dat", 0);
  EXPECT_TRUE(notices.Take().empty());
}

TEST(SaveNoticesTest, ASetAsideFileIsToldOnceWithItsNewName) {
  SaveNotices notices;
  notices.SetAside("/home/p/statistics.dat", "/home/p/statistics.dat.bad.2");
  notices.SetAside("game.sav", "");  // the rename failed: nothing was set aside
  EXPECT_EQ(
      notices.Take(),
      (std::vector<FileNotice>{{Kind::SetAside, "statistics.dat", 0, "statistics.dat.bad.2"}}));
  EXPECT_TRUE(notices.Take().empty());
}

// The unfinished game reports from its saving thread while the window takes
// notices on its own: one failing file is still told exactly once.
TEST(SaveNoticesTest, AFileThatCouldNotBeReadIsToldWithItsReason) {
  SaveNotices notices;
  notices.NotRead("/home/p/game.sav", EACCES);
  notices.NotRead("names.dat", 0);  // read after all: nothing to tell
  EXPECT_EQ(notices.Take(), (std::vector<FileNotice>{{Kind::NotRead, "game.sav", EACCES, {}}}));
  EXPECT_TRUE(notices.Take().empty());
}

TEST(SaveNoticesTest, ReportsFromManyThreadsTellOnce) {
  SaveNotices notices;
  std::vector<std::thread> savers;
  for (int t = 0; t < 4; ++t)
    savers.emplace_back([&notices] {
      for (int i = 0; i < 1000; ++i) notices.Saved("game.sav", ENOSPC);
    });
  size_t told = 0;
  for (int i = 0; i < 100; ++i) told += notices.Take().size();
  for (std::thread& t : savers) t.join();
  told += notices.Take().size();
  EXPECT_EQ(told, 1u);
}

}  // namespace
}  // namespace quorvale
