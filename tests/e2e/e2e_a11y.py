#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader finds it, over AT-SPI.

Runs inside a private session bus (dbus-run-session) and X server: starts the
accessibility bus, the game with Qt's bridge always on, and then reads and
drives the game the way a screen reader does. Every wait polls for a
condition until a deadline. The events heard go to the file given last.

Usage: e2e_a11y.py <quorvale binary> <e2e_board helper> <events file>
"""
import subprocess
import sys
import time

import e2e_atspi as spi
from e2e_atspi import child_named, fail, find, keys, showing, wait_for

GAME, HELPER, EVENTS_FILE = sys.argv[1:4]
TAG = "e2e_a11y"
NAMES = ["red dot", "green diamond", "blue ring", "yellow star", "purple cross", "sky blue bar"]
heard = []


def write_events():
    with open(EVENTS_FILE, "w") as out:
        for line in heard:
            out.write(line + "\n")


spi.before_failing.append(write_events)
# ---- the accessibility bus, then the reader's side of it --------------------
spi.start(TAG)
pyatspi = spi.pyatspi


def describe(obj):
    try:
        return f"{obj.getRoleName()} \"{obj.name}\"" + (f" ({obj.description})" if obj.description else "")
    except Exception:
        return "(gone)"


def on_event(event):
    what = event.type
    if what.startswith("object:state-changed:") and not event.detail1:
        return  # the state going off: a reader says nothing for it
    line = f"{what:<45} {describe(event.source)}"
    if what == "object:property-change:accessible-value":
        try:
            line += f" = {event.source.queryValue().currentValue:g}"
        except Exception:
            pass
    heard.append(line)


pyatspi.Registry.registerEventListener(
    on_event, "focus:", "object:state-changed:focused", "object:property-change:accessible-name",
    "object:property-change:accessible-description", "object:property-change:accessible-value",
    "window:activate")

# ---- the game ----------------------------------------------------------------
game, app = spi.start_game(GAME)


frame = wait_for("the main window", lambda: child_named(app, pyatspi.ROLE_FRAME, "Quorvale"))
if "Click New game to start" not in frame.description:
    fail(f"the window does not describe the splash: \"{frame.description}\"")
parts = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
buttons = [p.name for p in parts if p.getRole() == pyatspi.ROLE_PUSH_BUTTON]
if buttons != ["New game", "Undo", "Options", "Records", "Help", "Close"]:
    fail(f"the buttons are {buttons}")
board = next(p for p in parts if p.getRole() == pyatspi.ROLE_TABLE)
score = next(p for p in parts if p.getRole() == pyatspi.ROLE_LABEL and p.name.startswith("Score"))
table = board.queryTable()
# The title picture covers the deal under it: no cells to find, no score to read.
if board.childCount != 0 or (table.nRows, table.nColumns) != (0, 0):
    fail(f"under the title the board has {board.childCount} cells, {table.nRows} x {table.nColumns}")
if score.getState().contains(pyatspi.STATE_VISIBLE) or score.getState().contains(pyatspi.STATE_SHOWING):
    fail(f"under the title \"{score.name}\" is shown")
print(f"{TAG}: found the window and its {len(buttons)} buttons; under the title no cells and no score")


def press(name):
    spi.press(frame, name)


# ---- New game through its action, the cells against the board ------------------
heard.append("--- press \"New game\"")
press("New game")
wait_for("the deal", lambda: not frame.description and board.getState().contains(pyatspi.STATE_SHOWING))
wait_for("the board's 150 cells", lambda: board.childCount == 150 and (table.nRows, table.nColumns) == (10, 15))
wait_for("the score shown", lambda: score.getState().contains(pyatspi.STATE_SHOWING))

# The board's number is in the "Board number" dialog's field, read through its label.
heard.append("--- Ctrl+G, the board's number, Escape")
keys("ctrl+g")
dialog = wait_for("the \"Board number\" dialog", lambda: child_named(app, pyatspi.ROLE_DIALOG, "Board number"))


field = wait_for("the field named by its label", lambda: find(dialog, pyatspi.ROLE_TEXT, "Board number:"))
text = field.queryText()
number = text.getText(0, text.characterCount).strip()
keys("Escape")
wait_for("the dialog to close", lambda: not child_named(app, pyatspi.ROLE_DIALOG, "Board number"))
rows = subprocess.run([HELPER, number, "easy"], capture_output=True, text=True, check=True).stdout.split()
if len(rows) != 10:
    fail(f"e2e_board gave {rows}")

wrong = []
for r in range(10):
    for c in range(15):
        name = table.getAccessibleAt(r, c).name
        if name != NAMES[int(rows[r][c])]:
            wrong.append(f"({c + 1}, {r + 1}) \"{name}\"")
if wrong:
    fail(f"cells that do not match board {number}: {', '.join(wrong[:10])}")
print(f"{TAG}: the 150 cells name the boxes of board {number}")


# ---- the cursor ----------------------------------------------------------------------
def focused_cell():
    return spi.focused_cell(table)


def focus_heard_on(name):
    return any(line.startswith("focus:") and f"\"{name}\"" in line for line in heard[mark:])


heard.append("--- Up, then Right")
mark = len(heard)
keys("Up")  # shows the cursor on the bottom-left box
wait_for("the cursor's cell", lambda: (focused_cell() or (0, 0))[:2] == (1, 10))
keys("Right")
at = wait_for("the cursor to step right", lambda: focused_cell() if (focused_cell() or (0, 0))[:2] == (2, 10) else None)
if at[2] != NAMES[int(rows[9][1])]:
    fail(f"the focused cell (2, 10) says \"{at[2]}\"")
wait_for("a focus event for the new cell", lambda: focus_heard_on(at[2]))
print(f"{TAG}: the cursor's cell is focused and heard: {at[2]}")


# ---- a group taken with Space, SCORE read ------------------------------------------------
def group_of(column, row):
    return spi.group_of(rows, column, row)


# The nearest cell of a group of three to twenty boxes, so the score changes.
target = min(((c, r) for r in range(1, 11) for c in range(1, 16) if 3 <= len(group_of(c, r)) <= 20),
             key=lambda p: abs(p[0] - 2) + abs(p[1] - 10))
size = len(group_of(*target))
heard.append(f"--- to ({target[0]}, {target[1]}), a group of {size}, then Space")
spi.walk_cursor(table, (2, 10), target)
described = focused_cell()[3]
points = (size - 2) ** 2
expected = f"group of {size}, 1 point" if points == 1 else f"group of {size}, {points} points"
if described != expected:
    fail(f"the cursor's cell is described \"{described}\", not \"{expected}\"")
mark = len(heard)
keys("space")
wait_for(f"SCORE to read {points}", lambda: score.name == f"Score: {points}")
wait_for("the cell under the cursor announced after the move",
         lambda: any(line.startswith("focus:") for line in heard[mark:]))
print(f"{TAG}: took a group of {size} with Space; the reader hears \"{score.name}\"")

# ---- the rest of the game, played as a blind player would ----------------------------------
# Read the board, walk the cursor to a group, take it; until "GAME OVER".
def a_group(names):
    for r in range(9, -1, -1):
        for c in range(15):
            name = names[r][c]
            if name != "empty" and ((c < 14 and names[r][c + 1] == name) or (r > 0 and names[r - 1][c] == name)):
                return (c + 1, r + 1)
    return None


heard.append("--- the rest of the game: walk to a group, Space, again")
cursor = target
moves = 1
while True:
    names = spi.read_board(table)
    aim = a_group(names)
    if aim is None:
        break
    moves += 1
    if moves > 80 or time.monotonic() - spi.started > 100:
        fail(f"the game is not over after {moves - 1} moves")
    spi.walk_cursor(table, cursor, aim)
    cursor = aim
    mark = len(heard)
    keys("space")
    wait_for("the cell announced after the move", lambda: any(line.startswith("focus:") for line in heard[mark:]))
print(f"{TAG}: no group left after {moves} moves")


answered = False


def game_over():
    global answered
    record = child_named(app, pyatspi.ROLE_DIALOG, "New Record!")
    if showing(record) and not answered:
        if find(record, pyatspi.ROLE_TEXT, "Your name") is None:
            fail("the name field of \"New Record!\" has no name")
        heard.append("--- Escape: no name for the records")
        keys("Escape")
        answered = True
        return None
    if showing(record):
        return None
    # Heard, not read now: some seconds after the end the splash comes back.
    return next((line for line in heard if line.startswith("object:property-change:accessible-description")
                 and "(GAME OVER, final score " in line), None)


over = wait_for("\"GAME OVER\" on the window", game_over, 30)
print(f"{TAG}: the window said {over.split(' frame ', 1)[1]}")

# ---- Close through its action --------------------------------------------------------------
heard.append("--- press \"Close\"")
press("Close")
spi.expect_exit(game, "\"Close\"")
write_events()
spi.stop_all()
print(f"{TAG}: passed in {time.monotonic() - spi.started:.1f} s; {len(heard)} events in {EVENTS_FILE}")
