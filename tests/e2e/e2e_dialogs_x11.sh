#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's dialogs on X11 with a window manager (openbox on Xvfb), opened
# from the keyboard: Options, Records, Board number and the two questions
# (New game, Hint). Each is transient for the game's own window
# (WM_TRANSIENT_FOR names it, not a hidden leader window), offers no minimise
# or maximise (_MOTIF_WM_HINTS), and opens over the game's window: the
# dialogs about centred on it (within a title bar's height: the window manager
# frames them only once they show), the questions with their middle inside
# it. A dialog opened again stands where it was closed.
# A screenshot of the Options dialog over the game goes to
# <dir>/e2e_dialogs_x11.png.
# Usage: e2e_dialogs_x11.sh <quorvale binary> <assets dir> [<dir for the screenshot>]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_dialogs_x11

game=$(realpath "$1")
assets=$(realpath "$2")
if [ -n "${3:-}" ]; then mkdir -p "$3"; fi
outdir=${3:+$(realpath "$3")}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool xprop import convert openbox
  e2e_require_built "$game"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 300 180 FALSE easy FALSE FALSE FALSE >"$work/config.cfg"
  e2e_rerun_in_xvfb 170 "$here/e2e_dialogs_x11.sh" "$game" "$assets" "$outdir"
fi

# ---- inside the X server ----
e2e_enter_xvfb
E2E_FAIL_SHOT=${outdir:+$outdir/e2e_dialogs_x11_failure.png}
e2e_start_openbox
e2e_start_game "$game"
e2e_main_window 300 180
game_hex=$(printf '0x%x' "$wid")
e2e_wait_for 50 eval '[ "$(xdotool getwindowfocus)" = "$wid" ]' ||
  e2e_fail "the game never took the keyboard"

# The frame's middle of window $1 as "x y", from its client geometry and the
# frame extents the window manager put on it.
frame_middle() {
  local geometry x y w h l r t b
  geometry=$(xdotool getwindowgeometry "$1") || return 1
  [[ $geometry =~ Position:\ ([0-9-]+),([0-9-]+).*Geometry:\ ([0-9]+)x([0-9]+) ]] || return 1
  x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]} w=${BASH_REMATCH[3]} h=${BASH_REMATCH[4]}
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  [ -n "${b:-}" ] || return 1
  echo $((x - l + (w + l + r) / 2)) $((y - t + (h + t + b) / 2))
}

# True when the frame of window $1 has its middle within $2 pixels of the
# game window's middle.
middle_near() {
  local mx my
  read -r mx my < <(frame_middle "$1") || return 1
  [ "${mx#-}" ] && (( (mx - x0 - 200) ** 2 <= $2 ** 2 && (my - y0 - 200) ** 2 <= $2 ** 2 ))
}

# Waits for the window captioned $1, checks it, then closes it with Escape.
# $2: how far its middle may lie from the game window's middle (199: anywhere
# over the window). $3, if given, is where a screenshot goes. Sets
# last_middle to the middle of its frame.
check_dialog() {
  local caption=$1 near=$2 dialog transient hints flags functions decorations
  e2e_wait_for 100 e2e_window "$caption" || e2e_fail "\"$caption\" did not open"
  dialog=$(e2e_window "$caption")
  e2e_wait_for 50 eval '[ "$(xdotool getwindowfocus)" = "$dialog" ]' ||
    e2e_fail "\"$caption\" never took the keyboard"

  transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR)
  [[ $transient == *"window id # $game_hex" ]] ||
    e2e_fail "\"$caption\" is transient for \"${transient#*: }\", not the game's window $game_hex"

  # Motif hints: flags, functions, decorations. Functions bit 8 is minimise,
  # 16 maximise; decorations bit 32 minimise, 64 maximise, 1 "all but these".
  hints=$(xprop -id "$dialog" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ',')
  read -r flags functions decorations _ <<<"$hints"
  [ -n "${decorations:-}" ] || e2e_fail "\"$caption\" has no Motif hints"
  (( (flags & 1) && (functions & 24) == 0 && (functions & 1) == 0 )) ||
    e2e_fail "\"$caption\" offers minimise or maximise: Motif hints $hints"
  (( !(flags & 2) || ((decorations & 96) == 0 && (decorations & 1) == 0) )) ||
    e2e_fail "\"$caption\" shows minimise or maximise buttons: Motif hints $hints"

  e2e_wait_for 50 middle_near "$dialog" "$near" ||
    e2e_fail "\"$caption\" is not over the game's window: its middle is at $(frame_middle "$dialog"), the window's at $((x0 + 200)) $((y0 + 200))"
  if [ -n "${3:-}" ]; then e2e_shot "$3"; fi
  last_middle=$(frame_middle "$dialog")

  xdotool key Escape
  e2e_wait_for 100 e2e_window_gone "$caption" || e2e_fail "Escape did not close \"$caption\""
  e2e_wait_for 50 eval '[ "$(xdotool getwindowfocus)" = "$wid" ]' ||
    e2e_fail "the game did not take the keyboard back after \"$caption\""
}

xdotool key o
check_dialog Options 25 "${outdir:+$outdir/e2e_dialogs_x11.png}"
# A later showing opens where the last one was closed.
first_middle=$last_middle
xdotool key o
check_dialog Options 25
[ "$last_middle" = "$first_middle" ] ||
  e2e_fail "Options reopened with its middle at $last_middle, not where it was closed ($first_middle)"
xdotool key r
check_dialog Records 25
xdotool key ctrl+g
check_dialog "Board number" 25

# The questions need a running game; N deals one over the splash at once.
xdotool key n
xdotool key n
check_dialog "New game" 199
xdotool key h
check_dialog Hint 199

xdotool key ctrl+q
e2e_expect_exit 100 "Ctrl+Q did not end the program"
echo "e2e_dialogs_x11: passed"
