#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game on the real binary under Xvfb, played from the keyboard alone:
#   config.cfg: easy, normal mode, no animations; records.dat: every points
#   text "-1000", so the game's end always opens "New Record!".
#   The pointer stays outside the window from before the start, so every key
#   reaches the game only because the window took the keyboard focus.
#   N deals; the arrow keys walk the cell cursor over the board, row by row
#   from the bottom, and Space takes the group under it wherever there is one,
#   sweep after sweep, until the game is over. The name typed into
#   "New Record!" lands in records.dat, and Ctrl+Q ends the program, which
#   writes config.cfg as the close button does.
# A screenshot of the finished game goes to <artifacts dir>/keys_gameover.png.
# Usage: e2e_keys.sh <quorvale binary> <e2e_records helper> <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_keys

game=$(realpath "$1")
helper=$(realpath "$2")
assets=$(realpath "$3")
mkdir -p "$4"
artifacts=$(realpath "$4")
E2E_FAIL_SHOT="$artifacts/keys_failure.png"

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game" "$helper"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  "$helper" fill "$work/records.dat" Nobody -1000
  rm -f "$artifacts"/keys_*.png
  e2e_rerun_in_xvfb 140 "$here/e2e_keys.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
started=$SECONDS

# The pointer rests in the screen's corner, far from the window, the whole run.
xdotool mousemove 0 0
e2e_shot empty.png

e2e_start_game "$game"
e2e_main_window 300 110 "from config.cfg"
board=$(e2e_board_area)
painted() { e2e_shot splash.png && [ "$(e2e_diff_pixels empty.png splash.png "$board")" -gt 1000 ]; }
e2e_wait_for 50 painted || e2e_fail "the window never painted"
e2e_wait_for 50 e2e_settled splash.png || e2e_fail "the window's picture never settled"

keys() { e2e_keys "$@"; }
ended() { [ -n "$(e2e_window 'New Record!' 2>/dev/null)" ]; }

# N: a game from the splash, without a question.
keys n
dealt() { e2e_shot dealt.png && [ "$(e2e_diff_pixels splash.png dealt.png "$board")" -gt 1000 ]; }
e2e_wait_for 30 dealt || e2e_fail "N did not deal a board"

# The first arrow shows the cursor on the bottom-left box without moving it.
keys Up
cursor_shown() { e2e_shot cursor.png && [ "$(e2e_diff_pixels dealt.png cursor.png "$board")" -gt 0 ]; }
e2e_wait_for 30 cursor_shown || e2e_fail "the first arrow key drew no cursor"

e2e_play_out $((110 - (SECONDS - started))) ended
echo "$E2E_TAG: the game ended after $sweeps sweeps"

e2e_wait_for 50 ended || e2e_fail "\"New Record!\" did not open at the end of the game"
e2e_wait_for 50 e2e_has_focus "$(e2e_window 'New Record!')" || e2e_fail "\"New Record!\" never took the keyboard"
e2e_wait_for 50 e2e_settled gameover.png "400x400+$x0+$y0" || e2e_fail "the finished game's picture never settled"
cp gameover.png "$artifacts/keys_gameover.png"
# Keys of the last sweep may have reached the name field: replace it whole.
keys ctrl+a
xdotool type --delay 30 Keys
keys Return
e2e_wait_for 50 e2e_window_gone 'New Record!' || e2e_fail "\"New Record!\" did not close"

# Return stored the name and shows the records; Escape closes them and the
# main window has the keys again.
e2e_wait_for 50 e2e_window Records || e2e_fail "the records did not open after the new record"
e2e_wait_for 50 e2e_has_focus "$(e2e_window Records)" || e2e_fail "the records never took the keyboard"
keys Escape
e2e_wait_for 50 e2e_window_gone Records || e2e_fail "Escape did not close the records"
e2e_wait_for 50 e2e_has_focus "$wid" || e2e_fail "the main window did not get the keyboard back"
keys ctrl+q
e2e_expect_exit 100 "Ctrl+Q did not end the program"

mapfile -t first < <("$helper" show records.dat 1 1)
[ "${first[0]:-}" = Keys ] || e2e_fail "place 1 of section 1 holds the name \"${first[0]:-}\", not Keys"
if ! [[ "${first[1]:-}" =~ ^-?[0-9]+$ ]] || [ "${first[1]}" -lt -150 ]; then
  e2e_fail "place 1 of section 1 holds the points \"${first[1]:-}\""
fi
[ "$(head -c 3 config.cfg)" = 300 ] || e2e_fail "Ctrl+Q did not write config.cfg: $(od -c config.cfg | head -3)"
echo "$E2E_TAG: passed in $((SECONDS - started)) s, final score ${first[1]}"
