#!/usr/bin/env bash
# End-to-end run of the real binary under Xvfb, in a fresh working directory
# seeded from assets/ (no config.cfg):
#   the window opens at (277, 128); its corners show what lies behind; New game
#   deals; a click removes a group; a drag moves the window; the close button
#   ends the program, which leaves config.cfg with the seven lines and the new place.
# Usage: e2e_game.sh <quorvale binary> <assets dir> [<dir for the screenshot>]
set -euo pipefail

game=$(realpath "$1")
assets=$(realpath "$2")
outdir=${3:+$(realpath "$3")}

if [ "${E2E_INNER:-}" != 1 ]; then
  for tool in xvfb-run xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (scripts/install-deps)" >&2; exit 1; }
  done
  [ -x "$game" ] || { echo "e2e: $game was not built" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp -r "$assets/." "$work/"
  rm -f "$work/config.cfg"
  # xvfb-run starts a private X server and takes it down when the script ends;
  # the outer timeout makes sure nothing outlives a hung run.
  E2E_INNER=1 E2E_WORK="$work" timeout -k 5 150 \
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$game" "$assets" "$outdir"
  exit $?
fi

# ---- inside the X server ----
cd "$E2E_WORK"
export QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE WAYLAND_DISPLAY

fail() {
  echo "e2e: FAIL: $*" >&2
  if [ -n "${pid:-}" ]; then
    kill -0 "$pid" 2>/dev/null && echo "e2e: the game is still running" >&2 || echo "e2e: the game has ended" >&2
    echo "e2e: windows: $(xdotool search --name '.' getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
  fi
  [ -s game.log ] && sed 's/^/e2e: game: /' game.log >&2
  exit 1
}

# Waits up to $1 tenths of a second for the command in the remaining arguments to succeed.
wait_for() {
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

shot() { import -window root "$1"; }
# Differing pixels of two screenshots inside WxH+X+Y.
diff_pixels() {
  convert "$1" -crop "$3" +repage crop1.png
  convert "$2" -crop "$3" +repage crop2.png
  compare -metric AE crop1.png crop2.png null: 2>&1 | cut -d' ' -f1 || true
}
pixel() { convert "$1" -format "%[hex:u.p{$2,$3}]" info:; }

shot before.png   # the empty screen that lies behind the window

"$game" >game.log 2>&1 &
pid=$!
cleanup() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
trap cleanup EXIT

wait_for 300 xdotool search --onlyvisible --name '^Quorvale$' || fail "no window appeared"
wid=$(xdotool search --onlyvisible --name '^Quorvale$' | head -1)
wait_for 50 bash -c "xdotool getwindowgeometry $wid | grep -q 'Position: 277,128'" ||
  fail "window not at 277,128: $(xdotool getwindowgeometry "$wid")"

x0=277 y0=128
at() { echo $((x0 + $1)) $((y0 + $2)); }

# The window is painted: its centre differs from the empty screen, its corner does not.
wait_for 50 bash -c "import -window root start.png && [ \"\$(convert start.png -format '%[hex:u.p{$((x0+200)),$((y0+200))}]' info:)\" != \"$(pixel before.png $((x0+200)) $((y0+200)))\" ]" ||
  fail "the window never painted"
sleep 0.3
shot start.png
[ "$(pixel start.png $((x0+2)) $((y0+2)))" = "$(pixel before.png $((x0+2)) $((y0+2)))" ] ||
  fail "the top left corner is not see-through: $(pixel start.png $((x0+2)) $((y0+2))) vs $(pixel before.png $((x0+2)) $((y0+2)))"
[ "$(pixel start.png $((x0+397)) $((y0+397)))" = "$(pixel before.png $((x0+397)) $((y0+397)))" ] ||
  fail "the bottom right corner is not see-through"

# New game: the splash gives way to the board.
board="300x200+$((x0+50))+$((y0+100))"
xdotool mousemove $(at 120 350) click 1
sleep 0.5
shot dealt.png
[ "$(diff_pixels start.png dealt.png "$board")" -gt 1000 ] || fail "New game did not deal a board"

# A click on a group removes it. The deal is random, so try cells until one
# holds a group: hovering highlights it, the click must then change the board.
removed=0 tried=""
for cell in "3 10" "8 10" "13 10" "5 9" "10 9" "2 8" "7 7" "12 6" "4 5" "9 4" "14 3" "6 2"; do
  read -r column row <<<"$cell"
  xdotool mousemove $(at $((30 + 20 * column + 10)) $((80 + 20 * row + 10)))
  sleep 0.4
  shot hover.png
  # No highlight: no group under the pointer, try the next cell.
  [ "$(diff_pixels dealt.png hover.png "$board")" -gt 50 ] || { tried="$tried ($cell: none)"; continue; }
  xdotool click 1
  # A removal animates for up to about 1.5 s; any change of the board shows it began.
  for _ in $(seq 10); do
    sleep 0.3
    shot clicked.png
    changed=$(diff_pixels hover.png clicked.png "$board")
    if [ "$changed" -gt 100 ]; then removed=1; break 2; fi
  done
  tried="$tried ($cell: $changed)"
done
[ "$removed" = 1 ] || fail "no click removed a group; changed pixels per cell:$tried"
if [ -n "$outdir" ]; then cp clicked.png "$outdir/e2e_game.png" || true; fi
if [ -n "${E2E_REPORT_RSS:-}" ]; then grep VmRSS "/proc/$pid/status"; fi

# A pointer that leaves through a corner outside the circle sends no move to
# the window; the next timer tick (500 ms) still takes the highlight and the
# bonus down, leaving the bonus field as the bare skin it was at the start.
bonus="42x15+$((x0+180))+$((y0+80))"
shown=0
for cell in "1 10" "2 10" "4 10" "6 10" "9 10" "11 10" "14 10" "15 10" "3 9" "8 9" "12 9" "1 8" "6 8" "11 8" "15 8"; do
  read -r column row <<<"$cell"
  xdotool mousemove $(at $((30 + 20 * column + 10)) $((80 + 20 * row + 10)))
  sleep 0.4
  shot bonus.png
  if [ "$(diff_pixels start.png bonus.png "$bonus")" -gt 0 ]; then shown=1; break; fi
done
[ "$shown" = 1 ] || fail "hovering no group showed a bonus"
xdotool mousemove $(at 3 3)
sleep 0.7
shot left.png
[ "$(diff_pixels start.png left.png "$bonus")" = 0 ] ||
  fail "the bonus stayed after the pointer left through a corner: $(diff_pixels start.png left.png "$bonus") pixels"

# Dragging the upper part of the window moves it.
xdotool mousemove $(at 200 40) mousedown 1
sleep 0.2
xdotool mousemove $(at 230 60)
sleep 0.2
xdotool mousemove $(at 240 70) mouseup 1
wait_for 50 bash -c "xdotool getwindowgeometry $wid | grep -q 'Position: 317,158'" ||
  fail "drag did not move the window: $(xdotool getwindowgeometry "$wid")"
x0=317 y0=158

# The close button ends the program, which writes config.cfg.
xdotool mousemove $(at 280 350)
sleep 0.3
xdotool click 1
wait_for 100 bash -c "! kill -0 $pid" || fail "the close button did not end the program"
wait "$pid" || fail "the game exited with status $?"
trap - EXIT

[ -f config.cfg ] || fail "no config.cfg was written"
expected=$'317\r\n158\r\nTRUE\r\neasy\r\nTRUE\r\nTRUE\r\nTRUE\r\n'
[ "$(cat config.cfg; echo .)" = "$expected." ] || fail "config.cfg holds: $(od -c config.cfg | head)"
echo "e2e: passed"
