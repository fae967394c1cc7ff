# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared pieces of the scripts that read and drive the game over AT-SPI.

Import it inside a private session bus (dbus-run-session) and X server, then
call start(tag): it starts the accessibility bus and the reader's side of it.
Every wait polls for a condition until a deadline; a failure names what was
waited for, prints the game's output (game.log) and stops what was started.
"""
import os
import subprocess
import sys
import time

tag = "e2e"
started = time.monotonic()
processes = []
# Called before a failure ends the run (a script keeps its events, say).
before_failing = []
context = None
pyatspi = None


def fail(message):
    print(f"{tag}: FAIL after {time.monotonic() - started:.1f} s: {message}", file=sys.stderr)
    for step in before_failing:
        step()
    if os.path.exists("game.log"):
        for line in open("game.log", errors="replace"):
            print(f"{tag}: game: {line.rstrip()}", file=sys.stderr)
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


def pump():
    while context.iteration(False):
        pass


def wait_for(what, condition, seconds=20):
    """Pumps the event loop until condition() gives something true."""
    deadline = time.monotonic() + seconds
    problem = ""
    while time.monotonic() < deadline:
        pump()
        try:
            result = condition()
        except Exception as e:  # the object went away, or is not there yet
            result, problem = None, f" (last: {e!r})"
        if result:
            return result
        time.sleep(0.05)
    fail(f"timed out waiting for {what}{problem}")


def _bus_up():
    return subprocess.run(
        ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0


def start(name):
    """The accessibility bus, then the reader's side of it; `name` tags every message."""
    global tag, context, pyatspi
    tag = name
    processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    deadline = time.monotonic() + 20
    while not _bus_up():
        if time.monotonic() > deadline:
            fail("the accessibility bus did not start")
        time.sleep(0.1)
    import gi  # only once the bus is there

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi as reader

    pyatspi = reader
    context = GLib.MainContext.default()


def start_game(binary):
    """The game with Qt's bridge always on, its output in game.log; waits for it on the bus."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    processes.append(subprocess.Popen([binary], env=env, stdout=open("game.log", "w"),
                                      stderr=subprocess.STDOUT))
    return processes[-1], wait_for("the game on the accessibility bus", the_app, 40)


def the_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quorvale":
            return app
    return None


def expect_exit(game, what):
    """Waits for the game to end with status 0 after `what`."""
    deadline = time.monotonic() + 20
    while game.poll() is None:
        if time.monotonic() > deadline:
            fail(f"{what} did not end the program")
        pump()
        time.sleep(0.05)
    if game.returncode != 0:
        fail(f"the game exited with status {game.returncode}")


def child_named(parent, role, name):
    for child in parent:
        if child is not None and child.getRole() == role and child.name == name:
            return child
    return None


def find(parent, role, name):
    """The first object below `parent` (or itself) of that role and name."""
    if parent.getRole() == role and parent.name == name:
        return parent
    for child in parent:
        if child is not None:
            found = find(child, role, name)
            if found:
                return found
    return None


def press(parent, name):
    """Presses the push button `name` below `parent` through its action."""
    button = child_named(parent, pyatspi.ROLE_PUSH_BUTTON, name) or find(parent, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        fail(f"no button \"{name}\"")
    action = button.queryAction()
    if action.nActions == 0:
        fail(f"\"{name}\" has no action")
    action.doAction(0)


def click(obj):
    """A real click (xdotool) in the middle of the object on screen."""
    x, y, w, h = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def showing(obj):
    return obj is not None and obj.getState().contains(pyatspi.STATE_SHOWING)


def group_of(names, column, row):
    """The cells (column, row), 1-based, of the group at (column, row) in a
    board of names read row by row."""
    colour = names[row - 1][column - 1]
    seen, todo = {(column, row)}, [(column, row)]
    while todo:
        c, r = todo.pop()
        for nc, nr in ((c, r - 1), (c - 1, r), (c + 1, r), (c, r + 1)):
            if 1 <= nc <= 15 and 1 <= nr <= 10 and (nc, nr) not in seen and names[nr - 1][nc - 1] == colour:
                seen.add((nc, nr))
                todo.append((nc, nr))
    return seen


def focused_cell(table):
    """(column, row, name, description) of the board's focused cell, or None."""
    for r in range(10):
        for c in range(15):
            cell = table.getAccessibleAt(r, c)
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                return (c + 1, r + 1, cell.name, cell.description)
    return None


def read_board(table):
    return [[table.getAccessibleAt(r, c).name for c in range(15)] for r in range(10)]


def walk_cursor(table, at, to):
    """Walks the board's cursor with the arrow keys from `at` to `to`
    (column, row) and waits for it there."""
    dc, dr = to[0] - at[0], to[1] - at[1]
    steps = (["Right"] * dc if dc > 0 else ["Left"] * -dc) + (["Down"] * dr if dr > 0 else ["Up"] * -dr)
    if steps:
        keys(*steps)
    wait_for(f"the cursor on {to}", lambda: (focused_cell(table) or (0, 0))[:2] == tuple(to))
