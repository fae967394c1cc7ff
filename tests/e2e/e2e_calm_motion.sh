#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's wish for reduced motion on the real game under Xvfb, told by
# a fake settings portal (the ui tests' fake_portal) on a private session bus
# (dbus-run-session). config.cfg asks for both animations; there is no
# preferences.cfg, so the start is a first start:
#   GNOME's enable-animations false    both animations off in config.cfg
#   the portal's reduced-motion 1      both off
#   enable-animations true             both stay on
# Each first start leaves preferences.cfg with its first start done. After the
# first, the player turns both on again in config.cfg (as Options does) and
# starts once more, the portal still asking for calm: the player's choice stays.
# config.cfg is read after Ctrl+Q, which writes it from the running game.
# Usage: e2e_calm_motion.sh <quorvale binary> <fake_portal> <assets dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_calm_motion

game=$(realpath "$1")
portal=$(realpath "$2")
assets=$(realpath "$3")

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool dbus-run-session
  e2e_require_built "$game" "$portal"
  e2e_make_work "$assets"
  e2e_rerun_in_xvfb 150 "$here/e2e_calm_motion.sh" "$@"
fi

# ---- inside the X server, then inside a session bus of its own ----
if [ "${E2E_BUS:-}" != 1 ]; then
  E2E_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
e2e_enter_xvfb
xdotool mousemove 0 0

# The fake portal with the settings in the arguments, until portal_stop: the
# desktop of this run, stopped with it when the script ends early.
portal_start() {
  "$portal" "$@" >portal.out 2>&1 &
  desktop_pid=$!
  trap 'e2e_stop_game; e2e_stop_desktop' EXIT
  e2e_wait_for 100 grep -qx ready portal.out || e2e_fail "the fake portal did not start: $(cat portal.out)"
}
portal_stop() { e2e_stop_desktop; }

# Left, top, AdvancedMode, Difficulty, then the two animation switches $1 and
# $2, BossKey.
config() { printf '%s\r\n' 300 110 FALSE easy "$1" "$2" FALSE >config.cfg; }
# Lines 5 and 6 of config.cfg, the vertical and the horizontal animation.
animations() { sed -n '5p;6p' config.cfg | tr -d '\r' | paste -sd' '; }

# Starts the game, waits for its window and ends it with Ctrl+Q.
play_once() {
  e2e_start_game "$game"
  e2e_main_window 300 110 "from config.cfg"
  e2e_wait_for 50 e2e_has_focus "$wid" || e2e_fail "the window never took the keyboard"
  xdotool key ctrl+q
  e2e_expect_exit 100 "Ctrl+Q did not end the program"
}

# A first start under the portal setting $1: config.cfg's animations are $2 after it.
first_start() {
  config TRUE TRUE
  rm -f preferences.cfg
  portal_start "$1"
  play_once
  portal_stop
  [ "$(animations)" = "$2" ] || e2e_fail "with $1 the first start left the animations at \"$(animations)\", not \"$2\""
  grep -qx 'first-start-done TRUE' preferences.cfg ||
    e2e_fail "with $1 preferences.cfg does not mark the first start done: $(cat preferences.cfg 2>&1)"
  echo "$E2E_TAG: with $1 a first start leaves the animations at $2"
}

first_start org.gnome.desktop.interface/enable-animations=false "FALSE FALSE"
# The player's choice after the first start stays, whatever the desktop says.
config TRUE TRUE
portal_start org.gnome.desktop.interface/enable-animations=false
play_once
portal_stop
[ "$(animations)" = "TRUE TRUE" ] || e2e_fail "a later start turned the player's animations to \"$(animations)\""
echo "$E2E_TAG: a later start keeps the player's animations"

first_start org.freedesktop.appearance/reduced-motion=1 "FALSE FALSE"
first_start org.gnome.desktop.interface/enable-animations=true "TRUE TRUE"
echo "$E2E_TAG: passed in $SECONDS s"
