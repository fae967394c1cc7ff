#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary as an X11 client of weston's Xwayland (weston nested in
# Xvfb), where weston's own window manager moves windows without telling the
# client where they went:
#   the corners show the desktop (through weston's shadow), the window opens
#   at its saved place, and after a drag of a few hundred pixels the close
#   button works at the new place and config.cfg holds that place.
# Usage: e2e_xwayland.sh <quorvale binary> <assets dir> [<dir for the screenshot>]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_xwayland

game=$(realpath "$1")
assets=$(realpath "$2")
if [ -n "${3:-}" ]; then mkdir -p "$3"; fi
outdir=${3:+$(realpath "$3")}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare weston Xwayland
  e2e_require_built "$game"
  e2e_make_work "$assets"
  printf '%s\r\n' 150 100 TRUE easy TRUE TRUE FALSE >"$work/config.cfg"
  e2e_rerun_in_xvfb 170 "$here/e2e_xwayland.sh" "$game" "$assets" "$outdir"
fi

# ---- inside the X server ----
e2e_enter_xvfb
E2E_FAIL_SHOT=${outdir:+$outdir/e2e_xwayland_failure.png}
e2e_start_weston

# What a player gets on a Wayland session without Qt's wayland plugin.
e2e_start_game env -u WAYLAND_DISPLAY DISPLAY="$xwayland_display" QT_QPA_PLATFORM=xcb "$game"
e2e_find_on_desktop
[ "$x0 $y0" = "150 100" ] || e2e_fail "the window opened at $x0,$y0, not at its saved 150,100"

for corner in "3 3" "396 3" "3 396" "396 396"; do
  read -r cx cy <<<"$corner"
  colour=$(e2e_pixel found.png $((x0 + cx)) $((y0 + cy)))
  e2e_desktop_green "$colour" || e2e_fail "the corner at $corner shows $colour, not the desktop"
done
e2e_desktop_green "$(e2e_pixel found.png $((x0 + 200)) $((y0 + 200)))" && e2e_fail "the centre shows the desktop"

# The desktop moves the window; the game hears nothing of it but its own
# pointer events.
e2e_drag $((x0 + 200)) $((y0 + 40)) $((x0 + 500)) $((y0 + 240))
e2e_find_on_desktop
[ "$x0 $y0" = "450 300" ] || e2e_fail "the drag left the window at $x0,$y0, not at 450,300"
if [ -n "$outdir" ]; then cp found.png "$outdir/e2e_xwayland.png" || true; fi

# A long way from the old rectangle, the close button must still take its click.
e2e_press_skin close
e2e_expect_exit 100 "the close button at the new place did not end the program"

expected=$'450\r\n300\r\nTRUE\r\neasy\r\nTRUE\r\nTRUE\r\nFALSE\r\n'
[ "$(cat config.cfg; echo .)" = "$expected." ] || e2e_fail "config.cfg holds: $(od -c config.cfg | head)"
echo "e2e_xwayland: passed"
