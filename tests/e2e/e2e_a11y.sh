#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on Xvfb as a screen reader finds it: on a private session bus
# with its own accessibility bus, the game started with Qt's bridge always on,
# and e2e_a11y.py reading and driving it over AT-SPI (python3-pyatspi): no
# cells and no score under the title picture,
# "New game" pressed through its action, the 150 cells checked against the
# board, the cursor moved with an arrow key, a group taken with Space, SCORE
# read, the program closed through "Close". Every event the reader hears goes
# to <artifacts dir>/a11y_events.txt.
# Usage: e2e_a11y.sh <quorvale binary> <e2e_board helper> <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_a11y

game=$(realpath "$1")
helper=$(realpath "$2")
assets=$(realpath "$3")
mkdir -p "$4"
artifacts=$(realpath "$4")
# The distribution's Python, which python3-pyatspi installs into.
python=/usr/bin/python3

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool dbus-run-session "$python"
  e2e_require_atspi "$python"
  e2e_require_built "$game" "$helper"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  rm -f "$artifacts/a11y_events.txt"
  e2e_rerun_in_xvfb 140 "$here/e2e_a11y.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
# The pointer rests far from the window: every key reaches the game because
# its window took the keyboard.
xdotool mousemove 0 0
e2e_exec_reader "$python" "$here/e2e_a11y.py" "$game" "$helper" "$artifacts/a11y_events.txt"
