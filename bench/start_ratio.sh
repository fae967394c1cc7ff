#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The start, timed: CPU time from exec to the first mapped window, and from
# exec to 1.5 s after it (what the start leaves for just after the map
# counts too), the game against bench/start_reference (a bare frameless round
# window that opens the mixer), in pairs under one private X server, and the
# ratios of the medians; and the resident memory 1.5 s after the map, the
# game on its title picture beside the bare window. The game starts in a
# scratch folder holding assets/ and nothing of a player's, as on a first run.
#   bench/start_ratio.sh [BUILD_DIR] [PAIRS]      (defaults: build, 31)
# Needs a build with -DQUORVALE_BENCH=ON. Run it on an idle machine: the
# figures are CPU time, but a loaded machine still stretches caches and page
# faults.
set -eu
if [ "${START_RATIO_INNER:-}" != 1 ]; then
  build=$(cd "${1:-build}" && pwd)
  pairs=${2:-31}
  source=$(cd "$(dirname "$0")/.." && pwd)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp -r "$source/assets/." "$work/"
  START_RATIO_INNER=1 START_WORK="$work" START_BUILD="$build" START_PAIRS="$pairs" \
    xvfb-run -a -n "$((200 + RANDOM % 500))" -s "-screen 0 1024x768x24 -noreset" bash "$0"
  exit $?
fi

cd "$START_WORK"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE WAYLAND_DISPLAY
probe="$START_BUILD/bench/first_map"
reference=() game=()
for ((i = 0; i < START_PAIRS; ++i)); do
  reference+=("$("$probe" "$START_BUILD/bench/start_reference")")
  game+=("$("$probe" "$START_BUILD/ui/quorvale")")
  rm -f game.sav  # every start a first start: nothing to offer
done
# Field f (1: CPU to the map, 2: CPU by 1.5 s after it, 3: KiB resident then)
# of every run, and their median.
field() { local f=$1; shift; printf '%s\n' "$@" | awk -v f="$f" '{ print $f }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
r=$(field 1 "${reference[@]}" | median) g=$(field 1 "${game[@]}" | median)
r2=$(field 2 "${reference[@]}" | median) g2=$(field 2 "${game[@]}" | median)
rm=$(field 3 "${reference[@]}" | median) gm=$(field 3 "${game[@]}" | median)
echo "pairs: $START_PAIRS"
echo "reference median CPU to first map: $r s"
echo "game median CPU to first map:      $g s"
awk -v g="$g" -v r="$r" 'BEGIN { printf "ratio: %.2f\n", g / r }'
echo "reference median CPU by 1.5 s after it: $r2 s"
echo "game median CPU by 1.5 s after it:      $g2 s"
awk -v g="$g2" -v r="$r2" 'BEGIN { printf "ratio by 1.5 s after: %.2f\n", g / r }'
awk -v g="$gm" -v r="$rm" 'BEGIN {
  printf "resident 1.5 s after the map: reference %.1f MB, game %.1f MB (%.2f x)\n",
         r / 1024, g / 1024, g / r }'
