#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A dialog of the game as a native Wayland client of weston (nested in Xvfb):
#   the Options button opens "Options" as a child of the game's toplevel (the
#   client's Wayland trace shows xdg_toplevel.set_parent naming the game's
#   toplevel), so the compositor keeps it above the game's window, and
#   weston shows it whole. Where it stands is weston's choice: xdg-shell lets
#   no client place a toplevel, and weston does not centre a child on its parent.
# The screenshot of the dialog over the game goes to <dir>/e2e_dialogs_wayland.png.
# Usage: e2e_dialogs_wayland.sh <quorvale binary> <assets dir> [<dir for the screenshot>]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_dialogs_wayland
# The trace is long; a failure shows its end.
E2E_LOG_LINES=40

game=$(realpath "$1")
assets=$(realpath "$2")
if [ -n "${3:-}" ]; then mkdir -p "$3"; fi
outdir=${3:+$(realpath "$3")}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare weston
  e2e_require_built "$game"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 123 45 FALSE normal FALSE FALSE FALSE >"$work/config.cfg"
  e2e_rerun_in_xvfb 170 "$here/e2e_dialogs_wayland.sh" "$game" "$assets" "$outdir"
fi

# ---- inside the X server ----
e2e_enter_xvfb
E2E_FAIL_SHOT=${outdir:+$outdir/e2e_dialogs_wayland_failure.png}
e2e_start_weston

# The client's side of the protocol goes to the game's log.
e2e_start_game env -u DISPLAY WAYLAND_DISPLAY="$wayland_socket" QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=client "$game"
e2e_find_on_desktop
cp found.png game.png

# The toplevel whose title is $1, as the trace names it (xdg_toplevel@N).
toplevel() {
  sed -n "s/.*-> \(xdg_toplevel@[0-9]*\)\.set_title(\"$1\").*/\1/p" "${E2E_LOG:-game.log}" | tail -n 1
}
# True once the trace shows toplevel "Options" made a child of the game's.
options_is_child() {
  local main options
  main=$(toplevel Quorvale) options=$(toplevel Options)
  [ -n "$main" ] && [ -n "$options" ] &&
    grep -q -- "-> $options\.set_parent($main)" "${E2E_LOG:-game.log}"
}
# The WxH+X+Y box of the dialog's face (Qt's window colour) on the screen now.
dialog_box() {
  e2e_shot now.png &&
    convert now.png -fill black +opaque "#$dialog_face" -trim -format '%wx%h%X%Y' info: 2>/dev/null
}
# True when the whole dialog shows: its face covers at least its client area.
dialog_shown() {
  local box
  e2e_park_pointer
  box=$(dialog_box) || return 1
  [[ $box =~ ^([0-9]+)x([0-9]+)[+-] ]] && [ "${BASH_REMATCH[1]}" -ge 219 ] &&
    [ "${BASH_REMATCH[2]}" -ge 367 ]
}
dialog_face=EFEFEF

e2e_press_skin options 0.3
e2e_wait_for 100 options_is_child ||
  e2e_fail "no xdg_toplevel.set_parent made \"Options\" ($(toplevel Options)) a child of the game's toplevel ($(toplevel Quorvale))"
e2e_wait_for 100 dialog_shown || e2e_fail "\"Options\" did not show: its face covers $(dialog_box)"
if [ -n "$outdir" ]; then cp now.png "$outdir/e2e_dialogs_wayland.png" || true; fi

e2e_stop_game
echo "e2e_dialogs_wayland: passed"
