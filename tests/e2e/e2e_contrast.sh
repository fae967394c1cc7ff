#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The texts of the real window stand out from what lies behind them, measured
# in screenshots (e2e_contrast): the splash's lines, the score and bonus, and
# the tooltip over the board (with more contrast asked for in preferences.cfg)
# reach a contrast ratio of 4.5 : 1.
# Usage: e2e_contrast.sh <quorvale binary> <e2e_contrast> <assets dir> [<dir for the screenshots>]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_contrast

game=$(realpath "$1")
measure=$(realpath "$2")
assets=$(realpath "$3")
outdir=${4:+$(realpath -m "$4")}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import convert compare
  e2e_require_built "$game" "$measure"
  e2e_make_work "$assets"
  rm -f "$work/config.cfg"
  # The player asked for more contrast: the tooltip's darker text is measured.
  printf 'Quorvale preferences 1\nspeed normal\nzoom 100\nfirst-start-done TRUE\ncontrast high\n' \
    >"$work/preferences.cfg"
  if [ -n "$outdir" ]; then mkdir -p "$outdir"; fi
  e2e_rerun_in_xvfb 150 "$here/e2e_contrast.sh" "$game" "$measure" "$assets" "$outdir"
fi

# ---- inside the X server ----
e2e_enter_xvfb
e2e_start_game "$game"
e2e_main_window 277 128
e2e_rest

# Measures the screenshot $1 for $2 (fields, tooltip, splash); fails the run below 4.5 : 1.
measured() {
  local said
  said=$("$measure" "$1" "$x0" "$y0" "$2") || e2e_fail "too little contrast: $said (letter pixels, lowest ratio) in $1"
  echo "e2e_contrast: $said"
  if [ -n "$outdir" ]; then cp "$1" "$outdir/contrast_$2.png" || true; fi
}

splash_up() { e2e_shot splash.png && "$measure" splash.png "$x0" "$y0" splash >/dev/null; }
e2e_wait_for 100 splash_up || true
e2e_wait_for 50 e2e_settled splash.png || e2e_fail "the splash never settled"
measured splash.png splash

board=$(e2e_board_area)
e2e_press_skin new
e2e_rest
dealt() { e2e_shot dealt.png && [ "$(e2e_diff_pixels splash.png dealt.png "$board")" -gt 1000 ]; }
e2e_wait_for 30 dealt || e2e_fail "New game did not deal a board"
e2e_wait_for 30 e2e_settled dealt.png || e2e_fail "the dealt board never settled"

# The tooltip over a group; the bonus field shows the same number.
tip_up() { e2e_shot tip.png && "$measure" tip.png "$x0" "$y0" tooltip >/dev/null; }
# The deal is random: cells are tried until one holds a group. Where none
# does, or the tooltip falls short, the measure below says so.
for cell in "3 10" "8 10" "13 10" "5 9" "10 9" "2 8" "7 7" "12 6" "4 5" "9 4" "14 3" "6 2"; do
  read -r column row <<<"$cell"
  e2e_point_cell "$column" "$row"
  e2e_wait_for 10 tip_up && break
done
e2e_wait_for 30 e2e_settled tip.png || e2e_fail "the tooltip never settled"
measured tip.png tooltip
measured tip.png fields
