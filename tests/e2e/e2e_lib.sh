# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared pieces of the scripts that drive the real game under X: a private
# Xvfb server, bounded waits, screenshots and pixels, the pointer on the skin,
# and desktops inside that server: a window manager, or weston with Xwayland.
# Source it; it only defines functions (all named e2e_*), so it is safe under
# `set -euo pipefail` and leaves the caller's state alone until one is called.
#
# What the caller may set beforehand (all optional):
#   E2E_TAG        prefix of every message (default "e2e")
#   E2E_LOG        where the game's output goes (default game.log, current folder)
#   E2E_LOG_LINES  how many of the log's last lines a failure shows (default all)
#   E2E_FAIL_SHOT  where a failure leaves a screenshot of the whole screen
# What the functions set for the caller:
#   work           e2e_make_work: the seeded working folder
#   pid            e2e_start_game: the game's process
#   wid x0 y0      e2e_main_window: the game's window and its top left corner
#   x0 y0          e2e_find_on_desktop: the same, found in a screenshot
#   sweeps         e2e_play_out: the sweeps over the board a game took
#   wayland_socket xwayland_display  e2e_start_weston: where its clients connect

# ---- outside the X server ----------------------------------------------------

# Exits with a message naming the first of the given commands that is missing.
e2e_require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      { echo "${E2E_TAG:-e2e}: $tool is missing (scripts/install-deps)" >&2; exit 1; }
  done
}

# Exits with a message naming the first of the given programs that is not there.
e2e_require_built() {
  local bin
  for bin in "$@"; do
    [ -x "$bin" ] || { echo "${E2E_TAG:-e2e}: $bin was not built" >&2; exit 1; }
  done
}

# Exits with a message when what reads the game as a screen reader does is
# missing: the accessibility bus (at-spi2-core) or pyatspi for the Python $1.
e2e_require_atspi() {
  [ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "${E2E_TAG:-e2e}: at-spi2-core is missing (scripts/install-deps)" >&2; exit 1; }
  "$1" -c 'import pyatspi' 2>/dev/null ||
    { echo "${E2E_TAG:-e2e}: python3-pyatspi is missing (scripts/install-deps)" >&2; exit 1; }
}

# A fresh temporary folder in $work holding a copy of the assets folder $1,
# removed again when the script ends.
e2e_make_work() {
  work=$(mktemp -d)
  # shellcheck disable=SC2064  # the path is fixed now, not when the trap runs
  trap "rm -rf -- $(printf '%q' "$work")" EXIT
  cp -r -- "$1/." "$work/"
}

# True in the copy of the script that runs inside the X server.
e2e_inside_xvfb() { [ "${E2E_INNER:-}" = 1 ]; }

# Runs the script $2 again with the remaining arguments inside a private X
# server (1024 x 768, or E2E_SCREEN as WxH) with $work as its folder, and
# exits with its status.
# xvfb-run takes the server down when the script ends; the timeout of $1
# seconds makes sure nothing outlives a hung run. The search for a free display
# starts at a random number: xvfb-run -a can hand the display it found to two
# servers started at once, and other programs on the machine start at 99.
# -noreset: a server whose last client left (the game, stopped or killed)
# resets, and a game started again in that moment finds no display.
e2e_rerun_in_xvfb() {
  local seconds=$1 script=$2 rc=0
  shift 2
  E2E_INNER=1 E2E_WORK="$work" timeout -k 5 "$seconds" \
    xvfb-run -a -n "$((200 + RANDOM % 500))" -s "-screen 0 ${E2E_SCREEN:-1024x768}x24 -noreset" bash "$script" "$@" || rc=$?
  exit "$rc"
}

# ---- inside the X server -----------------------------------------------------

# Moves into the working folder and points Qt at the X server, sound nowhere.
e2e_enter_xvfb() {
  cd "$E2E_WORK" || exit 1
  export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
  unset XDG_SESSION_TYPE WAYLAND_DISPLAY
}

# Runs the reader's script in the arguments (a Python program over AT-SPI,
# see e2e_atspi.py, and its arguments) in place of this shell, on a private
# session bus, with the texts as written (the plain C locale), which the
# reader looks for by name.
e2e_exec_reader() {
  export LC_ALL=C
  unset LANGUAGE
  # No compiled copies of the shared module left beside the sources.
  export PYTHONDONTWRITEBYTECODE=1
  exec dbus-run-session -- "$@"
}

# Ends the script with a failure: the message, how long the run took, whether
# the game still runs, the windows on screen, and the game's output.
e2e_fail() {
  local tag=${E2E_TAG:-e2e} log=${E2E_LOG:-game.log}
  echo "$tag: FAIL after $SECONDS s: $*" >&2
  if [ -n "${pid:-}" ]; then
    if kill -0 "$pid" 2>/dev/null; then
      echo "$tag: the game is still running" >&2
    else
      echo "$tag: the game has ended" >&2
    fi
    echo "$tag: windows: $(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
    if [ -n "${E2E_FAIL_SHOT:-}" ]; then import -window root "$E2E_FAIL_SHOT" 2>/dev/null || true; fi
  fi
  if [ -s "$log" ]; then sed "s/^/$tag: game: /" "$log" | tail -n "${E2E_LOG_LINES:-+1}" >&2; fi
  exit 1
}

# Waits up to $1 tenths of a second for the command in the remaining
# arguments (a shell function will do) to succeed.
e2e_wait_for() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Starts the command in the arguments as the game in the background, its
# output in the log; the game is stopped when the script ends early.
e2e_start_game() {
  "$@" >"${E2E_LOG:-game.log}" 2>&1 &
  pid=$!
  trap 'e2e_stop_game; e2e_stop_desktop' EXIT
}

e2e_stop_game() {
  [ -n "${pid:-}" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

e2e_game_ended() { ! kill -0 "$pid" 2>/dev/null; }

# Waits up to $1 tenths of a second for the game to end and fails with the
# message $2 if it does not, or with its status if that is not 0.
e2e_expect_exit() {
  local rc=0
  e2e_wait_for "$1" e2e_game_ended || e2e_fail "$2"
  wait "$pid" || rc=$?
  [ "$rc" = 0 ] || e2e_fail "the game exited with status $rc"
  # Reaped: the number may now belong to another process.
  pid=""
}

# The id of the first visible window captioned exactly $1; fails if none.
e2e_window() {
  local ids
  ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) && [ -n "$ids" ] || return 1
  echo "${ids%%$'\n'*}"
}

e2e_window_gone() { ! e2e_window "$1" >/dev/null; }

# True when window $1 has its top left corner at ($2, $3).
e2e_window_at() {
  local geometry
  geometry=$(xdotool getwindowgeometry "$1") || return 1
  [[ $geometry =~ Position:\ $2,$3([^0-9]|$) ]]
}

# Waits for the main window and for it to stand at ($1, $2); sets wid, x0, y0.
# $3, if given, says where that place comes from.
e2e_main_window() {
  e2e_wait_for 300 e2e_window Quorvale || e2e_fail "no window appeared"
  wid=$(e2e_window Quorvale)
  e2e_wait_for 50 e2e_window_at "$wid" "$1" "$2" ||
    e2e_fail "window not at $1,$2${3:+ $3}: $(xdotool getwindowgeometry "$wid")"
  x0=$1 y0=$2
}

# ---- places on the window (x0, y0 its top left corner) -----------------------

# Screen coordinates of the point ($1, $2) in the window.
e2e_at() { echo $((x0 + $1)) $((y0 + $2)); }

# Screen coordinates of the middle of cell column $1 (1..15), row $2 (1..10).
e2e_cell() { e2e_at $((30 + 20 * $1 + 10)) $((80 + 20 * $2 + 10)); }

# Moves the pointer to the point ($1, $2) in the window; further arguments
# are more xdotool commands to chain (mousedown 1, click 1, ...).
e2e_point() {
  # shellcheck disable=SC2046  # "x y" are two arguments
  xdotool mousemove $(e2e_at "$1" "$2") "${@:3}"
}

# Moves the pointer to the middle of cell column $1, row $2.
e2e_point_cell() {
  # shellcheck disable=SC2046
  xdotool mousemove $(e2e_cell "$1" "$2") "${@:3}"
}

# The board (the well of 15 x 10 cells) as a WxH+X+Y screen geometry.
e2e_board_area() { echo "300x200+$((x0 + 50))+$((y0 + 100))"; }

# Where in the window the middle of the skin button $1 is: new, undo, options,
# records, help or close. The buttons stand in a row at y 329, 32 x 42 each.
e2e_skin_button() {
  local left
  case $1 in
    new) left=104 ;;
    undo) left=136 ;;
    options) left=168 ;;
    records) left=200 ;;
    help) left=232 ;;
    close) left=264 ;;
    *) return 1 ;;
  esac
  echo $((left + 16)) $((329 + 21))
}

# The picture file of the skin button $1 (under images/ of the working folder).
e2e_skin_button_image() {
  case $1 in
    new) echo newbut.bmp ;;
    undo) echo undobut.bmp ;;
    options) echo optbut.bmp ;;
    records) echo recbut.bmp ;;
    help) echo helpbut.bmp ;;
    close) echo clbutton.bmp ;;
    *) return 1 ;;
  esac
}

# True when the skin button $1 shows cell $2 of its strip (0 normal, 1 lit
# under the pointer, 2 pressed), on a window at a device-pixel ratio of $3
# (default 1) whose pictures are in E2E_IMAGES (default images/). Only its
# top eight rows are compared: a desktop that draws the pointer into the
# picture (weston) draws it below the pointer's place, the button's middle,
# give or take the few pixels by which weston's pointer may stray from X's.
e2e_skin_button_shows() {
  local xy x y image s=${3:-1}
  xy=$(e2e_skin_button "$1") && image=$(e2e_skin_button_image "$1") || return 1
  read -r x y <<<"$xy"
  e2e_shot button.png "$((32 * s))x$((8 * s))+$((x0 + s * (x - 16)))+$((y0 + s * (y - 21)))" &&
    convert "${E2E_IMAGES:-images}/$image" -crop "32x8+$((32 * $2))+0" +repage -sample "$((100 * s))%" \
      button-cell.png &&
    e2e_same button.png button-cell.png
}

# Clicks the skin button $1 once it is lit under the pointer: the game has
# then seen the pointer arrive, so the press and release are the button's.
# (A second argument, once a pause before the click, is not needed any more.)
e2e_press_skin() {
  local xy x y
  xy=$(e2e_skin_button "$1") || e2e_fail "no skin button \"$1\""
  read -r x y <<<"$xy"
  e2e_point "$x" "$y"
  e2e_wait_for 50 e2e_skin_button_shows "$1" 1 || e2e_fail "the $1 button did not light up under the pointer"
  xdotool click 1
}

# Presses the keys in the arguments (xdotool key names) one after another.
e2e_keys() { xdotool key --delay 4 "$@"; }

# Plays the running game out from the keyboard, the cursor shown on the
# bottom-left cell (1, 10): walks it over the board row by row from the
# bottom, east then west, with Space on every cell, and back down, sweep after
# sweep, until the command in the arguments succeeds (asked after every row).
# Fails after 40 sweeps or $1 seconds; sets sweeps to how many it took.
e2e_play_out() {
  local seconds=$1 began=$SECONDS row east=() west=()
  shift
  sweeps=0
  for _ in $(seq 14); do east+=(space Right) west+=(space Left); done
  east+=(space) west+=(space)
  until "$@" >/dev/null 2>&1; do
    sweeps=$((sweeps + 1))
    [ "$sweeps" -le 40 ] || e2e_fail "the game is not over after 40 sweeps over the board"
    [ $((SECONDS - began)) -lt "$seconds" ] || e2e_fail "the game is not over after $sweeps sweeps"
    for row in $(seq 10 -1 1); do
      if [ $((row % 2)) = 0 ]; then e2e_keys "${east[@]}"; else e2e_keys "${west[@]}"; fi
      [ "$row" = 1 ] || e2e_keys Up
      "$@" >/dev/null 2>&1 && break 2
    done
    e2e_keys Down Down Down Down Down Down Down Down Down
    # Keys are handled in order; a key that changes nothing shows the sweep is done.
    e2e_wait_for 20 "$@" || true
  done
}

# The pointer's resting place between moves: inside the circle, left of the
# grid (the wall column), below the drag zone; nothing is highlighted there.
e2e_rest() { e2e_point 15 200; }

# ---- screenshots -------------------------------------------------------------

# The whole screen into the file $1, or only the WxH+X+Y part $2 of it.
e2e_shot() {
  if [ -n "${2:-}" ]; then
    import -window root -crop "$2" +repage "$1"
  else
    import -window root "$1"
  fi
}

# The colour of pixel ($2, $3) of the image $1, as hex.
e2e_pixel() { convert "$1" -format "%[hex:u.p{$2,$3}]" info:; }

# How many pixels differ between the images $1 and $2, within the WxH+X+Y
# part $3 of both if given.
e2e_diff_pixels() {
  local a=$1 b=$2
  if [ -n "${3:-}" ]; then a="$1[$3]" b="$2[$3]"; fi
  # compare tells a difference by its status; the count is what matters here.
  compare -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1 || true
}

# True when the images $1 and $2 are the same pixel for pixel, within the
# WxH+X+Y part $3 of both if given.
e2e_same() { [ "$(e2e_diff_pixels "$1" "$2" "${3:-}")" = 0 ]; }

# Takes a new screenshot into $1 (of the WxH+X+Y part $2 of the screen if
# given) and is true when it is the same as the one $1 held before: waited
# for, the picture has stopped changing, every paint under way is done.
e2e_settled() {
  local before=$1.before.png
  [ -f "$1" ] && mv -f -- "$1" "$before"
  e2e_shot "$1" "${2:-}" && [ -f "$before" ] && e2e_same "$before" "$1"
}

# True when the keyboard focus is on the window $1.
e2e_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# ---- desktops inside the X server --------------------------------------------

# An X11 window manager (openbox) on the server; waits until it runs.
e2e_start_openbox() {
  openbox --sm-disable >openbox.log 2>&1 &
  desktop_pid=$!
  trap 'e2e_stop_game; e2e_stop_desktop' EXIT
  e2e_wait_for 300 e2e_window_manager_runs || e2e_fail "openbox did not start: $(cat openbox.log)"
}

e2e_window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

e2e_stop_desktop() {
  [ -n "${desktop_pid:-}" ] || return 0
  kill "$desktop_pid" 2>/dev/null || true
  wait "$desktop_pid" 2>/dev/null || true
}

# The colour of weston's desktop here: no picture of the game holds this green.
e2e_desktop=20C040

# Weston as a compositor nested in the X server: its output is a 1024 x 768
# window at (0, 0), so xdotool drives its pointer and `import` sees what it
# shows. Sets wayland_socket (WAYLAND_DISPLAY for native clients) and
# xwayland_display (DISPLAY for X11 clients, served by weston's Xwayland).
e2e_start_weston() {
  XDG_RUNTIME_DIR=$PWD/xdg-runtime
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  # No panel, no lock screen, no animations: the desktop is one colour.
  printf '%s\n' '[core]' 'idle-time=0' '[shell]' "background-color=0xff$e2e_desktop" \
    'panel-position=none' 'locking=false' 'animation=none' 'close-animation=none' \
    'startup-animation=none' 'focus-animation=none' >weston.ini
  wayland_socket=quorvale-e2e-$$
  weston --backend=x11-backend.so --width=1024 --height=768 --socket="$wayland_socket" \
    --xwayland --config="$PWD/weston.ini" --log="$PWD/weston.log" >weston.out 2>&1 &
  desktop_pid=$!
  trap 'e2e_stop_game; e2e_stop_desktop' EXIT
  e2e_wait_for 600 grep -q 'xserver listening on display' weston.log ||
    e2e_fail "weston did not start: $(tail -n 20 weston.out weston.log 2>/dev/null)"
  # shellcheck disable=SC2034  # for the caller
  xwayland_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' weston.log | head -n 1)
  e2e_park_pointer
  e2e_wait_for 600 e2e_desktop_shown || e2e_fail "weston never showed its desktop"
}

e2e_desktop_shown() {
  e2e_shot desktop.png && [ "$(e2e_pixel desktop.png 300 600)" = "$e2e_desktop" ]
}

# Weston draws the pointer into its output; it rests in the top right corner,
# away from any window, whenever a screenshot is to be searched. Weston's X11
# backend moves its pointer by the difference to the last X position it saw,
# which need not be where its pointer stands (its output may have come up
# with the pointer already inside, and a move to where the X pointer already
# is sends nothing). So the pointer goes to the bottom left first and then
# right across and up by nearly the whole screen: from anywhere, weston's
# pointer ends in the top right corner, which the window search leaves out.
e2e_park_pointer() {
  xdotool mousemove 5 760
  xdotool mousemove 1019 0
}

# The WxH+X+Y box of what is not the desktop in the screenshot $1: the
# pointer's corner left out, and the desktop under weston's shadow around X11
# windows counted as desktop.
e2e_window_box() {
  convert "$1" -fill "#$e2e_desktop" -draw 'rectangle 960,0 1023,60' \
    -fuzz 25% -fill "#$e2e_desktop" -opaque "#$e2e_desktop" \
    -bordercolor "#$e2e_desktop" -border 1 -trim -format '%wx%h%X%Y' info: 2>/dev/null
}

# True when the screenshot $1 shows the game's 400 x 400 window on the
# desktop; sets x0 and y0 to its top left corner.
e2e_game_on_desktop() {
  local box
  box=$(e2e_window_box "$1") || return 1
  [[ $box =~ ^400x400([+-][0-9]+)([+-][0-9]+)$ ]] || return 1
  # Less the border added above.
  x0=$((BASH_REMATCH[1] - 1)) y0=$((BASH_REMATCH[2] - 1))
}

# Waits for the game's window to stand still on weston's desktop; sets x0, y0.
e2e_find_on_desktop() {
  local last=""
  for _ in $(seq 300); do
    e2e_park_pointer
    if e2e_shot found.png && e2e_game_on_desktop found.png; then
      # Twice at the same place: the desktop has finished putting it there.
      [ "$last" = "$x0 $y0" ] && return 0
      last="$x0 $y0"
    fi
    sleep 0.1
  done
  e2e_fail "the window never stood on the desktop: $(e2e_window_box found.png)"
}

# True when the colour $1 (hex) is weston's desktop green, plain or darkened
# by a shadow: green well above red and blue.
e2e_desktop_green() {
  local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
  [ "$g" -ge 64 ] && [ "$g" -gt $((2 * r)) ] && [ "$g" -gt $((2 * b)) ]
}

# Drags with the left button from ($1, $2) to ($3, $4), screen coordinates,
# in steps the desktop takes for a drag.
e2e_drag() {
  local i steps=8
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  for i in $(seq "$steps"); do
    sleep 0.05
    xdotool mousemove $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
  done
  sleep 0.1
  xdotool mouseup 1
}
