#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game at twice its size, over AT-SPI and real pointer input.

Runs inside a private session bus and a 1280 x 1024 X server, in a folder
whose preferences.cfg keeps a zoom of 200% and whose config.cfg places the
window at (600, 300):
  - the window measures 800 x 800 pixels (X's geometry and the reader's),
    moved back onto the screen at (480, 224);
  - the board's cells are 40 x 40 to the reader, where the pointer finds them;
  - the pointer on a box's centre lights its group (BONUS), and a click there
    takes exactly that group: the board the reader sees afterwards is the
    board with the group taken, fallen and closed up, and SCORE has its points;
  - Ctrl+- makes the window 600 x 600, Ctrl+0 400 x 400, Ctrl+= 500 x 500,
    and preferences.cfg keeps 125 after Ctrl+Q.
Screenshots of the window go to the artifacts folder.

Usage: e2e_zoom.py <quorvale binary> <artifacts dir>
"""
import os
import subprocess
import sys
import time

import e2e_atspi as spi
from e2e_atspi import child_named, fail, keys, wait_for

GAME, ARTIFACTS = sys.argv[1:3]
TAG = "e2e_zoom"
ZOOM = 2

spi.start(TAG)
pyatspi = spi.pyatspi


def extents(obj):
    return tuple(obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


def x_geometry():
    """The game's window as X has it: (x, y, width, height)."""
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvale$"],
                         capture_output=True, text=True).stdout.split()[0]
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid],
                           capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def sized(side):
    return lambda: extents(frame)[2:] == (side, side) and x_geometry()[2:] == (side, side)


def shot(name):
    x, y, w, h = extents(frame)
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                    os.path.join(ARTIFACTS, name)], check=True)


def after_taking(names, group):
    """The board once `group` is taken: what is left falls, then empty
    columns close up to the left (normal mode)."""
    columns = []
    for c in range(15):
        left = [names[r][c] for r in range(10) if (c + 1, r + 1) not in group and names[r][c] != "empty"]
        if left:
            columns.append(["empty"] * (10 - len(left)) + left)
    columns += [["empty"] * 10] * (15 - len(columns))
    return [[columns[c][r] for c in range(15)] for r in range(10)]


# ---- 200% from preferences.cfg, on the screen --------------------------------------
game, app = spi.start_game(GAME)
frame = wait_for("the main window", lambda: child_named(app, pyatspi.ROLE_FRAME, "Quorvale"))
wait_for("a window of 800 x 800", sized(400 * ZOOM))
if x_geometry()[:2] != (480, 224):
    fail(f"the window at 200% is not kept on the screen: {x_geometry()}")
x0, y0 = x_geometry()[:2]
print(f"{TAG}: at 200% the window is 800 x 800 at ({x0}, {y0})")

parts = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
board = next(p for p in parts if p.getRole() == pyatspi.ROLE_TABLE).queryTable()
score = next(p for p in parts if p.getRole() == pyatspi.ROLE_LABEL and p.name.startswith("Score"))
bonus = next(p for p in parts if p.getRole() == pyatspi.ROLE_LABEL and p.name.startswith("Bonus"))
keys("n")
wait_for("the deal", lambda: (board.nRows, board.nColumns) == (10, 15))
wait_for("the score shown", lambda: spi.showing(score))
names = spi.read_board(board)

# A group of three or more near the middle, so BONUS and SCORE both change.
column, row = min(((c, r) for r in range(1, 11) for c in range(1, 16)
                   if 3 <= len(spi.group_of(names, c, r)) <= 30),
                  key=lambda p: abs(p[0] - 8) + abs(p[1] - 5))
group = spi.group_of(names, column, row)
points = (len(group) - 2) ** 2
left, top = x0 + ZOOM * (30 + 20 * column), y0 + ZOOM * (80 + 20 * row)
cell = extents(board.getAccessibleAt(row - 1, column - 1))
if cell != (left, top, 20 * ZOOM, 20 * ZOOM):
    fail(f"cell ({column}, {row}) is {cell} to the reader, not {(left, top, 40, 40)}")

subprocess.run(["xdotool", "mousemove", str(left + 10 * ZOOM), str(top + 10 * ZOOM)], check=True)
wait_for(f"BONUS {points} for the group of {len(group)} under the pointer",
         lambda: bonus.name == f"Bonus: {points}")
shot("zoom_200_tooltip.png")
subprocess.run(["xdotool", "click", "1"], check=True)
expected = after_taking(names, group)
wait_for(f"the group of {len(group)} at ({column}, {row}) taken",
         lambda: spi.read_board(board) == expected)
wait_for(f"SCORE {points}", lambda: score.name == f"Score: {points}")
print(f"{TAG}: a click on the centre of ({column}, {row}) took its group of {len(group)}")
subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
shot("zoom_200_after.png")

# ---- the zoom keys ---------------------------------------------------------------------
for key, side in (("ctrl+minus", 600), ("ctrl+0", 400), ("ctrl+equal", 500)):
    keys(key)
    wait_for(f"{key}: a window of {side} x {side}", sized(side))
keys("ctrl+q")
spi.expect_exit(game, "Ctrl+Q")
zoom = [line for line in open("preferences.cfg").read().splitlines() if line.startswith("zoom ")]
if zoom != ["zoom 125"]:
    fail(f"preferences.cfg keeps {zoom}, not zoom 125")
spi.stop_all()
print(f"{TAG}: Ctrl+-, Ctrl+0 and Ctrl+= sized the window 600, 400 and 500; passed in "
      f"{time.monotonic() - spi.started:.1f} s")
