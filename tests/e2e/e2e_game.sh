#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end run of the real binary under Xvfb, in a fresh working directory
# seeded from assets/ (no config.cfg):
#   the window opens at (277, 128); its corners show what lies behind; New game
#   deals; a click removes a group; a drag moves the window; the close button
#   ends the program, which leaves config.cfg with the seven lines and the new place.
# Usage: e2e_game.sh <quorvale binary> <assets dir> [<dir for the screenshot>]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"

game=$(realpath "$1")
assets=$(realpath "$2")
outdir=${3:+$(realpath "$3")}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game"
  e2e_make_work "$assets"
  rm -f "$work/config.cfg"
  e2e_rerun_in_xvfb 150 "$here/e2e_game.sh" "$game" "$assets" "$outdir"
fi

# ---- inside the X server ----
e2e_enter_xvfb

e2e_shot before.png   # the empty screen that lies behind the window

e2e_start_game "$game"
e2e_main_window 277 128

# The window is painted: its centre differs from the empty screen, its corner does not.
painted() {
  e2e_shot start.png &&
    [ "$(e2e_pixel start.png $((x0 + 200)) $((y0 + 200)))" != "$(e2e_pixel before.png $((x0 + 200)) $((y0 + 200)))" ]
}
e2e_wait_for 50 painted || e2e_fail "the window never painted"
e2e_wait_for 50 e2e_settled start.png || e2e_fail "the window's picture never settled"
[ "$(e2e_pixel start.png $((x0 + 2)) $((y0 + 2)))" = "$(e2e_pixel before.png $((x0 + 2)) $((y0 + 2)))" ] ||
  e2e_fail "the top left corner is not see-through: $(e2e_pixel start.png $((x0 + 2)) $((y0 + 2))) vs $(e2e_pixel before.png $((x0 + 2)) $((y0 + 2)))"
[ "$(e2e_pixel start.png $((x0 + 397)) $((y0 + 397)))" = "$(e2e_pixel before.png $((x0 + 397)) $((y0 + 397)))" ] ||
  e2e_fail "the bottom right corner is not see-through"

# True when the area $2 of the screen differs from that of image $1 in more
# than $3 pixels; the screenshot is left in $4.
differs() { e2e_shot "$4" && [ "$(e2e_diff_pixels "$1" "$4" "$2")" -gt "$3" ]; }
# True when the area $2 of the screen is that of image $1; the screenshot is left in $3.
same_as() { e2e_shot "$3" && e2e_same "$1" "$3" "$2"; }

# New game: the splash gives way to the board.
board=$(e2e_board_area)
e2e_press_skin new
e2e_wait_for 30 differs start.png "$board" 1000 dealt.png || e2e_fail "New game did not deal a board"
e2e_wait_for 30 e2e_settled dealt.png || e2e_fail "the dealt board never settled"

# A click on a group removes it. The deal is random, so try cells until one
# holds a group: hovering highlights it, the click must then change the board.
removed=0 tried=""
for cell in "3 10" "8 10" "13 10" "5 9" "10 9" "2 8" "7 7" "12 6" "4 5" "9 4" "14 3" "6 2"; do
  read -r column row <<<"$cell"
  e2e_point_cell "$column" "$row"
  # No highlight within a second: no group under the pointer, try the next cell.
  e2e_wait_for 10 differs dealt.png "$board" 50 hover.png || { tried="$tried ($cell: none)"; continue; }
  e2e_wait_for 10 e2e_settled hover.png || { tried="$tried ($cell: never settled)"; continue; }
  xdotool click 1
  # A removal animates for up to about 1.5 s; any change of the board shows it began.
  if e2e_wait_for 30 differs hover.png "$board" 100 clicked.png; then removed=1; break; fi
  tried="$tried ($cell: $(e2e_diff_pixels hover.png clicked.png "$board"))"
done
[ "$removed" = 1 ] || e2e_fail "no click removed a group; changed pixels per cell:$tried"
if [ -n "$outdir" ]; then cp clicked.png "$outdir/e2e_game.png" || true; fi
if [ -n "${E2E_REPORT_RSS:-}" ]; then grep VmRSS "/proc/$pid/status"; fi

# A pointer that leaves through a corner outside the circle sends no move to
# the window; the next timer tick (500 ms) still takes the highlight and the
# bonus down, leaving the bonus field as the bare skin it was at the start.
bonus="42x15+$((x0 + 180))+$((y0 + 80))"
shown=0
for cell in "1 10" "2 10" "4 10" "6 10" "9 10" "11 10" "14 10" "15 10" "3 9" "8 9" "12 9" "1 8" "6 8" "11 8" "15 8"; do
  read -r column row <<<"$cell"
  e2e_point_cell "$column" "$row"
  if e2e_wait_for 10 differs start.png "$bonus" 0 bonus.png; then shown=1; break; fi
done
[ "$shown" = 1 ] || e2e_fail "hovering no group showed a bonus"
# The timer ticks every 500 ms: two seconds are four chances.
e2e_point 3 3
e2e_wait_for 20 same_as start.png "$bonus" left.png ||
  e2e_fail "the bonus stayed after the pointer left through a corner: $(e2e_diff_pixels start.png left.png "$bonus") pixels"

# Dragging the upper part of the window moves it, step by step with the pointer.
e2e_point 200 40 mousedown 1
e2e_point 230 60
e2e_wait_for 50 e2e_window_at "$wid" 307 148 ||
  e2e_fail "the drag's first step did not move the window: $(xdotool getwindowgeometry "$wid")"
e2e_point 240 70 mouseup 1
e2e_wait_for 50 e2e_window_at "$wid" 317 158 ||
  e2e_fail "drag did not move the window: $(xdotool getwindowgeometry "$wid")"
x0=317 y0=158

# The close button ends the program, which writes config.cfg.
e2e_press_skin close
e2e_expect_exit 100 "the close button did not end the program"

[ -f config.cfg ] || e2e_fail "no config.cfg was written"
expected=$'317\r\n158\r\nTRUE\r\neasy\r\nTRUE\r\nTRUE\r\nTRUE\r\n'
[ "$(cat config.cfg; echo .)" = "$expected." ] || e2e_fail "config.cfg holds: $(od -c config.cfg | head)"
echo "e2e: passed"
