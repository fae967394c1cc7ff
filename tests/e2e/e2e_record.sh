#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game on the real binary under Xvfb, played to a new record:
#   config.cfg: easy, normal mode, no animations; records.dat: every points
#   text "-1000", so any final score (never below -150) is a record.
#   The Options and Records dialogs are opened from the skin and closed again;
#   New game deals; the board is read from screenshots (one pixel of each cell
#   against the box sprites) and the largest group is removed until none
#   is left; every board after a move must be the one the rules predict.
#   "New Record!" opens; a typed name and Return store it and show the records
#   dialog; closing it and then the game leaves records.dat with the name and
#   the score the moves add up to at place 1 of section 1.
# Dialog screenshots go to <artifacts dir>: options.png, records.png,
# enter.png, records_new.png, and gameover.png (the main window under "New Record!").
# Usage: e2e_record.sh <quorvale binary> <e2e_records helper> <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"

game=$(realpath "$1")
helper=$(realpath "$2")
assets=$(realpath "$3")
mkdir -p "$4"
artifacts=$(realpath "$4")
E2E_FAIL_SHOT="$artifacts/failure.png"

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game" "$helper"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  "$helper" fill "$work/records.dat" Nobody -1000
  rm -f "$artifacts"/*.png
  e2e_rerun_in_xvfb 130 "$here/e2e_record.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
started=$SECONDS

# Waits for the dialog captioned $1 and checks its fixed client size $2 (WxH).
dialog_up() {
  e2e_wait_for 50 e2e_window "$1" || e2e_fail "the \"$1\" dialog did not open"
  dialog=$(e2e_window "$1")
  local size
  size=$(xdotool getwindowgeometry "$dialog" | sed -n 's/.*Geometry: //p')
  [ "$size" = "$2" ] || e2e_fail "the \"$1\" dialog is $size, not $2"
  # Ready for the pointer and the keys: it has the keyboard, and its picture
  # has stopped changing.
  e2e_wait_for 50 e2e_has_focus "$dialog" || e2e_fail "the \"$1\" dialog never took the keyboard"
  rm -f dialog.png
  e2e_wait_for 50 dialog_settled || e2e_fail "the \"$1\" dialog's picture never settled"
}

dialog_settled() {
  local place
  place=$(xdotool getwindowgeometry --shell "$dialog" | sed -n 's/^\(WIDTH\|HEIGHT\|X\|Y\)=//p' | paste -sd ' ')
  read -r dx dy dw dh <<<"$place"
  e2e_settled dialog.png "${dw}x$dh+$dx+$dy"
}

shoot_dialog() {
  import -window "$dialog" "$artifacts/$1" || e2e_fail "no screenshot of the dialog for $1"
}

dialog_gone() {
  e2e_wait_for 50 e2e_window_gone "$1" || e2e_fail "the \"$1\" dialog did not close"
}

click_in() {  # window x y
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# ---- the board as the screen shows it --------------------------------------
# True when the box at column $1, row $2 shows its lit look.
cell_lit() {
  local h
  e2e_shot cell.png "1x1+$((x0 + 30 + 20 * $1 + sample_x))+$((y0 + 80 + 20 * $2 + sample_y))" || return 1
  h=$(e2e_pixel cell.png 0 0)
  [ -n "${lit[${h:0:6}]:-}" ]
}

# Cells are read column by column, rows 1..10 top to bottom within each: a
# string of 150 characters, "0".."5" a box of that colour, "." an empty cell,
# "?" anything else (the bonus tooltip, GAME OVER, a half-drawn frame).

# Where each cell is sampled: the centres of two looks share a white highlight,
# this pixel tells all twelve apart.
sample_x=3 sample_y=6
declare -A look lit
for k in 0 1 2 3 4 5; do
  # Normal look in the sheet's first column, selected look in its second.
  for sx in 0 20; do
    h=$(convert images/boxes.bmp -format "%[hex:u.p{$((sx + sample_x)),$((20 * k + sample_y))}]" info:)
    look[${h:0:6}]=$k
    if [ "$sx" = 20 ]; then lit[${h:0:6}]=$k; fi
  done
done
[ "${#look[@]}" = 12 ] || e2e_fail "the box sprites do not differ at ($sample_x, $sample_y)"

cell_format() {  # x0 y0: an info: format for the sample pixels of the 150 cells
  local fmt="" c r
  for c in $(seq 15); do
    for r in $(seq 10); do fmt+="%[hex:u.p{$(($1 + 30 + 20 * c + sample_x)),$(($2 + 80 + 20 * r + sample_y))}] "; done
  done
  echo "$fmt"
}
read -r -a skin <<<"$(convert images/skin.bmp -format "$(cell_format 0 0)" info:)"
for h in "${skin[@]}"; do
  [ -z "${look[${h:0:6}]:-}" ] || e2e_fail "the skin under the grid looks like a box ($h)"
done

read_board() {  # screenshot -> board string
  local px i h out=""
  read -r -a px <<<"$(convert "$1" -format "$screen_format" info:)"
  [ "${#px[@]}" = 150 ] || { echo "bad screenshot"; return; }
  for i in $(seq 0 149); do
    h=${px[i]:0:6}
    if [ "$h" = "${skin[i]:0:6}" ]; then out+=.
    elif [ -n "${look[$h]:-}" ]; then out+=${look[$h]}
    else out+='?'; fi
  done
  echo "$out"
}

# mode=group: "column row size" of the largest group (the first found of
# that size), or "none". mode=move with col, row: the board after removing
# the group there, boxes falling and empty columns closing to the left (the
# game's normal mode). mode=left: how many boxes are on the board.
# shellcheck disable=SC2016  # an awk program: its $ are awk's
board_awk='
function at(c, r) { return (c < 1 || c > 15 || r < 1 || r > 10) ? "." : g[c, r] }
function fill(c, r, colour,    n) {
  if (at(c, r) != colour || seen[c, r]) return 0
  seen[c, r] = 1; n = 1
  n += fill(c - 1, r, colour) + fill(c + 1, r, colour) + fill(c, r - 1, colour) + fill(c, r + 1, colour)
  return n
}
{
  for (c = 1; c <= 15; c++) for (r = 1; r <= 10; r++) g[c, r] = substr($0, (c - 1) * 10 + r, 1)
  if (mode == "left") { n = gsub(/[0-5]/, "&"); print n; exit }
  if (mode == "group") {
    best = "none"; size = 1
    for (c = 1; c <= 15; c++) for (r = 1; r <= 10; r++)
      if (g[c, r] ~ /[0-5]/ && !seen[c, r]) {
        n = fill(c, r, g[c, r])
        if (n > size) { size = n; best = c " " r " " n }
      }
    print best; exit
  }
  fill(col, row, g[col, row])
  out = ""
  for (c = 1; c <= 15; c++) {
    column = ""
    for (r = 1; r <= 10; r++) if (!seen[c, r] && g[c, r] != ".") column = column g[c, r]
    if (column == "") continue
    while (length(column) < 10) column = "." column
    out = out column
  }
  while (length(out) < 150) out = out ".........."
  print out
}'
board_group() { awk -v mode=group "$board_awk" <<<"$1"; }
board_move() { awk -v mode=move -v col="$2" -v row="$3" "$board_awk" <<<"$1"; }
board_left() { awk -v mode=left "$board_awk" <<<"$1"; }

# True when the screen shows the board $expected, or the game has ended;
# what it shows is left in $seen.
move_shown() {
  e2e_shot shot.png && seen=$(read_board shot.png) &&
    { [ "$seen" = "$expected" ] || [ -n "$(e2e_window 'New Record!')" ]; }
}

show_board() {  # board -> ten rows for a failure message
  local r c line
  for r in $(seq 10); do
    line=""
    for c in $(seq 15); do line+=${1:$(((c - 1) * 10 + r - 1)):1}; done
    echo "    $line"
  done
}

# ---- the run -----------------------------------------------------------------

e2e_start_game "$game"
e2e_main_window 300 110 "from config.cfg"
screen_format=$(cell_format "$x0" "$y0")

# Options, opened and cancelled before any game.
e2e_press_skin options
dialog_up Options 219x367
shoot_dialog options.png
click_in "$dialog" $((136 + 37)) $((336 + 12))  # Cancel
dialog_gone Options

# Records, opened and closed with its Ok button.
e2e_press_skin records
dialog_up Records 266x219
shoot_dialog records.png
click_in "$dialog" $((184 + 37)) $((184 + 12))  # BClose
dialog_gone Records

# New game: with the splash up no question is asked.
e2e_press_skin new
e2e_rest
board=""
full_board() { e2e_shot shot.png && board=$(read_board shot.png) && [[ "$board" =~ ^[0-5]{150}$ ]]; }
e2e_wait_for 30 full_board || e2e_fail "New game did not deal a full board:
$(show_board "$board")"

# Play: remove the largest group until none is left.
score=0 moves=0
while :; do
  read -r column row size <<<"$(board_group "$board")"
  [ "$column" = none ] && break
  expected=$(board_move "$board" "$column" "$row")
  # Clicked once the game shows the group lit under the pointer.
  e2e_point_cell "$column" "$row"
  e2e_wait_for 50 cell_lit "$column" "$row" || e2e_fail "the group at column $column, row $row did not light up"
  xdotool click 1
  e2e_rest
  score=$((score + (size - 2) * (size - 2)))
  moves=$((moves + 1))
  # The removal is drawn in one go (no animation); the tooltip of the next
  # group may cover cells until the pointer's rest is seen.
  seen=""
  e2e_wait_for 40 move_shown || true
  if [ "$seen" != "$expected" ] && [ -z "$(e2e_window 'New Record!')" ]; then
    e2e_fail "move $moves (column $column, row $row, $size boxes) left a board other than the rules give;
  before:
$(show_board "$board")
  expected:
$(show_board "$expected")
  on screen:
$(show_board "$seen")"
  fi
  board=$expected
  # Every move removes two boxes or more: a board of 150 ends within 75 moves,
  # however slowly the machine runs.
  [ "$moves" -le 75 ] || e2e_fail "the game is still running after $moves moves"
done
left=$(board_left "$board")
if [ "$left" = 0 ]; then score=$((score + 1000)); else score=$((score - left)); fi
echo "e2e: $moves moves, $left boxes left, final score $score"

# The end of the game: GAME OVER on the board, then the new-record dialog.
dialog_up 'New Record!' 272x137
# As the player sees it: the dialog over the finished board.
e2e_shot "$artifacts/gameover.png" "400x400+$x0+$y0"
shoot_dialog enter.png
# The name field has the focus with the last name selected: typing replaces it.
xdotool type --delay 30 Tester
xdotool key Return
dialog_gone 'New Record!'

# Return stored the name and opened the records dialog on the new table.
dialog_up Records 266x219
shoot_dialog records_new.png
xdotool key Escape
dialog_gone Records

# The close button ends the program.
e2e_press_skin close
e2e_expect_exit 100 "the close button did not end the program"

mapfile -t first < <("$helper" show records.dat 1 1)
mapfile -t second < <("$helper" show records.dat 1 2)
mapfile -t tenth < <("$helper" show records.dat 1 10)
mapfile -t other < <("$helper" show records.dat 2 1)
[ "${first[0]:-}" = Tester ] || e2e_fail "place 1 of section 1 holds the name \"${first[0]:-}\", not Tester"
[ "${first[1]:-}" = "$score" ] || e2e_fail "place 1 of section 1 holds the points \"${first[1]:-}\", not $score"
[ "${second[*]:-}" = "Nobody -1000" ] || e2e_fail "the old first entry did not move to place 2: ${second[*]:-}"
[ "${tenth[*]:-}" = "Nobody -1000" ] || e2e_fail "place 10 of section 1 holds ${tenth[*]:-}"
[ "${other[*]:-}" = "Nobody -1000" ] || e2e_fail "section 2 changed: ${other[*]:-}"
echo "e2e: passed in $((SECONDS - started)) s"
