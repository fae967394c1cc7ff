#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game at twice its size on the real binary under Xvfb (a 1280 x 1024
# screen), read over the accessibility bus as in e2e_a11y: preferences.cfg
# keeps a zoom of 200%, config.cfg a place from which 800 x 800 pixels would
# run off the screen. e2e_zoom.py says what is checked. Screenshots of the
# window at 200% go to <artifacts dir>/zoom_*.png.
# Usage: e2e_zoom.sh <quorvale binary> <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_zoom

game=$(realpath "$1")
assets=$(realpath "$2")
mkdir -p "$3"
artifacts=$(realpath "$3")
# The distribution's Python, which python3-pyatspi installs into.
python=/usr/bin/python3

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool dbus-run-session import "$python"
  e2e_require_atspi "$python"
  e2e_require_built "$game"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 600 300 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  printf 'Quorvale preferences 1\nspeed normal\nzoom 200\nfirst-start-done TRUE\n' \
    >"$work/preferences.cfg"
  rm -f "$artifacts"/zoom_*.png
  E2E_SCREEN=1280x1024 e2e_rerun_in_xvfb 150 "$here/e2e_zoom.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
xdotool mousemove 0 0
e2e_exec_reader "$python" "$here/e2e_zoom.py" "$game" "$artifacts"
