#!/usr/bin/env bash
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

game=$(realpath "$1")
assets=$2
helper=${3:+$(realpath "$3")}
games=${SOAK_GAMES:-50}
limit_kb=${SOAK_RSS_KB:-5120}

if [ "${SOAK_INNER:-}" != 1 ]; then
  for tool in xvfb-run xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "soak: $tool is missing (scripts/install-deps)" >&2; exit 1; }
  done
  [ -x "$game" ] || { echo "soak: $game was not built" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp -r "$assets/." "$work/"
  # Place 100,100; no animations; no boss key (a dialog must not minimise the game).
  printf '100\r\n100\r\nTRUE\r\neasy\r\nFALSE\r\nFALSE\r\nFALSE\r\n' >"$work/config.cfg"
  if [ -n "$helper" ]; then "$helper" fill "$work/records.dat" Nobody 0; fi
  SOAK_INNER=1 SOAK_WORK="$work" timeout -k 5 "${SOAK_TIMEOUT:-1500}" \
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$game" "$assets" "$helper"
  exit $?
fi

# ---- inside the X server ----
cd "$SOAK_WORK"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE WAYLAND_DISPLAY

fail() {
  echo "soak: FAIL: $*" >&2
  if [ -n "${pid:-}" ]; then
    kill -0 "$pid" 2>/dev/null && echo "soak: the game is still running" >&2 || echo "soak: the game has ended" >&2
  fi
  [ -s game.log ] && sed 's/^/soak: game: /' game.log | tail -40 >&2
  exit 1
}

wait_for() {  # tenths of a second, command...
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

alive() { kill -0 "$pid" 2>/dev/null || fail "the game died (game $n)"; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }

"$game" >game.log 2>&1 &
pid=$!
cleanup() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
trap cleanup EXIT

wait_for 300 xdotool search --onlyvisible --name '^Quorvale$' || fail "no window appeared"
main=$(xdotool search --onlyvisible --name '^Quorvale$' | head -1)
wait_for 50 bash -c "xdotool getwindowgeometry $main | grep -q 'Position: 100,100'" ||
  fail "window not at 100,100: $(xdotool getwindowgeometry "$main")"
x0=100 y0=100
at() { echo $((x0 + $1)) $((y0 + $2)); }
board="300x200+$((x0 + 50))+$((y0 + 100))"
rest() { xdotool mousemove $(at 15 200); }
button() { xdotool mousemove $(at $(($1 + 16)) 350); sleep 0.05; xdotool click 1; }  # left edge of the skin button

# Every visible window but the main one: a dialog.
dialogs() { xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$main" || true; }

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
    wait_for 50 bash -c "! xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx $d" ||
      fail "the \"$name\" dialog did not close"
  done
  fail "dialogs keep opening"
}

open_and_close() {  # skin button left edge, dialog caption
  button "$1"
  wait_for 50 bash -c "xdotool search --onlyvisible --name '^$2'" || fail "the $2 dialog did not open"
  [ -z "${SOAK_DEBUG:-}" ] || echo "soak: windows $(xdotool search --onlyvisible --name . getwindowname %@ | tr '\n' '|')" >&2
  close_dialogs
}

# One click on every cell, bottom row first, in one xdotool call.
sweep_args=()
for row in $(seq 10 -1 1); do
  for column in $(seq 1 15); do
    sweep_args+=(mousemove $(at $((30 + 20 * column + 10)) $((80 + 20 * row + 10))) mousedown 1 mouseup 1)
  done
done

# The sweep's clicks are queued faster than the game handles them: wait until
# two board shots a little apart agree.
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }
settled_board() {
  import -window root -crop "$board" +repage "$1"
  for _ in $(seq 50); do
    sleep 0.15
    import -window root -crop "$board" +repage settle.png
    if same "$1" settle.png; then return 0; fi
    mv settle.png "$1"
  done
  fail "the board never settled (game $n)"
}

records=0 sweeps=0 started=$SECONDS
for n in $(seq "$games"); do
  alive
  if [ $((n % 5)) = 1 ]; then
    open_and_close 168 Options
    open_and_close 200 Records
  fi
  button 104  # New game: after a finished game no question is asked
  sleep 0.1
  rest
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
      if [ "$s" = 1 ] && [ "$row" = 0 ]; then button 136; fi
    done
    sweeps=$((sweeps + 1))
    alive
    if [ "$ended" = 1 ]; then close_dialogs; break; fi
    rest
    settled_board now.png
    # A whole sweep that changed nothing: no group was left.
    if same prev.png now.png; then break; fi
    mv now.png prev.png
    [ "$s" -lt 60 ] || fail "game $n still running after 60 sweeps"
  done
  close_dialogs
  if [ "$n" = 1 ]; then first_kb=$(rss_kb); fi
  [ -z "${SOAK_SHOTS:-}" ] || import -window root -crop "400x400+$x0+$y0" +repage "$SOAK_SHOTS/game$n.png"

  echo "soak: game $n done, VmRSS $(rss_kb) kB, $((SECONDS - started)) s"
done
last_kb=$(rss_kb)
growth=$((last_kb - first_kb))
echo "soak: $games games, $sweeps sweeps, $records new records, $((SECONDS - started)) s;" \
  "VmRSS after game 1: $first_kb kB, after game $games: $last_kb kB, growth $growth kB"

# The close button still ends the program normally.
button 264
wait_for 100 bash -c "! kill -0 $pid" || fail "the close button did not end the program"
wait "$pid" || fail "the game exited with status $?"
trap - EXIT
if [ -n "$helper" ]; then
  # What the games left in the easy table (the sweep's last clicks may answer
  # the new-record dialog before this script sees it).
  entered=0
  for e in $(seq 10); do
    mapfile -t entry < <("$helper" show records.dat 1 "$e")
    [ "${entry[1]:-0}" = 0 ] || entered=$((entered + 1))
  done
  echo "soak: the easy table holds $entered scores from this run"
  [ "$entered" -gt 0 ] || fail "no game reached the records table"
fi
[ "$growth" -le "$limit_kb" ] || fail "resident memory grew by $growth kB (limit $limit_kb kB)"
echo "soak: passed"
