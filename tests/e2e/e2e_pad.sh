#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game on the real binary under Xvfb, played from a gamepad alone: a
# controller of SDL's own that the test build attaches when QUORVALE_TEST_PAD
# names a pipe, each line written to it a button tapped (see PipedPad in
# ui/main.cpp).
#   config.cfg: easy, normal mode, no animations; records.dat: every points
#   text "-1000", so the game's end always opens "New Record!".
#   The pointer stays outside the window, no key is pressed.
#   Start deals; the left stick brings the cursor up; sweeps of the d-pad and
#   A over the board, row by row from the bottom, play until the game is
#   over. A takes the name "New Record!" offers, B closes the records, and
#   the left trigger with Back ends the program, which writes config.cfg.
# A screenshot of the finished game goes to <artifacts dir>/pad_gameover.png.
# Usage: e2e_pad.sh <quorvale binary> <e2e_records helper> <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_pad

game=$(realpath "$1")
helper=$(realpath "$2")
assets=$(realpath "$3")
mkdir -p "$4"
artifacts=$(realpath "$4")
E2E_FAIL_SHOT="$artifacts/pad_failure.png"

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game" "$helper"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  "$helper" fill "$work/records.dat" Nobody -1000
  rm -f "$artifacts"/pad_*.png
  e2e_rerun_in_xvfb 140 "$here/e2e_pad.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
started=$SECONDS

xdotool mousemove 0 0
e2e_shot empty.png

# The pipe lives in the test's own folder.
mkfifo pad.pipe
QUORVALE_TEST_PAD="$PWD/pad.pipe" e2e_start_game "$game"
e2e_main_window 300 110 "from config.cfg"
board=$(e2e_board_area)
painted() { e2e_shot splash.png && [ "$(e2e_diff_pixels empty.png splash.png "$board")" -gt 1000 ]; }
e2e_wait_for 50 painted || e2e_fail "the window never painted"
e2e_wait_for 50 e2e_settled splash.png || e2e_fail "the window's picture never settled"

# Written with the game holding the pipe open, so a write never waits for it.
pad() { printf '%s\n' "$@" >pad.pipe; }
ended() { [ -n "$(e2e_window 'New Record!' 2>/dev/null)" ]; }

# Start: a game from the splash, without a question. The pads open only once
# the window is shown, so the first taps are sent until one deals.
dealt() { e2e_shot dealt.png && [ "$(e2e_diff_pixels splash.png dealt.png "$board")" -gt 1000 ]; }
for _ in $(seq 20); do
  pad start
  e2e_wait_for 10 dealt && break
done
dealt || e2e_fail "Start did not deal a board"

# The stick pushed left shows the cursor on the bottom-left box.
pad "stick -30000 0" "stick 0 0"
cursor_shown() { e2e_shot cursor.png && [ "$(e2e_diff_pixels dealt.png cursor.png "$board")" -gt 0 ]; }
e2e_wait_for 30 cursor_shown || e2e_fail "the stick drew no cursor"

# Forty sweeps at most, each only while the game runs.
sweeps=()
for _ in $(seq 40); do
  for row in $(seq 10 -1 1); do
    if [ $((row % 2)) = 0 ]; then dir=dpad_right; else dir=dpad_left; fi
    for _ in $(seq 14); do sweeps+=("play a" "play $dir"); done
    sweeps+=("play a")
    [ "$row" = 1 ] || sweeps+=("play dpad_up")
  done
  for _ in $(seq 9); do sweeps+=("play dpad_down"); done
done
pad "${sweeps[@]}"
e2e_wait_for $((10 * (110 - (SECONDS - started)))) ended || e2e_fail "the game is not over after forty sweeps"
echo "$E2E_TAG: the game ended, $((SECONDS - started)) s in"

e2e_wait_for 50 e2e_has_focus "$(e2e_window 'New Record!')" || e2e_fail "\"New Record!\" never took the keyboard"
e2e_wait_for 50 e2e_settled gameover.png "400x400+$x0+$y0" || e2e_fail "the finished game's picture never settled"
cp gameover.png "$artifacts/pad_gameover.png"
# A takes the name on offer.
pad a
e2e_wait_for 50 e2e_window_gone 'New Record!' || e2e_fail "A did not close \"New Record!\""
e2e_wait_for 50 e2e_window Records || e2e_fail "the records did not open after the new record"
pad b
e2e_wait_for 50 e2e_window_gone Records || e2e_fail "B did not close the records"
pad lt+back
e2e_expect_exit 100 "the left trigger with Back did not end the program"

mapfile -t first < <("$helper" show records.dat 1 1)
[ "${first[0]:-}" = Anonymous ] || e2e_fail "place 1 of section 1 holds the name \"${first[0]:-}\", not the one offered"
if ! [[ "${first[1]:-}" =~ ^-?[0-9]+$ ]] || [ "${first[1]}" -lt -150 ]; then
  e2e_fail "place 1 of section 1 holds the points \"${first[1]:-}\""
fi
[ "$(head -c 3 config.cfg)" = 300 ] || e2e_fail "the close did not write config.cfg: $(od -c config.cfg | head -3)"
echo "$E2E_TAG: passed in $((SECONDS - started)) s, final score ${first[1]}"
