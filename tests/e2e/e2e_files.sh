#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's files on the real binary under Xvfb, one case per run:
#   first_kill  a fresh folder: config.cfg holds the seven default lines at
#               once; N and three moves, then SIGKILL; the next start offers
#               the game (nothing set aside), C continues it, Ctrl+Q keeps it.
#   two_copies  a second copy on the same folder says so, shows no board,
#               touches no file and ends; the first plays on and keeps its game.
#   full_disk   the folder on a small tmpfs of its own (a private mount
#               namespace; skipped where that is not allowed), filled up: a
#               move brings a message, play goes on, and once there is room the
#               next move keeps the game.
#   hostile     config.cfg and records.dat sparse files of 1 GiB, statistics.dat
#               a named pipe, game.sav a forged save: the window within seconds,
#               under 300 MiB, and the forged save set aside, not offered.
# Usage: e2e_files.sh <case> <quorvale binary> <assets dir> <forged save>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
case_name=$1
E2E_TAG=e2e_files_$case_name
game=$(realpath "$2")
assets=$(realpath "$3")
forged=$(realpath "$4")
skip=77  # ctest's SKIP_RETURN_CODE

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game"
  if [ "$case_name" = full_disk ] && [ "${E2E_NAMESPACE:-}" != 1 ]; then
    if ! unshare -m --propagation private true 2>/dev/null; then
      echo "$E2E_TAG: SKIPPED: no private mount namespace here (unshare -m is not allowed)"
      exit "$skip"
    fi
    E2E_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
  fi
  e2e_make_work "$assets"
  # The player's folder is a folder of its own inside the work folder, which
  # keeps the screenshots: on a full disk they must still be written.
  mkdir "$work/player"
  if [ "$case_name" = full_disk ]; then
    # Room for the game's own files and a little more, which a filler then takes.
    kib=$(($(du -sk "$assets" | cut -f1) + 512))
    mount -t tmpfs -o "size=${kib}k" tmpfs "$work/player" ||
      { echo "$E2E_TAG: SKIPPED: cannot mount a tmpfs here"; exit "$skip"; }
    # shellcheck disable=SC2064  # the path is fixed now
    trap "umount $(printf '%q' "$work/player"); rm -rf -- $(printf '%q' "$work")" EXIT
  fi
  cp -r -- "$assets/." "$work/player/"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >"$work/player/config.cfg"
  case $case_name in
    first_kill) rm -- "$work/player/config.cfg" ;;
    hostile)
      rm -- "$work/player/config.cfg" "$work/player/records.dat"
      truncate -s 1G "$work/player/config.cfg" "$work/player/records.dat"
      mkfifo "$work/player/statistics.dat"
      cp -- "$forged" "$work/player/game.sav"
      ;;
  esac
  e2e_rerun_in_xvfb 170 "$here/e2e_files.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
started=$SECONDS
xdotool mousemove 0 0
e2e_shot empty.png

# The game runs in the player's folder; the screenshots stay outside it.
P=player
run_game() { e2e_start_game bash -c 'cd player && exec "$0"' "$game"; }

# The windows captioned Quorvale: the game's, and any message of its own.
quorvale_windows() { xdotool search --onlyvisible --name '^Quorvale$' 2>/dev/null | wc -l; }
message_up() { [ "$(quorvale_windows)" -ge 2 ]; }
board=
painted() { e2e_shot "$1" && [ "$(e2e_diff_pixels empty.png "$1" "$board")" -gt 1000 ]; }
open_window() {
  e2e_main_window "$1" "$2" "$3"
  board=$(e2e_board_area)
  e2e_wait_for 100 painted shown.png || e2e_fail "the window never painted"
  e2e_wait_for 50 e2e_settled shown.png || e2e_fail "the splash never settled"
}
# The 150 cells as the screen shows them, a line each, row by row from the
# top: the cell's average colour, or "-" for an empty one (the well's dark
# blue). A box's picture is the same wherever it stands, so equal colours are
# equal boxes; a lit (selected) group is lit all over.
cells() {
  e2e_shot cells.png "$board" || return 1
  convert cells.png -scale '15x10!' -depth 8 txt:- | awk 'NR > 1 {
    v = $2; gsub(/[()]/, "", v); split(v, c, ",")
    m = c[1]; if (c[2] > m) m = c[2]; if (c[3] > m) m = c[3]
    print (m > 100 ? $3 : "-") }'
}
empties() { grep -c -- '^-$' || true; }
# Of the cells on stdin, the first (by columns from the left, each from the
# bottom up) with a neighbour of its colour to the right or above: a group,
# which a click surely takes. Prints "column row"; fails when there is none.
group_of() {
  awk '{ c[NR - 1] = $1 } END {
    for (x = 0; x < 15; ++x)
      for (y = 9; y >= 0; --y) {
        i = y * 15 + x
        if (c[i] == "-") continue
        if ((x < 14 && c[i + 1] == c[i]) || (y > 0 && c[i - 15] == c[i])) { print x + 1, y + 1; exit 0 }
      }
    exit 1 }'
}
# Clicks a group the screen shows, with no message over the board; the
# board's cells as they were before are left in taken.txt.
moves=0
take_group() {
  local cell
  ! message_up || e2e_fail "a message is over the board"
  e2e_rest
  cells >taken.txt || e2e_fail "no picture of the board"
  cell=$(group_of <taken.txt) || e2e_fail "no group left on the board after $moves moves"
  # shellcheck disable=SC2086  # "column row" are two arguments
  e2e_point_cell $cell click 1
  e2e_rest
  moves=$((moves + 1))
}
# A click took boxes: the board shows more empty cells than before it.
took_boxes() { [ "$(cells | empties)" -gt "$(empties <taken.txt)" ]; }
# $1 moves, each a click on a group; each is waited for: its boxes gone from
# the screen and, while saves can be made ($saving is 1), the game saved with
# it, which is also after its last animation step.
saving=1
play() {
  for _ in $(seq "$1"); do
    take_group
    e2e_wait_for 100 took_boxes || e2e_fail "move $moves took no boxes"
    [ "$saving" = 0 ] || e2e_wait_for 300 saved_undo $((moves + 1)) ||
      e2e_fail "move $moves was not saved: $(head -6 $P/game.sav 2>&1)"
  done
}
# A deal on the board: no empty cell, and no more than six colours (the
# splash, or the picture before it, has far more).
dealt() { cells >dealt.txt && [ "$(empties <dealt.txt)" = 0 ] && [ "$(sort -u dealt.txt | wc -l)" -le 6 ]; }
new_game() {
  e2e_press_skin new
  e2e_rest
  e2e_wait_for 100 dealt || e2e_fail "the new game dealt no board"
}
saved_undo() { grep -qx "undo $1 of $1" $P/game.sav 2>/dev/null; }
# Answers the message in window $1 with Return, once it has the keyboard.
answer() {
  xdotool windowfocus "$1" 2>/dev/null || true
  e2e_wait_for 50 e2e_has_focus "$1" || e2e_fail "the message never took the keyboard"
  xdotool key Return
}
# The message over the game: a window captioned Quorvale other than the game's.
message_window() { xdotool search --onlyvisible --name '^Quorvale$' 2>/dev/null | grep -vx "$wid" | head -1; }

case $case_name in
  first_kill)
    run_game
    open_window 277 128 "the default place"
    cp shown.png plain.png
    [ "$(cat $P/config.cfg)" = "$(printf '%s\r\n' 277 128 TRUE easy TRUE TRUE TRUE)" ] ||
      e2e_fail "the first start did not write the defaults: $(od -c $P/config.cfg | head -3)"
    new_game
    play 3
    e2e_wait_for 300 saved_undo 4 || e2e_fail "three moves left no saved game"
    kill -9 "$pid"; wait "$pid" 2>/dev/null || true; pid=""
    xdotool mousemove 0 0
    run_game
    open_window 277 128 "config.cfg"
    e2e_same plain.png shown.png "$board" && e2e_fail "the splash does not offer the saved game"
    ! ls $P/*.bad* >/dev/null 2>&1 || e2e_fail "something was set aside: $(ls $P/*.bad*)"
    e2e_keys c
    continued() { [ "$(cells | empties)" -gt 0 ]; }  # the three moves' holes are back
    e2e_wait_for 100 continued || e2e_fail "C did not bring the game back"
    e2e_keys ctrl+q
    e2e_expect_exit 100 "Ctrl+Q did not end the program"
    saved_undo 4 || e2e_fail "the continued game was not kept: $(head -6 $P/game.sav)"
    ;;
  two_copies)
    run_game
    open_window 300 110 "config.cfg"
    new_game
    play 1
    e2e_wait_for 300 saved_undo 2 || e2e_fail "the move left no saved game"
    first=$pid
    # Every file of the player's folder, its content and time (the lock aside).
    files_now() { (cd $P && find . -name quorvale.lock -prune -o -print0 | sort -z | xargs -0 stat -c '%n %s %Y %i' && ls -A); }
    before=$(files_now)
    (cd $P && exec "$game") >second.log 2>&1 &
    second=$!
    e2e_wait_for 100 message_up || e2e_fail "the second copy said nothing"
    [ "$(files_now)" = "$before" ] || e2e_fail "the second copy touched the files"
    # The first copy's window and that message, and no board of the second's.
    [ "$(quorvale_windows)" = 2 ] || e2e_fail "the second copy shows more than its message"
    # Under a bare X server a window without an owner never gets the keys, so
    # the message is not answered here: the copy is stopped as a desktop would.
    kill "$second"
    second_gone() { ! kill -0 "$second" 2>/dev/null; }
    e2e_wait_for 100 second_gone || e2e_fail "the second copy did not end"
    wait "$second" 2>/dev/null || true
    [ "$(files_now)" = "$before" ] || e2e_fail "the second copy touched the files"
    pid=$first
    play 1
    e2e_wait_for 300 saved_undo 3 || e2e_fail "the first copy did not keep its game"
    e2e_keys ctrl+q
    e2e_expect_exit 100 "Ctrl+Q did not end the program"
    ;;
  full_disk)
    run_game
    open_window 300 110 "config.cfg"
    new_game
    dd if=/dev/zero of=$P/filler bs=4k 2>/dev/null || true  # until the disk is full
    saving=0
    # The first move: it cannot be saved, and that is told over the board.
    take_group
    e2e_wait_for 100 message_up || e2e_fail "a save on a full disk was not told"
    [ ! -e $P/game.sav ] || e2e_fail "a saved game on a full disk"
    # Each file that could not be saved is told once: the statistics (the game
    # counted as started) and the unfinished game, one message after the other.
    for told in first second; do
      shown=$(message_window)
      answer "$shown"
      shown_gone() { ! xdotool search --onlyvisible --name '^Quorvale$' 2>/dev/null | grep -qx "$shown"; }
      e2e_wait_for 50 shown_gone || e2e_fail "the $told message did not go"
      [ "$told" = second ] || e2e_wait_for 100 message_up || e2e_fail "the second failed save was not told"
    done
    message_gone() { ! message_up; }
    e2e_wait_for 50 message_gone || e2e_fail "a third message came"
    play 1  # play goes on
    rm -f $P/filler
    saving=1
    play 1
    e2e_wait_for 300 saved_undo 4 ||
      e2e_fail "the game was not kept once there was room: $moves moves; $(ls -A $P); $(head -6 $P/game.sav 2>&1)"
    e2e_keys ctrl+q
    e2e_expect_exit 100 "Ctrl+Q did not end the program"
    ;;
  hostile)
    run_game
    e2e_main_window 277 128 "the default place (config.cfg is no settings)"
    [ "$SECONDS" -le $((started + 15)) ] || e2e_fail "the window took $((SECONDS - started)) s"
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    [ "$rss" -lt $((300 * 1024)) ] || e2e_fail "the game holds $rss KiB"
    [ -e $P/game.sav.bad ] && [ ! -e $P/game.sav ] || e2e_fail "the forged save was not set aside"
    [ -p $P/statistics.dat.bad ] || e2e_fail "the pipe was not set aside"
    e2e_wait_for 100 message_up || e2e_fail "the set-aside files were not told"
    echo "$E2E_TAG: window after $((SECONDS - started)) s, $((rss / 1024)) MiB"
    ;;
esac
echo "$E2E_TAG: passed in $((SECONDS - started)) s"
