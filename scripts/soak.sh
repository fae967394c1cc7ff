#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Long play on the real binary under Xvfb: SOAK_GAMES whole games (default 50)
# with animations off, played by sweeping clicks over every cell until no
# group is left, an undo in each game, the Options and Records dialogs opened
# and closed every few games, the new-record dialog answered when it comes.
# Fails on a crash, a hang (every wait is bounded, and the whole run too), or
# resident memory after the last game more than SOAK_RSS_KB (default 5120)
# above the one after the first game.
# Usage: soak.sh <quorvale binary> <assets dir> [<e2e_records helper>]
# With the helper, records.dat starts with every points text "0", so the
# early games all reach the new-record dialog and later ones must beat the table.
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/e2e_lib.sh
source "$here/../tests/e2e/e2e_lib.sh"
E2E_TAG=soak E2E_LOG_LINES=40

game=$(realpath "$1")
assets=$2
helper=${3:+$(realpath "$3")}
games=${SOAK_GAMES:-50}
limit_kb=${SOAK_RSS_KB:-5120}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game"
  e2e_make_work "$assets"
  # Place 100,100; no animations; no boss key (a dialog must not minimise the game).
  printf '100\r\n100\r\nTRUE\r\neasy\r\nFALSE\r\nFALSE\r\nFALSE\r\n' >"$work/config.cfg"
  if [ -n "$helper" ]; then "$helper" fill "$work/records.dat" Nobody 0; fi
  e2e_rerun_in_xvfb "${SOAK_TIMEOUT:-1500}" "$here/soak.sh" "$game" "$assets" "$helper"
fi

# ---- inside the X server ----
e2e_enter_xvfb

alive() { kill -0 "$pid" 2>/dev/null || e2e_fail "the game died (game $n)"; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }

e2e_start_game "$game"
e2e_main_window 100 100
board=$(e2e_board_area)

# Every visible window but the main one: a dialog.
dialogs() { xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$wid" || true; }

# True once the window $1 is no longer on screen.
closed() {
  local ids
  ids=$(xdotool search --onlyvisible --name '.' 2>/dev/null) || true
  ! grep -qx "$1" <<<"$ids"
}

# Answers whatever dialog is up: the new record gets Return (name kept), the
# records table and the options get Escape. Returns once none is left.
close_dialogs() {
  local d name
  for _ in $(seq 20); do
    d=$(dialogs | head -1)
    [ -n "$d" ] || return 0
    name=$(xdotool getwindowname "$d" 2>/dev/null || true)
    [ -z "${SOAK_DEBUG:-}" ] || echo "soak: dialog \"$name\"" >&2
    sleep 0.2  # its first paint and focus
    if [[ $name == 'New Record!'* ]]; then xdotool key Return; records=$((records + 1)); else xdotool key Escape; fi
    e2e_wait_for 50 closed "$d" || e2e_fail "the \"$name\" dialog did not close"
  done
  e2e_fail "dialogs keep opening"
}

# A dialog whose caption begins with $1 is on screen.
opened() { xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1; }

open_and_close() {  # skin button, dialog caption
  e2e_press_skin "$1" 0.05
  e2e_wait_for 50 opened "$2" || e2e_fail "the $2 dialog did not open"
  [ -z "${SOAK_DEBUG:-}" ] || echo "soak: windows $(xdotool search --onlyvisible --name . getwindowname %@ | tr '\n' '|')" >&2
  close_dialogs
}

# One click on every cell, bottom row first, in one xdotool call.
sweep_args=()
for row in $(seq 10 -1 1); do
  for column in $(seq 1 15); do
    read -r x y <<<"$(e2e_cell "$column" "$row")"
    sweep_args+=(mousemove "$x" "$y" mousedown 1 mouseup 1)
  done
done

# The sweep's clicks are queued faster than the game handles them: wait until
# two board shots a little apart agree.
settled_board() {
  e2e_shot "$1" "$board"
  for _ in $(seq 50); do
    sleep 0.15
    e2e_shot settle.png "$board"
    if e2e_same "$1" settle.png; then return 0; fi
    mv settle.png "$1"
  done
  e2e_fail "the board never settled (game $n)"
}

records=0 sweeps=0 started=$SECONDS
for n in $(seq "$games"); do
  alive
  if [ $((n % 5)) = 1 ]; then
    open_and_close options Options
    open_and_close records Records
  fi
  e2e_press_skin new 0.05  # after a finished game no question is asked
  sleep 0.1
  e2e_rest
  settled_board prev.png
  for s in $(seq 60); do
    # Row by row (15 cells of 7 words each), looking for the new-record dialog
    # in between: clicks meant for the board would land on its buttons.
    ended=0
    for row in $(seq 0 9); do
      xdotool "${sweep_args[@]:$((row * 105)):105}"
      sleep 0.05
      if [ -n "$(dialogs)" ]; then ended=1; break; fi
      # After the bottom row of the first sweep: Undo while the game surely runs.
      if [ "$s" = 1 ] && [ "$row" = 0 ]; then e2e_press_skin undo 0.05; fi
    done
    sweeps=$((sweeps + 1))
    alive
    if [ "$ended" = 1 ]; then close_dialogs; break; fi
    e2e_rest
    settled_board now.png
    # A whole sweep that changed nothing: no group was left.
    if e2e_same prev.png now.png; then break; fi
    mv now.png prev.png
    [ "$s" -lt 60 ] || e2e_fail "game $n still running after 60 sweeps"
  done
  close_dialogs
  if [ "$n" = 1 ]; then first_kb=$(rss_kb); fi
  [ -z "${SOAK_SHOTS:-}" ] || e2e_shot "$SOAK_SHOTS/game$n.png" "400x400+$x0+$y0"

  echo "soak: game $n done, VmRSS $(rss_kb) kB, $((SECONDS - started)) s"
done
last_kb=$(rss_kb)
growth=$((last_kb - first_kb))
echo "soak: $games games, $sweeps sweeps, $records new records, $((SECONDS - started)) s;" \
  "VmRSS after game 1: $first_kb kB, after game $games: $last_kb kB, growth $growth kB"

# The close button still ends the program normally.
e2e_press_skin close 0.05
e2e_expect_exit 100 "the close button did not end the program"
if [ -n "$helper" ]; then
  # What the games left in the easy table (the sweep's last clicks may answer
  # the new-record dialog before this script sees it).
  entered=0
  for e in $(seq 10); do
    mapfile -t entry < <("$helper" show records.dat 1 "$e")
    [ "${entry[1]:-0}" = 0 ] || entered=$((entered + 1))
  done
  echo "soak: the easy table holds $entered scores from this run"
  [ "$entered" -gt 0 ] || e2e_fail "no game reached the records table"
fi
[ "$growth" -le "$limit_kb" ] || e2e_fail "resident memory grew by $growth kB (limit $limit_kb kB)"
echo "soak: passed"
