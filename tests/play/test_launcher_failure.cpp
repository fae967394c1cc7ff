// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells of a start the launcher could not prepare.
#include <gtest/gtest.h>

#include "play/launcher_failure.h"

namespace quorvale::test {
namespace {

// Runs DescribeLauncherFailure over a table of failure kinds and folders and compares the whole
// message, line breaks included. The kind decides whether there is a failure at all: with an empty
// one the text stays empty even when a folder is given.
TEST(LauncherFailure, NamesWhatFailedAndTheFolderAndIsEmptyWithoutAFailure) {
  struct Case {
    const char* kind;
    const char* path;
    const char* text;  // empty: the game starts as usual
  };
  // The last row is a kind without words of its own: it gets the general sentence, and its path
  // "/x" does not appear there.
  for (const Case& c : {
           Case{"", "", ""},
           Case{"", "/home/ann/.local/share/quorvale", ""},
           Case{"no-home", "",
                "Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your "
                "options and records."},
           Case{"folder", "/home/ann/.local/share/quorvale",
                "The folder where the game keeps your options and records cannot be created or "
                "written to:\n/home/ann/.local/share/quorvale\nCheck that it is yours and that "
                "the disk has room."},
           Case{"files", "/usr/share/quorvale",
                "The game's pictures and sounds are missing from:\n/usr/share/quorvale\nInstall "
                "the game again."},
           Case{"something newer", "/x", "The game could not be prepared to start."},
       }) {
    SCOPED_TRACE(c.kind);
    const LauncherFailure failure =
        DescribeLauncherFailure(QString::fromUtf8(c.kind), QString::fromUtf8(c.path));
    EXPECT_EQ(failure.text.toStdString(), c.text);
    // Caption and text go together: both are empty without a failure, and neither is with one.
    EXPECT_EQ(failure.caption.isEmpty(), *c.text == '\0');
  }
}

}  // namespace
}  // namespace quorvale::test
