#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in other languages, under Xvfb in the C locale with LANGUAGE
# naming the language, as a desktop sets it:
#   German and Russian: the Options and Records dialogs carry their captions
#   in that language; French: the new-game question and Qt's own buttons;
#   English: a broken picture is reported in English, not in Russian;
#   Italian and C.UTF-8 (no catalogue of their own): a missing picture is told
#   once, in English, naming the file;
#   German: the title picture carries its words in German.
# Screenshots of each are left in the artifacts folder for a look.
# Usage: e2e_language.sh <quorvale binary> <assets dir> <artifacts dir>
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=e2e_lib.sh
source "$here/e2e_lib.sh"
E2E_TAG=e2e_language

game=$(realpath "$1")
assets=$(realpath "$2")
mkdir -p "$3"
artifacts=$(realpath "$3")

if ! e2e_inside_xvfb; then
  e2e_require_tools xvfb-run xdotool import
  e2e_require_built "$game"
  e2e_make_work "$assets"
  e2e_rerun_in_xvfb 230 "$here/e2e_language.sh" "$game" "$assets" "$artifacts"
fi

# ---- inside the X server ----
e2e_enter_xvfb
# The script reads window names in UTF-8; the game gets the C locale.
export LC_ALL=C.UTF-8
in_c_locale() { exec env -u LC_ALL -u LC_MESSAGES LANG=C "$@"; }

# Starts the game with LANGUAGE=$1 and waits for its window.
start_in() {
  e2e_stop_game
  rm -f config.cfg
  e2e_start_game in_c_locale LANGUAGE="$1" "$game"
  e2e_main_window 277 128
  rm -f started.png
  e2e_wait_for 50 e2e_settled started.png || e2e_fail "the window never settled"
}

# The first visible window captioned exactly $1, compared as text: xdotool's
# own search takes a pattern, which does not match Cyrillic captions.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}
window_gone() { ! window_named "$1" >/dev/null; }

# Waits for the window captioned $1 and leaves its picture in $2.
shoot() {
  e2e_wait_for 50 window_named "$1" || e2e_fail "no window captioned \"$1\""
  local window
  window=$(window_named "$1")
  rm -f dialog.png
  e2e_wait_for 50 e2e_settled dialog.png || e2e_fail "\"$1\" never settled"
  import -window "$window" "$artifacts/$2" || e2e_fail "no screenshot of \"$1\""
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key Escape
  e2e_wait_for 50 window_gone "$1" || e2e_fail "\"$1\" did not close"
}

for row in "de Optionen Rekorde" "ru Настройки Рекорды"; do
  read -r language options records <<<"$row"
  start_in "$language"
  e2e_press_skin options
  shoot "$options" "options.$language.png"
  e2e_press_skin records
  shoot "$records" "records.$language.png"
done

# The question comes only while a game runs: the first New game deals.
start_in fr
e2e_press_skin new
rm -f dealt.png
e2e_wait_for 50 e2e_settled dealt.png || e2e_fail "the deal never settled"
e2e_press_skin new
shoot "Nouvelle partie" new-game.fr.png

# A broken picture, as a player who replaced it might leave it.
e2e_stop_game
printf 'not a picture' >images/splash.bmp
e2e_start_game in_c_locale LANGUAGE=en "$game"
e2e_wait_for 300 e2e_window Error || e2e_fail "no message captioned \"Error\""
if window_named "Ошибка" >/dev/null; then e2e_fail "the message is captioned in Russian"; fi
shoot Error broken-picture.en.png
e2e_stop_game
cp "$assets/images/splash.bmp" images/splash.bmp

# A missing picture where no catalogue serves the language: English, told
# once though the game reads boxes.bmp twice, naming the file. Every message
# the game shows is also written to its output.
mv images/boxes.bmp boxes.bmp.away
for locale in "LANG=it_IT.UTF-8" "LANG=C.UTF-8"; do
  e2e_stop_game
  rm -f config.cfg
  e2e_start_game env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "$locale" "$game"
  e2e_wait_for 300 e2e_window Error || e2e_fail "$locale: no message captioned \"Error\""
  grep -qF "quorvale: Error: Cannot load boxes: $PWD/images/boxes.bmp" game.log ||
    e2e_fail "$locale: the message is not English naming the file"
  import -window "$(e2e_window Error)" "$artifacts/missing-picture.${locale#LANG=}.png"
  xdotool windowfocus "$(e2e_window Error)" 2>/dev/null || true
  xdotool key Return
  # The game's window comes only after every message of its start.
  e2e_wait_for 300 e2e_window Quorvale || e2e_fail "$locale: no window after the message"
  [ "$(grep -c 'boxes.bmp' game.log)" = 1 ] || e2e_fail "$locale: the missing picture was told twice"
done
e2e_stop_game
mv boxes.bmp.away images/boxes.bmp

# The German title picture: its words are not the English ones.
start_in de
e2e_shot "$artifacts/splash.de.png" "$(e2e_board_area)"
start_in en
e2e_shot splash.en.png "$(e2e_board_area)"
e2e_same splash.en.png "$artifacts/splash.de.png" && e2e_fail "the German splash shows the English words"
e2e_stop_game
echo "e2e_language: passed"
