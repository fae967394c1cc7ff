#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary on X11 with a window manager (openbox on Xvfb):
#   a place saved on a larger screen (3000, 2000) opens the window whole on
#   this one, at the nearest such place; and the new-game question answered
#   Yes over a running game leaves "0" in the SCORE field, with nothing of the
#   old score, also after the next pointer move.
# Usage: e2e_openbox.sh <quorvale binary> <assets dir> [<dir for the screenshot>]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_openbox

game=$(realpath "$1")
assets=$(realpath "$2")
if [ -n "${3:-}" ]; then mkdir -p "$3"; fi
outdir=${3:+$(realpath "$3")}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool xprop import convert compare openbox
  e2e_require_built "$game"
  e2e_make_work "$assets"
  # No animations: a removal is drawn at once.
  printf '%s\r\n' 3000 2000 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  e2e_rerun_in_xvfb 170 "$here/e2e_openbox.sh" "$game" "$assets" "$outdir"
fi

# ---- inside the X server ----
e2e_enter_xvfb
E2E_FAIL_SHOT=${outdir:+$outdir/e2e_openbox_failure.png}
e2e_shot before.png
e2e_start_openbox
e2e_start_game "$game"

# 1024 x 768 less the 400 x 400 window: the nearest place that shows it whole.
e2e_main_window 624 368 "(the nearest place that shows the whole window)"
painted() {
  e2e_shot start.png &&
    [ "$(e2e_pixel start.png $((x0 + 200)) $((y0 + 200)))" != "$(e2e_pixel before.png $((x0 + 200)) $((y0 + 200)))" ]
}
e2e_wait_for 100 painted || e2e_fail "the window never painted"

board=$(e2e_board_area)
score="42x15+$((x0 + 90))+$((y0 + 80))"
bonus="42x15+$((x0 + 180))+$((y0 + 80))"
# The skin button $1 as a WxH+X+Y screen geometry.
button_area() {
  local xy x y
  xy=$(e2e_skin_button "$1")
  read -r x y <<<"$xy"
  echo "32x42+$((x0 + x - 16))+$((y0 + y - 21))"
}
# True when the area $2 of the screen differs from the same area of image $1.
changed() { e2e_shot now.png && [ "$(e2e_diff_pixels "$1" now.png "$2")" -gt 0 ]; }
unchanged() { e2e_shot now.png && e2e_same "$1" now.png "$2"; }
# Moves the pointer onto the skin button $1 and waits for its lit look, which
# also says that every pointer move before it has been handled.
light_button() {
  local xy x y
  e2e_rest
  e2e_wait_for 50 unchanged start.png "$(button_area "$1")" || e2e_fail "the $1 button stays lit"
  xy=$(e2e_skin_button "$1")
  read -r x y <<<"$xy"
  e2e_point "$x" "$y"
  e2e_wait_for 50 changed start.png "$(button_area "$1")" || e2e_fail "the $1 button did not light up"
}

# The first game starts without a question; its score field shows "0".
light_button new
xdotool click 1
e2e_wait_for 50 changed start.png "$board" || e2e_fail "New game did not deal a board"
e2e_rest
e2e_wait_for 50 unchanged start.png "$bonus" || e2e_fail "the bonus field is not empty at rest"
e2e_shot zero.png

# Points: hover until a group of three or more shows a bonus, then take it.
scored=0
for row in 10 9 8 7 6 5 4 3; do
  for column in 1 3 5 7 9 11 13 15; do
    e2e_point_cell "$column" "$row"
    e2e_wait_for 10 changed zero.png "$bonus" || continue
    xdotool click 1
    e2e_wait_for 50 changed zero.png "$score" || e2e_fail "taking a group scored nothing"
    scored=1
    break 2
  done
done
[ "$scored" = 1 ] || e2e_fail "no group of three or more found on the board"
e2e_rest
e2e_wait_for 50 unchanged zero.png "$bonus" || e2e_fail "the bonus stayed after the pointer left the board"
e2e_shot scored.png

# The tooltip last stood over the score field (pointer over the top row of
# the first columns); the New game button is pressed from there.
e2e_point_cell 2 1
light_button new
xdotool click 1
e2e_wait_for 100 e2e_window "New game" || e2e_fail "the new-game question did not open"
question=$(e2e_window "New game")
e2e_wait_for 50 e2e_has_focus "$question" ||
  e2e_fail "the question never took the keyboard"
xdotool key Return   # Yes, the default button
e2e_wait_for 100 e2e_window_gone "New game" || e2e_fail "the question did not close"

e2e_wait_for 50 unchanged zero.png "$score" ||
  e2e_fail "the SCORE field does not show 0 on the new board: $(e2e_diff_pixels zero.png now.png "$score") pixels differ"
# The next pointer move takes the tooltip down: it must put back the "0".
light_button undo
e2e_shot moved.png
if [ -n "$outdir" ]; then cp moved.png "$outdir/e2e_openbox.png" || true; fi
e2e_same zero.png moved.png "$score" ||
  e2e_fail "after the next pointer move the SCORE field differs from 0 in $(e2e_diff_pixels zero.png moved.png "$score") pixels"

e2e_press_skin close
e2e_expect_exit 100 "the close button did not end the program"
echo "e2e_openbox: passed"
