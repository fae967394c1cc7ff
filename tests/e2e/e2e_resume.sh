#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An unfinished game survives a kill, on the real binary under Xvfb:
#   config.cfg: easy, normal mode, no animations. The first run shows the
#   plain splash; N deals, and three clicks on groups make three moves, each
#   seen on the screen with the pointer resting off the board. Then the game
#   is killed with SIGKILL: no close, no chance to save anything more.
#   The second run's splash offers the game (it differs from the plain one);
#   N there asks first and Enter answers No, keeping the offer; C brings back the board and score pixel for pixel as they were before the
#   kill, and U takes back the third move: the picture after the second move.
#   Ctrl+Q then ends the program, which keeps the game (undo 3 of 4 entries).
# The splash offering the game goes to <artifacts dir>/resume_splash.png.
# Usage: e2e_resume.sh <quorvale binary> <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_resume

game=$(realpath "$1")
assets=$(realpath "$2")
mkdir -p "$3"
artifacts=$(realpath "$3")
E2E_FAIL_SHOT="$artifacts/resume_failure.png"

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  rm -f "$artifacts"/resume_*.png
  e2e_rerun_in_xvfb 150 "$here/e2e_resume.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
started=$SECONDS

xdotool mousemove 0 0
e2e_shot empty.png

e2e_start_game "$game"
e2e_main_window 300 110 "from config.cfg"
board=$(e2e_board_area)
window="400x400+$x0+$y0"
painted() { e2e_shot "$1" && [ "$(e2e_diff_pixels empty.png "$1" "$board")" -gt 1000 ]; }
e2e_wait_for 50 painted plain.png || e2e_fail "the window never painted"
e2e_wait_for 50 e2e_settled plain.png || e2e_fail "the splash never settled"
e2e_shot plain.png
[ ! -e game.sav ] || e2e_fail "a saved game before any was played"

keys() { xdotool key --delay 4 "$@"; }
# Two screenshots in a row alike: whatever the last input did is on the screen.
settled() { e2e_shot "$1" && sleep 0.15 && e2e_shot settled.png && e2e_same "$1" settled.png "$window"; }

# N deals; the pointer then rests in the wall column, so nothing is highlighted.
e2e_press_skin new
e2e_rest
e2e_wait_for 50 settled shown.png || e2e_fail "the new game never settled"
e2e_same plain.png shown.png "$board" && e2e_fail "the new game button dealt no board"

# Three moves: a click on each cell in turn until one changes the board.
moves=0
for x in $(seq 1 15); do
  for y in $(seq 10 -1 1); do
    [ "$moves" -lt 3 ] || break 2
    e2e_point_cell "$x" "$y" click 1
    e2e_rest
    e2e_wait_for 50 settled next.png || e2e_fail "the board never settled after a click"
    if ! e2e_same shown.png next.png "$board"; then
      moves=$((moves + 1))
      cp next.png "move$moves.png"
      cp next.png shown.png
    fi
  done
done
[ "$moves" = 3 ] || e2e_fail "only $moves moves were found on the board"
# The save is written off the window's thread: wait until it holds the third move.
e2e_wait_for 300 grep -qx 'undo 4 of 4' game.sav || e2e_fail "three moves left no saved game"

kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=""
xdotool mousemove 0 0

# The second run offers the game on its splash.
e2e_start_game "$game"
e2e_main_window 300 110 "from config.cfg"
e2e_wait_for 50 painted offer.png || e2e_fail "the second run never painted"
e2e_wait_for 50 e2e_settled offer.png || e2e_fail "the second run's splash never settled"
e2e_same plain.png offer.png "$board" && e2e_fail "the splash does not offer the saved game"
e2e_shot "$artifacts/resume_splash.png" "$window"

# N on the offer asks first; Enter answers No, and the game stays on offer.
keys n
e2e_wait_for 50 e2e_window "New game" || e2e_fail "N on the offer asked nothing"
question=$(e2e_window "New game")
e2e_wait_for 50 e2e_has_focus "$question" || e2e_fail "the question never took the keyboard"
keys Return
e2e_wait_for 50 e2e_window_gone "New game" || e2e_fail "Enter did not close the question"
offered() { e2e_shot still.png && e2e_same offer.png still.png "$board"; }
e2e_wait_for 50 offered || e2e_fail "after No the splash no longer offers the game"
grep -qx 'undo 4 of 4' game.sav || e2e_fail "after No the saved game changed: $(head -6 game.sav)"

# C: the board and the score exactly as before the kill.
keys c
back() { e2e_shot back.png && e2e_same move3.png back.png "$window"; }
e2e_wait_for 50 back ||
  e2e_fail "C did not bring back the game: $(e2e_diff_pixels move3.png back.png "$window") pixels differ"

# U: the third move taken back.
keys u
undone() { e2e_shot undone.png && e2e_same move2.png undone.png "$window"; }
e2e_wait_for 50 undone ||
  e2e_fail "U did not show the second move: $(e2e_diff_pixels move2.png undone.png "$window") pixels differ"

keys ctrl+q
e2e_expect_exit 100 "Ctrl+Q did not end the program"
grep -qx 'undo 3 of 4' game.sav || e2e_fail "the close did not keep the game: $(head -6 game.sav)"
echo "$E2E_TAG: passed in $((SECONDS - started)) s"
