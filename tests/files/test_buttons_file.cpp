// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// buttons.cfg: the gamepad buttons the player changed.
#include <gtest/gtest.h>

#include <string>

#include "settings/buttons_file.h"

namespace quorvale {
namespace {

TEST(ButtonsFile, ReadsWhatItWritesAndRefusesEveryBrokenRule) {
  const StoredButtons buttons = {{"remove", "paddle1"}, {"help", ""}, {"zoom_in", "lt+y"}};
  EXPECT_EQ(ParseButtons(FormatButtons(buttons)), buttons);
  EXPECT_EQ(ParseButtons("Quorvale buttons 1\r\nbutton remove a\r\n"),
            (StoredButtons{{"remove", "a"}}));
  for (const char* damaged : {
           "",
           "Quorvale buttons 1",                                      // no line end
           "Quorvale buttons 2\n",                                    // another version
           "Quorvale buttons 1\nbutton remove\n",                     // no button
           "Quorvale buttons 1\nbutton remove A\n",                   // not the file's spelling
           "Quorvale buttons 1\nbutton remove a\nbutton undo a\n",    // one button twice
           "Quorvale buttons 1\nbutton remove a\nnobutton remove\n",  // one command twice
           "Quorvale buttons 1\nbutton re/move a\n",                  // not a command name
           "Quorvale buttons 1\n\n",                                  // a blank line
           "Quorvale buttons 1\nkey remove a\n",                      // another kind of line
       })
    EXPECT_FALSE(ParseButtons(damaged)) << damaged;
  EXPECT_FALSE(ParseButtons("Quorvale buttons 1\nbutton remove " + std::string(33, 'a') + "\n"));
}

}  // namespace
}  // namespace quorvale
