#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Today's board and a result code on the real binary under Xvfb:
#   config.cfg: easy, normal mode, no animations; records.dat: every points
#   text beyond any score, so the game's end opens no dialog. The game's
#   clock is fixed at 2026-12-15 through QUORVALE_TEST_TODAY (read only by a
#   build with the tests).
#   D deals that date's board: the Board number dialog (Ctrl+G), its number
#   copied with Ctrl+C and read back from the X clipboard, shows the number
#   e2e_board --daily gives for the date. The keys play the game out until
#   daily.dat counts the day. Ctrl+C copies the result line
#   ("Quorvale 2026-12-15 easy <score> ... QV1-..."). N deals a fresh game;
#   Ctrl+V, after the new-game question, plays the code again: the board
#   changes move after move with no key pressed, Escape shows the end at
#   once, the board is the day's, and the line copied then has the same score
#   and the same code.
#   Neither daily.dat nor statistics.dat counts the game played again.
# A screenshot of the replayed game's end goes to <artifacts dir>/daily_replayed.png.
# Usage: e2e_daily.sh <quorvale binary> <e2e_records helper> <e2e_clipboard helper>
#                     <e2e_board helper> <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_daily

game=$(realpath "$1")
records=$(realpath "$2")
clipboard=$(realpath "$3")
board_helper=$(realpath "$4")
assets=$(realpath "$5")
mkdir -p "$6"
artifacts=$(realpath "$6")
E2E_FAIL_SHOT="$artifacts/daily_failure.png"
day=2026-12-15

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game" "$records" "$clipboard" "$board_helper"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  "$records" fill "$work/records.dat" Nobody 99999
  rm -f "$artifacts"/daily*.png
  e2e_rerun_in_xvfb 170 "$here/e2e_daily.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
started=$SECONDS
export QUORVALE_TEST_TODAY=$day
expected=$("$board_helper" --daily "$day" easy normal)

# The pointer rests in the screen's corner, far from the window, the whole run.
xdotool mousemove 0 0
e2e_shot empty.png

e2e_start_game "$game"
e2e_main_window 300 110 "from config.cfg"
board=$(e2e_board_area)
painted() { e2e_shot splash.png && [ "$(e2e_diff_pixels empty.png splash.png "$board")" -gt 1000 ]; }
e2e_wait_for 50 painted || e2e_fail "the window never painted"
e2e_wait_for 50 e2e_settled splash.png || e2e_fail "the window's picture never settled"

# ---- D: the date's board ----
e2e_keys d
dealt() { e2e_shot dealt.png && [ "$(e2e_diff_pixels splash.png dealt.png "$board")" -gt 1000 ]; }
e2e_wait_for 30 dealt || e2e_fail "D did not deal a board"
e2e_keys ctrl+g
e2e_wait_for 50 e2e_window "Board number" || e2e_fail "Ctrl+G did not open \"Board number\""
dialog=$(e2e_window "Board number")
e2e_wait_for 50 e2e_has_focus "$dialog" || e2e_fail "\"Board number\" never took the keyboard"
number_copied() { e2e_keys ctrl+c && [ "$("$clipboard")" = "$expected" ]; }
e2e_wait_for 50 number_copied ||
  e2e_fail "D dealt board $("$clipboard" || true), not $day's board $expected"
e2e_keys Escape
e2e_wait_for 50 e2e_window_gone "Board number" || e2e_fail "Escape did not close \"Board number\""
e2e_wait_for 50 e2e_has_focus "$wid" || e2e_fail "the main window did not get the keyboard back"

# ---- the game played out: daily.dat counts the day ----
e2e_keys Up
cursor_shown() { e2e_shot cursor.png && [ "$(e2e_diff_pixels dealt.png cursor.png "$board")" -gt 0 ]; }
e2e_wait_for 30 cursor_shown || e2e_fail "the first arrow key drew no cursor"
# Row "easy normal" (the file's second line): days played 1, last day the date.
counted() { [ "$(awk 'NR == 2 { print $3, $6 }' daily.dat 2>/dev/null)" = "1 $day" ]; }
e2e_play_out $((110 - (SECONDS - started))) counted
echo "$E2E_TAG: the game ended after $sweeps sweeps"

# ---- its result line ----
line_copied() { e2e_keys ctrl+c && "$clipboard" >line.txt && grep -q ' QV1-' line.txt; }
e2e_wait_for 50 line_copied || e2e_fail "Ctrl+C put no result line on the clipboard: $(cat line.txt 2>/dev/null)"
line=$(cat line.txt)
[[ $line == "Quorvale $day easy "* ]] || e2e_fail "the line does not name the day's board: $line"
read -r -a words <<<"$line"
score=${words[3]} code=${words[-1]}
echo "$E2E_TAG: copied $line"

# ---- a fresh game, and the code pasted into it ----
e2e_keys n
e2e_wait_for 50 e2e_settled fresh.png "$board" || e2e_fail "the fresh game's picture never settled"
statistics_fresh=$(cat statistics.dat)
e2e_keys ctrl+v
e2e_wait_for 50 e2e_window "New game" || e2e_fail "Ctrl+V over a running game asked nothing"
e2e_wait_for 50 e2e_has_focus "$(e2e_window "New game")" || e2e_fail "the question never took the keyboard"
e2e_keys Return
e2e_wait_for 50 e2e_window_gone "New game" || e2e_fail "Return did not answer the question"
# The fresh game given up is counted, as any game given up is: once the
# question has gone, its start (the first figure of its row) is counted, and
# nothing else. The game played again is counted nowhere.
given_up=$(awk '$1 == "easy" && $2 == "normal" { $3 += 1 } { print }' <<<"$statistics_fresh")
given_up_counted() { [ "$(cat statistics.dat)" = "$given_up" ]; }
e2e_wait_for 50 given_up_counted ||
  e2e_fail "the fresh game given up was not counted once: $(cat statistics.dat)"
days_before=$(cat daily.dat)
statistics_before=$(cat statistics.dat)
# Move after move with no key pressed: the board keeps changing.
e2e_shot replay0.png "$board"
changes=0
replay_moved() {
  e2e_shot replay1.png "$board" && ! e2e_same replay0.png replay1.png && mv -f replay1.png replay0.png
}
for _ in 1 2 3; do
  e2e_wait_for 100 replay_moved || e2e_fail "the replay stopped after $changes changes of the board"
  changes=$((changes + 1))
done
e2e_keys Escape
e2e_wait_for 50 e2e_settled replayed.png "$board" || e2e_fail "the replay's end never settled"
# The game played again is on the day's board: the dialog's number, copied,
# also takes the first line off the clipboard.
e2e_keys ctrl+g
e2e_wait_for 50 e2e_window "Board number" || e2e_fail "Ctrl+G did not open \"Board number\""
e2e_wait_for 50 e2e_has_focus "$(e2e_window "Board number")" || e2e_fail "\"Board number\" never took the keyboard"
e2e_wait_for 50 number_copied || e2e_fail "the code was played on board $("$clipboard" || true), not $expected"
e2e_keys Escape
e2e_wait_for 50 e2e_window_gone "Board number" || e2e_fail "Escape did not close \"Board number\""
e2e_wait_for 50 e2e_has_focus "$wid" || e2e_fail "the main window did not get the keyboard back"
# Par may have come in meanwhile; the score and the code are what must match.
replayed_copied() { e2e_keys ctrl+c && "$clipboard" >replayed.txt && grep -q ' QV1-' replayed.txt; }
e2e_wait_for 50 replayed_copied || e2e_fail "Ctrl+C after the replay put no result line on the clipboard"
replayed=$(cat replayed.txt)
read -r -a again <<<"$replayed"
[ "${again[3]}" = "$score" ] || e2e_fail "the code played again to ${again[3]}, not $score: $replayed"
[ "${again[-1]}" = "$code" ] || e2e_fail "the game played again has another code: $replayed"
[ "$(cat daily.dat)" = "$days_before" ] || e2e_fail "daily.dat counted the game played again"
[ "$(cat statistics.dat)" = "$statistics_before" ] || e2e_fail "statistics.dat counted the game played again"
e2e_shot "$artifacts/daily_replayed.png" "400x400+$x0+$y0"

e2e_keys ctrl+q
e2e_expect_exit 100 "Ctrl+Q did not end the program"
echo "$E2E_TAG: passed in $((SECONDS - started)) s: board $expected, $score points, $changes moves watched"
