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
#   nodes       what is no file where a sound or a picture is (a named pipe, a
#               link to a device node): the sound's or the picture's message
#               within 8 s, under 300 MiB, the thing left as it was.
#   lock        at quorvale.lock a named pipe, a link to a device node, a
#               folder: a message naming it within 8 s and nothing touched; an
#               empty lock: the game starts and holds it; another host's lock:
#               the question, and nothing touched.
#   config_links config.cfg a link to a named pipe, then to a device node: the
#               close's save is told and the link and its target stay what
#               they were.
#   names_refused a new record while records.dat is read-only: told, and
#               names.dat stays as it was with records.dat.
#   readonly_save game.sav made read-only: offered and continued, its save
#               refused and told once over two moves, the file as it was.
#   folder_gone the player's folder removed under the game: the failed saves
#               told once each, and not again after a new game and a move.
# Device nodes are made with mknod inside the test's own folder (the numbers
# of the zero device, never the machine's /dev entry); where that is not
# allowed, the rows that need one say so and are left out.
# Usage: e2e_files.sh <case> <quorvale binary> <assets dir> <forged save> [<e2e_records helper>]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
case_name=$1
E2E_TAG=e2e_files_$case_name
game=$(realpath "$2")
assets=$(realpath "$3")
forged=$(realpath "$4")
helper=${5:+$(realpath "$5")}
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

# ---- the rows of the cases that prepare their own folders ----
row_started=$SECONDS
# The player's folder afresh: the shipped files and the settings above.
fresh_player() {
  rm -rf -- $P targets
  mkdir $P
  cp -r -- "$assets/." $P/
  printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE >$P/config.cfg
  row_started=$SECONDS
}
no_nodes="no device node can be made here (mknod is not allowed: not root, or a folder without devices)"
# Puts at $1 a named pipe, a link to a device node (the zero device's
# numbers, made in targets/ here, never /dev's own), or a folder.
put_thing() {
  rm -rf -- "$1"
  case $2 in
    pipe) mkfifo "$1" ;;
    folder) mkdir "$1" ;;
    device)
      mkdir -p targets
      mknod targets/zero.node c 1 5 2>/dev/null || return 1
      ln -s "$(realpath targets/zero.node)" "$1"
      ;;
  esac
}
# What a path is, through its links, and what it is itself.
kind_of() { stat -L -c '%F %t:%T %i' "$1" && stat -c '%F %N' "$1"; }
# Every entry of the player's folder with its kind, size and time.
all_files() { (cd $P && find . -print0 | sort -z | xargs -0 stat -c '%n %F %s %Y %i'); }
anything_up() { [ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" -ge 1 ]; }
said() { grep -qF -- "$1" game.log; }
under_300_mib() {
  local rss
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  [ "$rss" -lt $((300 * 1024)) ] || e2e_fail "$1: the game holds $rss KiB"
}
# Plays a game out from the keyboard to the new-record dialog, types the
# name $1 and stores it, closes the records dialog and ends with the close
# button. With $2 "refused", it stops after Return: the refusal's message
# and the records dialog come in either order, and the case waits for the
# message itself.
record_game() {
  run_game
  open_window 300 110 "config.cfg"
  new_game
  e2e_keys Down Down Down Down Down Down Down Down Down Left Left Left Left Left Left Left Left Left Left Left Left Left Left
  e2e_play_out 90 e2e_window 'New Record!'
  e2e_wait_for 100 e2e_window 'New Record!' || e2e_fail "no new-record dialog"
  xdotool type --delay 30 "$1"
  xdotool key Return
  [ "${2:-}" != refused ] || return 0
  e2e_wait_for 100 e2e_window_gone 'New Record!' || e2e_fail "the new-record dialog stayed"
  e2e_wait_for 100 e2e_window Records || e2e_fail "no records dialog after the record"
  xdotool key Escape
  e2e_wait_for 100 e2e_window_gone Records || e2e_fail "the records dialog stayed"
  e2e_press_skin close
  e2e_expect_exit 100 "the close button did not end the program"
}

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
  nodes)
    rows=(
      "sounds/new.wav|pipe|!!!"
      "sounds/delbox1.wav|device|!!!"
      "images/skin.bmp|pipe|"
      "images/boxes.bmp|device|"
      "images/newbut.bmp|pipe|"
    )
    for row in "${rows[@]}"; do
      IFS='|' read -r file thing caption <<<"$row"
      fresh_player
      put_thing "$P/$file" "$thing" || { echo "$E2E_TAG: SKIPPED row $file: $no_nodes"; continue; }
      kind_before=$(kind_of "$P/$file")
      run_game
      # The sound's error has its own caption; a picture's message comes
      # before the window.
      if [ -n "$caption" ]; then
        e2e_wait_for 80 e2e_window "$caption" || e2e_fail "$file ($thing): no sound error within 8 s"
      else
        e2e_wait_for 80 anything_up || e2e_fail "$file ($thing): nothing on screen within 8 s"
      fi
      e2e_wait_for 30 said "$file" || e2e_fail "$file ($thing): the message does not name it"
      under_300_mib "$file ($thing)"
      e2e_stop_game
      pid=""
      [ "$(kind_of "$P/$file")" = "$kind_before" ] || e2e_fail "$file ($thing) was changed"
      [ "$(cat $P/config.cfg)" = "$(printf '%s\r\n' 300 110 FALSE easy FALSE FALSE FALSE)" ] ||
        e2e_fail "$file ($thing): config.cfg was changed"
      echo "$E2E_TAG: $file a $thing: told within $((SECONDS - row_started)) s"
    done
    ;;
  lock)
    for thing in pipe device folder; do
      fresh_player
      put_thing $P/quorvale.lock "$thing" || { echo "$E2E_TAG: SKIPPED row $thing: $no_nodes"; continue; }
      before=$(all_files)
      run_game
      e2e_wait_for 80 anything_up || e2e_fail "a lock that is a $thing: nothing on screen within 8 s"
      case $thing in
        pipe) what="a named pipe" ;;
        device) what="a link to a device" ;;
        folder) what="a folder" ;;
      esac
      e2e_wait_for 30 said "quorvale.lock there is not a file but $what" ||
        e2e_fail "a lock that is a $thing was not named"
      [ "$(quorvale_windows)" = 1 ] || e2e_fail "a lock that is a $thing: more than the message shows"
      under_300_mib "a lock that is a $thing"
      e2e_stop_game
      pid=""
      [ "$(all_files)" = "$before" ] || e2e_fail "a lock that is a $thing: files were touched"
      echo "$E2E_TAG: the lock a $thing: told within $((SECONDS - row_started)) s"
    done
    # Empty, as a power cut between making and writing it leaves it: taken over.
    fresh_player
    : >$P/quorvale.lock
    run_game
    open_window 300 110 "config.cfg (an empty lock)"
    [ "$(quorvale_windows)" = 1 ] || e2e_fail "an empty lock brought a message"
    [ "$(head -1 $P/quorvale.lock)" = "$pid" ] || e2e_fail "the empty lock was not taken over: $(od -c $P/quorvale.lock | head -2)"
    e2e_keys ctrl+q
    e2e_expect_exit 100 "Ctrl+Q did not end the program"
    [ ! -e $P/quorvale.lock ] || e2e_fail "the lock was left behind"
    # Another host's: asked, and nothing touched while the question stands.
    fresh_player
    printf '4242\nquorvale\nfar-away-host\n' >$P/quorvale.lock
    before=$(all_files)
    run_game
    e2e_wait_for 80 anything_up || e2e_fail "another host's lock: nothing on screen within 8 s"
    e2e_wait_for 30 said "Quorvale may be running on far-away-host with this folder. Start anyway?" ||
      e2e_fail "another host's lock was not asked about"
    e2e_stop_game
    pid=""
    [ "$(all_files)" = "$before" ] || e2e_fail "another host's lock: files were touched"
    ;;
  config_links)
    for thing in pipe device; do
      fresh_player
      mkdir -p targets
      put_thing targets/config "$thing" || { echo "$E2E_TAG: SKIPPED row $thing: $no_nodes"; continue; }
      rm -f -- $P/config.cfg
      ln -s ../targets/config $P/config.cfg
      kind_before=$(kind_of targets/config)
      run_game
      e2e_main_window 277 128 "the default place (config.cfg leads to a $thing)"
      under_300_mib "config.cfg a link to a $thing"
      e2e_keys ctrl+q
      # The close saves the window's place: that save is refused and told.
      e2e_wait_for 80 said "config.cfg could not be saved" ||
        e2e_fail "config.cfg a link to a $thing: the refused save was not told"
      e2e_stop_game
      pid=""
      [ -L $P/config.cfg ] && [ "$(readlink $P/config.cfg)" = ../targets/config ] ||
        e2e_fail "config.cfg is no longer the link"
      [ "$(kind_of targets/config)" = "$kind_before" ] || e2e_fail "the $thing behind config.cfg was replaced"
      [ "$(find targets -mindepth 1 ! -name zero.node -printf '%f\n')" = config ] ||
        e2e_fail "left beside the $thing: $(ls -A targets)"
      echo "$E2E_TAG: config.cfg a link to a $thing: kept, told"
    done
    ;;
  names_refused)
    [ -n "$helper" ] || e2e_fail "no e2e_records helper given"
    fresh_player
    "$helper" fill $P/records.dat Nobody -1000
    # A first game: its record and the exact name are stored.
    record_game Zed
    [ -s $P/names.dat ] || e2e_fail "the first record left no names.dat"
    names_before=$(od -c $P/names.dat)
    records_before=$(od -c $P/records.dat)
    chmod 444 $P/records.dat
    # A second one, while records.dat takes no record.
    record_game Amy refused
    e2e_wait_for 100 said "The new record could not be stored in records.dat" ||
      e2e_fail "the refused record was not told"
    e2e_stop_game
    pid=""
    [ "$(od -c $P/records.dat)" = "$records_before" ] || e2e_fail "records.dat changed"
    [ "$(od -c $P/names.dat)" = "$names_before" ] || e2e_fail "names.dat was written without records.dat"
    ;;
  readonly_save)
    fresh_player
    run_game
    open_window 300 110 "config.cfg"
    new_game
    play 2
    e2e_keys ctrl+q
    e2e_expect_exit 100 "Ctrl+Q did not end the program"
    chmod 444 $P/game.sav
    kept=$(od -c $P/game.sav)
    run_game
    open_window 300 110 "config.cfg"
    e2e_keys c
    continued() { [ "$(cells | empties)" -gt 0 ]; }
    e2e_wait_for 100 continued || e2e_fail "C did not continue the read-only saved game"
    saving=0
    take_group
    e2e_wait_for 100 message_up || e2e_fail "the refused save was not told"
    said "game.sav could not be saved" || e2e_fail "the message is not game.sav's"
    answer "$(message_window)"
    message_gone() { ! message_up; }
    e2e_wait_for 50 message_gone || e2e_fail "the message did not go"
    play 1
    e2e_wait_for 10 message_up && e2e_fail "the refused save was told again"
    [ "$(grep -c 'game.sav could not be saved' game.log)" = 1 ] || e2e_fail "told more than once"
    e2e_stop_game
    pid=""
    [ "$(od -c $P/game.sav)" = "$kept" ] || e2e_fail "the read-only game.sav was changed"
    ;;
  folder_gone)
    fresh_player
    run_game
    open_window 300 110 "config.cfg"
    new_game
    play 1
    rm -rf -- $P
    saving=0
    take_group
    e2e_wait_for 100 message_up || e2e_fail "a save into a removed folder was not told"
    # Answers the messages that come, one after the other.
    answer_all() {
      while e2e_wait_for 20 message_up; do
        answer "$(message_window)"
        shown_gone() { [ "$(quorvale_windows)" -lt 2 ]; }
        e2e_wait_for 50 shown_gone || e2e_fail "a message did not go"
      done
    }
    answer_all
    # A new game ends the unfinished one: there is no file to remove, which
    # is no save, so the next failure of game.sav is not news. (The game
    # given up is counted in statistics.dat, whose first failure that is.)
    e2e_press_skin new
    e2e_wait_for 50 e2e_window 'New game' || e2e_fail "no question before the new game"
    answer "$(e2e_window 'New game')"
    # statistics.dat's first failure may be told over the board before the
    # deal is seen: answered as it comes.
    dealt_under_messages() {
      if message_up; then
        answer "$(message_window)"
        e2e_wait_for 50 shown_gone
        return 1
      fi
      dealt
    }
    e2e_wait_for 100 dealt_under_messages || e2e_fail "the new game dealt no board"
    answer_all
    play 2
    ! e2e_wait_for 20 message_up || e2e_fail "told again: $(grep 'could not' game.log | tail -1)"
    # Each failing file told once.
    [ "$(grep -c 'game.sav could not be saved' game.log)" = 1 ] || e2e_fail "game.sav's failure was not told once"
    told=$(grep -o '[a-z]*\.[a-z]* could not be saved' game.log | sort | uniq -d)
    [ -z "$told" ] || e2e_fail "told more than once: $told"
    e2e_stop_game
    pid=""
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
