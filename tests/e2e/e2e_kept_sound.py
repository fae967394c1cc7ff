#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The sound boxes as the player left them, once they asked for that.

Runs inside a private session bus (dbus-run-session) and X server, in the
game's working folder, reading and driving the game over AT-SPI:
  first run:  O opens "Options": both sound boxes are ticked, as at every
              start; the background box is unticked and Ok pressed, and the
              game is closed. preferences.cfg keeps no sound line.
  second run: the background box is ticked again, as at every start. Ctrl+? opens
              the shortcuts window, "Keep the sound settings" is ticked and
              the effects volume set to 40 %; then in Options the sound box
              is unticked. preferences.cfg keeps "keep-sound FALSE TRUE" and
              "volume 40 100".
  third run:  Options shows the sound box unticked and the background box
              ticked. config.cfg has its seven lines all along.

Usage: e2e_kept_sound.py <quorvale binary>
"""
import sys
import time

import e2e_atspi as spi
from e2e_atspi import child_named, fail, find, keys, wait_for

GAME = sys.argv[1]
TAG = "e2e_kept_sound"
SOUND = "Sound [on/off]"
MUSIC = "Background sound [on/off]"
KEEP = "Keep the sound settings"

spi.start(TAG)
pyatspi = spi.pyatspi


def a_window(app, role, name):
    return wait_for(f"the \"{name}\" window", lambda: child_named(app, role, name))


def box(window, name):
    return wait_for(f"the \"{name}\" box", lambda: find(window, pyatspi.ROLE_CHECK_BOX, name))


def ticked(obj):
    return obj.getState().contains(pyatspi.STATE_CHECKED)


def toggle(obj, name):
    before = ticked(obj)
    action = obj.queryAction()
    if action.nActions == 0:
        fail(f"\"{name}\" has no action")
    action.doAction(0)
    wait_for(f"\"{name}\" toggled", lambda: ticked(obj) != before)


def options(app):
    keys("o")
    return wait_for("the Options dialog", lambda: next(
        (w for w in app if w is not None and w.getRole() == pyatspi.ROLE_DIALOG
         and w.name == "Options" and spi.showing(w)), None))


def close_options(app, dialog):
    spi.press(dialog, "Ok")
    # The dialog is kept for the next time: closed, it is no longer shown.
    wait_for("the Options dialog to close", lambda: not spi.showing(dialog))


def boxes(dialog):
    return ticked(box(dialog, SOUND)), ticked(box(dialog, MUSIC))


def close_program(game):
    keys("ctrl+q")
    spi.expect_exit(game, "Ctrl+Q")
    lines = open("config.cfg", "rb").read().split(b"\r\n")
    if lines[-1] == b"":
        lines.pop()
    if len(lines) != 7:
        fail(f"config.cfg has {len(lines)} lines: {lines}")


def sound_lines():
    try:
        text = open("preferences.cfg").read()
    except FileNotFoundError:
        return []
    return [line for line in text.splitlines() if line.startswith(("keep-sound", "volume"))]


# ---- the first run: untouched, the game as it always was --------------------------------
game, app = spi.start_game(GAME)
a_window(app, pyatspi.ROLE_FRAME, "Quorvale")
dialog = options(app)
if boxes(dialog) != (True, True):
    fail(f"the first start's sound boxes are {boxes(dialog)}, not both ticked")
toggle(box(dialog, MUSIC), MUSIC)
close_options(app, dialog)
close_program(game)
if sound_lines():
    fail(f"preferences.cfg keeps {sound_lines()} though the player asked for nothing")

# ---- the second run: both on again; the player asks to keep them -----------------------
game, app = spi.start_game(GAME)
a_window(app, pyatspi.ROLE_FRAME, "Quorvale")
dialog = options(app)
if boxes(dialog) != (True, True):
    fail(f"without keeping, the next start's sound boxes are {boxes(dialog)}, not both ticked")
close_options(app, dialog)
keys("ctrl+question")
shortcuts = a_window(app, pyatspi.ROLE_DIALOG, "Keyboard shortcuts")
keep = box(shortcuts, KEEP)
if ticked(keep):
    fail(f"\"{KEEP}\" is ticked though the player never ticked it")
toggle(keep, KEEP)
# The lists in their order: the animation speed, the effects' volume, the
# background's (a list reads as the item it shows).
lists = wait_for("the volume lists", lambda: [
    c for c in shortcuts if c is not None and c.getRole() == pyatspi.ROLE_COMBO_BOX] or None)
if len(lists) != 3 or [c.name for c in lists[1:]] != ["100%", "100%"]:
    fail(f"the shortcuts window's lists read {[c.name for c in lists]}")
volume = lists[1]
spi.click(volume)
keys("Up", "Up", "Up", "Up", "Up", "Up", "Return")
wait_for("the effects volume at 40 %", lambda: "volume 40 100" in sound_lines())
keys("Escape")
wait_for("the shortcuts window to close",
         lambda: not child_named(app, pyatspi.ROLE_DIALOG, "Keyboard shortcuts"))
dialog = options(app)
toggle(box(dialog, SOUND), SOUND)
close_options(app, dialog)
close_program(game)
if sound_lines() != ["keep-sound FALSE TRUE", "volume 40 100"]:
    fail(f"preferences.cfg keeps {sound_lines()}")

# ---- the third run: the boxes as left ----------------------------------------------------
game, app = spi.start_game(GAME)
a_window(app, pyatspi.ROLE_FRAME, "Quorvale")
dialog = options(app)
if boxes(dialog) != (False, True):
    fail(f"the kept sound boxes came back as {boxes(dialog)}, not (False, True)")
close_options(app, dialog)
close_program(game)
spi.stop_all()
print(f"{TAG}: untouched both boxes came back on; kept, they came back as left; "
      f"preferences.cfg keeps {sound_lines()}; passed in {time.monotonic() - spi.started:.1f} s")
