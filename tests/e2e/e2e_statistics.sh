#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A finished game in the statistics, on the real binary under Xvfb:
#   config.cfg: easy, normal mode, no animations; records.dat: every points
#   text beyond any score, so the game's end opens no dialog.
#   N deals, and the keys play the game out (e2e_play_out) until the game
#   counts it finished in statistics.dat. S then opens "Statistics", whose table, copied with
#   Ctrl+C and read back from the X clipboard, shows 1 started and 1 finished
#   on the row "easy".
# A screenshot of the dialog goes to <artifacts dir>/statistics.png.
# Usage: e2e_statistics.sh <quorvale binary> <e2e_records helper> <e2e_clipboard helper>
#                          <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_statistics

game=$(realpath "$1")
records=$(realpath "$2")
clipboard=$(realpath "$3")
assets=$(realpath "$4")
mkdir -p "$5"
artifacts=$(realpath "$5")
E2E_FAIL_SHOT="$artifacts/statistics_failure.png"

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game" "$records" "$clipboard"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  "$records" fill "$work/records.dat" Nobody 99999
  rm -f "$work/statistics.dat" "$artifacts"/statistics*.png
  e2e_rerun_in_xvfb 150 "$here/e2e_statistics.sh" "$@"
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

[ ! -e statistics.dat ] || e2e_fail "statistics.dat was there before any game"
e2e_keys n
dealt() { e2e_shot dealt.png && [ "$(e2e_diff_pixels splash.png dealt.png "$board")" -gt 1000 ]; }
e2e_wait_for 30 dealt || e2e_fail "N did not deal a board"
e2e_keys Up
cursor_shown() { e2e_shot cursor.png && [ "$(e2e_diff_pixels dealt.png cursor.png "$board")" -gt 0 ]; }
e2e_wait_for 30 cursor_shown || e2e_fail "the first arrow key drew no cursor"

# The game's start is written at its first move; its end makes row "easy
# normal" (the file's second line) say 1 finished.
counted() { [ "$(awk 'NR == 2 { print $4 }' statistics.dat 2>/dev/null)" = 1 ]; }
e2e_play_out $((120 - (SECONDS - started))) counted
echo "$E2E_TAG: the game ended after $sweeps sweeps"

e2e_keys s
e2e_wait_for 50 e2e_window Statistics || e2e_fail "S did not open \"Statistics\""
dialog=$(e2e_window Statistics)
e2e_wait_for 50 e2e_has_focus "$dialog" || e2e_fail "\"Statistics\" never took the keyboard"
copied() { e2e_keys ctrl+c && "$clipboard" >table.txt && [ -s table.txt ]; }
e2e_wait_for 50 copied || e2e_fail "Ctrl+C put no table on the clipboard"
# The row "easy": started, finished, then the other figures.
row=$(grep -P '^easy\t' table.txt) || e2e_fail "no row \"easy\" in the table: $(cat table.txt)"
IFS=$'\t' read -r -a figures <<<"$row"
if [ "${figures[1]}" != 1 ] || [ "${figures[2]}" != 1 ]; then
  e2e_fail "the row \"easy\" does not show 1 started, 1 finished: $row"
fi
# Every other row is still empty.
others=$(grep -cP '^[^\t]+\t0\t0\t0\t' table.txt) || true
[ "$others" = 7 ] || e2e_fail "rows other than \"easy\" count games: $(cat table.txt)"

eval "$(xdotool getwindowgeometry --shell "$dialog")"
e2e_wait_for 50 e2e_settled dialog.png "${WIDTH}x${HEIGHT}+${X}+${Y}" ||
  e2e_fail "the dialog's picture never settled"
cp dialog.png "$artifacts/statistics.png"

e2e_keys Escape
e2e_wait_for 50 e2e_window_gone Statistics || e2e_fail "Escape did not close \"Statistics\""
e2e_wait_for 50 e2e_has_focus "$wid" || e2e_fail "the main window did not get the keyboard back"
e2e_keys ctrl+q
e2e_expect_exit 100 "Ctrl+Q did not end the program"
echo "$E2E_TAG: passed in $((SECONDS - started)) s: $row"
