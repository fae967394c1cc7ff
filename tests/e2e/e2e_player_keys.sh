#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A key of the player's own on the real game under Xvfb, read and driven over
# the accessibility bus (AT-SPI) as in e2e_a11y: set in the Keys dialog, kept
# in preferences.cfg, it plays a move after a restart, and the shortcuts
# window lists it (e2e_player_keys.py says how).
# Usage: e2e_player_keys.sh <quorvale binary> <assets dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_player_keys

game=$(realpath "$1")
assets=$(realpath "$2")
# The distribution's Python, which python3-pyatspi installs into.
python=/usr/bin/python3

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool dbus-run-session "$python"
  e2e_require_atspi "$python"
  e2e_require_built "$game"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  e2e_rerun_in_xvfb 150 "$here/e2e_player_keys.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
# The pointer rests far from the window: every key reaches the game because
# its window took the keyboard, and the board is the cursor's.
xdotool mousemove 0 0
e2e_exec_reader "$python" "$here/e2e_player_keys.py" "$game"
