#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound settings kept on the real game under Xvfb, read and driven over
# the accessibility bus (AT-SPI) as in e2e_a11y: ticked in the shortcuts
# window, the Options dialog's sound boxes come back as the player left them
# at the next start, and config.cfg keeps its seven lines
# (e2e_kept_sound.py says how).
# Usage: e2e_kept_sound.sh <quorvale binary> <assets dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_kept_sound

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
  e2e_rerun_in_xvfb 150 "$here/e2e_kept_sound.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
xdotool mousemove 0 0
e2e_exec_reader "$python" "$here/e2e_kept_sound.py" "$game"
