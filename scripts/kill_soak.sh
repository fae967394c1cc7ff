#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game killed again and again during fast play, under Xvfb:
# SOAK_KILLS starts (default 200), each dealing a new game (which gives up the
# one left before, so the statistics count it) and clicking a few cells as
# fast as the pointer goes, then SIGKILL at a random moment, often in the
# middle of a save. After every kill each file of the folder must be whole
# (e2e_check_files) and the statistics must never have counted fewer games.
# Usage: kill_soak.sh <quorvale binary> <assets dir> <e2e_check_files helper>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/e2e_lib.sh
source "$here/../tests/e2e/e2e_lib.sh"
E2E_TAG=kill_soak E2E_LOG_LINES=20

game=$(realpath "$1")
assets=$2
check=$(realpath "$3")
kills=${SOAK_KILLS:-200}

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool
  e2e_require_built "$game" "$check"
  e2e_make_work "$assets"
  # Place 100,100; no animations, so the moves and their saves come fast.
  printf '100\r\n100\r\nTRUE\r\neasy\r\nFALSE\r\nFALSE\r\nFALSE\r\n' >"$work/config.cfg"
  e2e_rerun_in_xvfb "${SOAK_TIMEOUT:-3600}" "$here/kill_soak.sh" "$@"
fi

# ---- inside the X server ----
e2e_enter_xvfb
started=$SECONDS
counted=0 offered=0 saved=0
for n in $(seq "$kills"); do
  [ ! -e game.sav ] || saved=$((saved + 1))
  e2e_start_game "$game"
  e2e_main_window 100 100
  e2e_keys n
  # A handful of clicks on random cells, without waiting for any of them.
  for _ in $(seq $((RANDOM % 8 + 1))); do
    e2e_point_cell $((RANDOM % 15 + 1)) $((RANDOM % 10 + 1)) click 1
  done
  # The kill comes at a random moment of the last move and its save.
  sleep "0.0$((RANDOM % 10))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  now=$("$check" .) || e2e_fail "after kill $n: $now"
  [ "$now" -ge "$counted" ] || e2e_fail "after kill $n the statistics went back from $counted to $now"
  counted=$now
done
echo "$E2E_TAG: $kills kills in $((SECONDS - started)) s: 0 damaged files," \
  "statistics rose to $counted games, a saved game was left before $saved of the starts"
