#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A key of the player's own, set in the Keys dialog, plays after a restart.

Runs inside a private session bus (dbus-run-session) and X server, in the
game's working folder, reading and driving the game over AT-SPI:
  first run:  Ctrl+K opens "Keys"; a click on the first key of "Remove the
              group", a click on "New key", B typed and "Change" pressed make
              B its first key; the dialog closes and Ctrl+Q ends the program.
              preferences.cfg keeps B and the Return the command had.
  second run: a deal; the cursor walks to a group of three or more. Space,
              the key B replaced, takes nothing: when Ctrl+? has opened the
              shortcuts window behind it, SCORE is still 0, and the window
              lists "B, Return" for "Remove the group" and Space nowhere.
              Escape closes it, and B takes the group.

Usage: e2e_player_keys.py <quorvale binary>
"""
import sys
import time

import e2e_atspi as spi
from e2e_atspi import child_named, click, fail, find, keys, wait_for

GAME = sys.argv[1]
TAG = "e2e_player_keys"
REMOVE = "Remove the group"

spi.start(TAG)
pyatspi = spi.pyatspi


def a_window(app, role, name):
    return wait_for(f"the \"{name}\" window", lambda: child_named(app, role, name))


def row_of(table, name):
    """The row of the list `table` whose first column reads `name`."""
    for r in range(table.nRows):
        if table.getAccessibleAt(r, 0).name == name:
            return r
    return None


def list_of(window):
    tree = wait_for("the list of commands",
                    lambda: find(window, pyatspi.ROLE_TREE, "Commands and their keys")
                    or find(window, pyatspi.ROLE_TREE_TABLE, "Commands and their keys"))
    return tree.queryTable()


def close_program(game):
    keys("ctrl+q")
    spi.expect_exit(game, "Ctrl+Q")


# ---- the first run: B for "Remove the group" in the Keys dialog ----------------------
game, app = spi.start_game(GAME)
a_window(app, pyatspi.ROLE_FRAME, "Quorvale")
keys("ctrl+k")
dialog = a_window(app, pyatspi.ROLE_DIALOG, "Keys")
table = list_of(dialog)
row = wait_for(f"\"{REMOVE}\" in the list", lambda: row_of(table, REMOVE))
first_key = table.getAccessibleAt(row, 1)
if first_key.name != "Space":
    fail(f"the first key of \"{REMOVE}\" is \"{first_key.name}\", not Space")
click(first_key)
edit = wait_for("the \"New key\" field", lambda: find(dialog, pyatspi.ROLE_FILLER, "New key")).getChildAtIndex(0)
click(edit)
keys("b")
text = edit.queryText()
wait_for("B in the \"New key\" field", lambda: text.getText(0, text.characterCount) == "B")
spi.press(dialog, "Change")
wait_for(f"B as the first key of \"{REMOVE}\"", lambda: table.getAccessibleAt(row, 1).name == "B")
spi.press(dialog, "Close")
wait_for("the Keys dialog to close", lambda: not child_named(app, pyatspi.ROLE_DIALOG, "Keys"))
close_program(game)
stored = [line for line in open("preferences.cfg").read().splitlines() if line.startswith("key ")]
if stored != ["key remove B", "key remove Return"]:
    fail(f"preferences.cfg keeps {stored}")
print(f"{TAG}: the Keys dialog made B the first key of \"{REMOVE}\"; preferences.cfg keeps {stored}")

# ---- the second run: B plays, Space does not, the shortcuts window lists B -------------
game, app = spi.start_game(GAME)
frame = a_window(app, pyatspi.ROLE_FRAME, "Quorvale")
parts = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
board = next(p for p in parts if p.getRole() == pyatspi.ROLE_TABLE).queryTable()
score = next(p for p in parts if p.getRole() == pyatspi.ROLE_LABEL and p.name.startswith("Score"))
keys("n")
wait_for("the deal", lambda: (board.nRows, board.nColumns) == (10, 15))
wait_for("the score shown", lambda: spi.showing(score))
names = spi.read_board(board)
# The nearest cell of a group of three to twenty boxes, so the score changes.
target = min(((c, r) for r in range(1, 11) for c in range(1, 16)
              if 3 <= len(spi.group_of(names, c, r)) <= 20),
             key=lambda p: abs(p[0] - 1) + abs(p[1] - 10))
size = len(spi.group_of(names, *target))
keys("Up")  # shows the cursor on the bottom-left box
wait_for("the cursor's cell", lambda: (spi.focused_cell(board) or (0, 0))[:2] == (1, 10))
spi.walk_cursor(board, (1, 10), target)

# Keys are handled in order: once the shortcuts window is up, Space has been too.
keys("space", "ctrl+question")
shortcuts = a_window(app, pyatspi.ROLE_DIALOG, "Keyboard shortcuts")
if score.name != "Score: 0":
    fail(f"Space, no longer a key of \"{REMOVE}\", scored: \"{score.name}\"")
listed = list_of(shortcuts)
row = wait_for(f"\"{REMOVE}\" in the shortcuts window", lambda: row_of(listed, REMOVE))
shown = listed.getAccessibleAt(row, 1).name
if shown != "B, Return":
    fail(f"the shortcuts window lists \"{shown}\" for \"{REMOVE}\"")
with_space = [listed.getAccessibleAt(r, 0).name for r in range(listed.nRows)
              if "Space" in listed.getAccessibleAt(r, 1).name]
if with_space:
    fail(f"the shortcuts window still lists Space for {with_space}")
keys("Escape")
wait_for("the shortcuts window to close",
         lambda: not child_named(app, pyatspi.ROLE_DIALOG, "Keyboard shortcuts"))

points = (size - 2) ** 2
keys("b")
wait_for(f"B to take the group of {size}: SCORE {points}", lambda: score.name == f"Score: {points}")
close_program(game)
spi.stop_all()
print(f"{TAG}: after the restart B took a group of {size} and Space nothing; the shortcuts window "
      f"lists \"{shown}\"; passed in {time.monotonic() - spi.started:.1f} s")
