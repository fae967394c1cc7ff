#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader finds it, over AT-SPI.

Runs inside a private session bus (dbus-run-session) and X server: starts the
accessibility bus, the game with Qt's bridge always on, and then reads and
drives the game the way a screen reader does. Every wait polls for a
condition until a deadline. The events heard go to the file given last.

Usage: e2e_a11y.py <quorvale binary> <e2e_board helper> <events file>
"""
import os
import subprocess
import sys
import time

GAME, HELPER, EVENTS_FILE = sys.argv[1:4]
TAG = "e2e_a11y"
NAMES = ["red dot", "green diamond", "blue ring", "yellow star", "purple cross", "sky blue bar"]
started = time.monotonic()
processes = []
heard = []


def fail(message):
    print(f"{TAG}: FAIL after {time.monotonic() - started:.1f} s: {message}", file=sys.stderr)
    write_events()
    if os.path.exists("game.log"):
        for line in open("game.log", errors="replace"):
            print(f"{TAG}: game: {line.rstrip()}", file=sys.stderr)
    stop_all()
    sys.exit(1)


def stop_all():
    for p in reversed(processes):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


def write_events():
    with open(EVENTS_FILE, "w") as out:
        for line in heard:
            out.write(line + "\n")


def wait_for(what, condition, seconds=20):
    """Pumps the event loop until condition() gives something true."""
    deadline = time.monotonic() + seconds
    problem = ""
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        try:
            result = condition()
        except Exception as e:  # the object went away, or is not there yet
            result, problem = None, f" (last: {e!r})"
        if result:
            return result
        time.sleep(0.05)
    fail(f"timed out waiting for {what}{problem}")


def bus_up():
    return subprocess.run(
        ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0


# ---- the accessibility bus, then the reader's side of it --------------------
processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
deadline = time.monotonic() + 20
while not bus_up():
    if time.monotonic() > deadline:
        fail("the accessibility bus did not start")
    time.sleep(0.1)

import gi  # noqa: E402  (only once the bus is there)

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

context = GLib.MainContext.default()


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
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
processes.append(subprocess.Popen([GAME], env=env, stdout=open("game.log", "w"), stderr=subprocess.STDOUT))
game = processes[-1]


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Quorvale":
            return app
    return None


app = wait_for("the game on the accessibility bus", the_app, 40)


def child_named(parent, role, name):
    for child in parent:
        if child is not None and child.getRole() == role and child.name == name:
            return child
    return None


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
    button = child_named(frame, pyatspi.ROLE_PUSH_BUTTON, name)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names:
        fail(f"\"{name}\" has no action")
    action.doAction(0)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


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


def find(parent, role, name):
    if parent.getRole() == role and parent.name == name:
        return parent
    for child in parent:
        if child is not None:
            found = find(child, role, name)
            if found:
                return found
    return None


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
    for r in range(10):
        for c in range(15):
            cell = table.getAccessibleAt(r, c)
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                return (c + 1, r + 1, cell.name, cell.description)
    return None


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
    colour = rows[row - 1][column - 1]
    seen, todo = {(column, row)}, [(column, row)]
    while todo:
        c, r = todo.pop()
        for nc, nr in ((c, r - 1), (c - 1, r), (c + 1, r), (c, r + 1)):
            if 1 <= nc <= 15 and 1 <= nr <= 10 and (nc, nr) not in seen and rows[nr - 1][nc - 1] == colour:
                seen.add((nc, nr))
                todo.append((nc, nr))
    return seen


# The nearest cell of a group of three to twenty boxes, so the score changes.
target = min(((c, r) for r in range(1, 11) for c in range(1, 16) if 3 <= len(group_of(c, r)) <= 20),
             key=lambda p: abs(p[0] - 2) + abs(p[1] - 10))
size = len(group_of(*target))
steps = ["Up"] * (10 - target[1]) + (["Right"] * (target[0] - 2) if target[0] >= 2 else ["Left"])
heard.append(f"--- to ({target[0]}, {target[1]}), a group of {size}, then Space")
if steps:
    keys(*steps)
wait_for(f"the cursor on ({target[0]}, {target[1]})", lambda: (focused_cell() or (0, 0))[:2] == target)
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
def read_board():
    return [[table.getAccessibleAt(r, c).name for c in range(15)] for r in range(10)]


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
    names = read_board()
    aim = a_group(names)
    if aim is None:
        break
    moves += 1
    if moves > 80 or time.monotonic() - started > 100:
        fail(f"the game is not over after {moves - 1} moves")
    dc, dr = aim[0] - cursor[0], aim[1] - cursor[1]
    steps = (["Right"] * dc if dc > 0 else ["Left"] * -dc) + (["Down"] * dr if dr > 0 else ["Up"] * -dr)
    if steps:
        keys(*steps)
    wait_for(f"the cursor on {aim}", lambda: (focused_cell() or (0, 0))[:2] == aim)
    cursor = aim
    mark = len(heard)
    keys("space")
    wait_for("the cell announced after the move", lambda: any(line.startswith("focus:") for line in heard[mark:]))
print(f"{TAG}: no group left after {moves} moves")


answered = False


def showing(obj):
    return obj is not None and obj.getState().contains(pyatspi.STATE_SHOWING)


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
deadline = time.monotonic() + 20
while game.poll() is None:
    if time.monotonic() > deadline:
        fail("\"Close\" did not end the program")
    while context.iteration(False):
        pass
    time.sleep(0.05)
if game.returncode != 0:
    fail(f"the game exited with status {game.returncode}")
write_events()
stop_all()
print(f"{TAG}: passed in {time.monotonic() - started:.1f} s; {len(heard)} events in {EVENTS_FILE}")
