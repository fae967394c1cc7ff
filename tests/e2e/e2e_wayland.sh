#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary as a native Wayland client of weston (nested in Xvfb):
#   the corners of the circle show the desktop and take no clicks, the centre
#   shows the game, the close button ends it, and config.cfg keeps the place
#   it was started with (the compositor placed the window, not the game).
# Usage: e2e_wayland.sh <quorvale binary> <assets dir> [<dir for the screenshot>]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_wayland

game=$(realpath "$1")
assets=$(realpath "$2")
if [ -n "${3:-}" ]; then mkdir -p "$3"; fi
outdir=${3:+$(realpath "$3")}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare weston
  e2e_require_built "$game"
  e2e_make_work "$assets"
  # Left, top, AdvancedMode, Difficulty, VertAnimation, HorizAnimation, BossKey.
  printf '%s\r\n' 123 45 TRUE normal TRUE TRUE FALSE >"$work/config.cfg"
  e2e_rerun_in_xvfb 170 "$here/e2e_wayland.sh" "$game" "$assets" "$outdir"
fi

# ---- inside the X server ----
e2e_enter_xvfb
E2E_FAIL_SHOT=${outdir:+$outdir/e2e_wayland_failure.png}
e2e_start_weston

# What a player gets on a Wayland session: Qt's wayland plugin, no X server.
e2e_start_game env -u DISPLAY WAYLAND_DISPLAY="$wayland_socket" QT_QPA_PLATFORM=wayland "$game"
e2e_find_on_desktop
if [ -n "$outdir" ]; then cp found.png "$outdir/e2e_wayland.png" || true; fi

for corner in "2 2" "397 2" "2 397" "397 397"; do
  read -r cx cy <<<"$corner"
  colour=$(e2e_pixel found.png $((x0 + cx)) $((y0 + cy)))
  [ "$colour" = "$e2e_desktop" ] || e2e_fail "the corner at $corner shows $colour, not the desktop"
done
centre=$(e2e_pixel found.png $((x0 + 200)) $((y0 + 200)))
[ "$centre" != "$e2e_desktop" ] || e2e_fail "the centre shows the desktop"

# A drag that starts in the top left corner (outside the circle, level with
# the drag zone) reaches the desktop, not the game: the window stays. The drag
# that follows from the drag zone proper moves it by its own distance only.
e2e_drag $((x0 + 4)) $((y0 + 4)) $((x0 + 154)) $((y0 + 104))
e2e_drag $((x0 + 200)) $((y0 + 40)) $((x0 + 260)) $((y0 + 70))
start="$x0 $y0"
read -r sx sy <<<"$start"
e2e_find_on_desktop
[ "$x0 $y0" = "$((sx + 60)) $((sy + 30))" ] ||
  e2e_fail "after the two drags the window stands at $x0,$y0, not $((sx + 60)),$((sy + 30)) (it was at $start)"

e2e_press_skin close
e2e_expect_exit 100 "the close button did not end the program"

expected=$'123\r\n45\r\nTRUE\r\nnormal\r\nTRUE\r\nTRUE\r\nFALSE\r\n'
[ "$(cat config.cfg; echo .)" = "$expected." ] || e2e_fail "config.cfg holds: $(od -c config.cfg | head)"
echo "e2e_wayland: passed"
