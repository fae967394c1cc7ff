#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue complete (no unfinished, untranslated, fuzzy or obsolete
# entry) and up to date: scripts/update-translations, run on a copy, changes
# nothing. Every language has its help page.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

mapfile -t languages < <(grep -v '^[[:space:]]*\(#\|$\)' "$root/translations/LINGUAS")
for language in "${languages[@]}"; do
  ts="$root/translations/quorvale_$language.ts"
  po="$root/translations/$language.po"
  [ -f "$ts" ] || fail "$ts is missing"
  [ -f "$po" ] || fail "$po is missing"
  [ -f "$ts" ] && grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$ts" >&2 &&
    fail "$ts has unfinished or obsolete entries"
  if [ -f "$po" ]; then
    stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "$po: $stats"
    case $stats in *untranslated* | *fuzzy*) fail "$po: $stats" ;; esac
    grep -q '^#~' "$po" && fail "$po has obsolete entries"
  fi
  # English is help.html itself.
  [ "$language" = en ] || [ -f "$root/assets/help.$language.html" ] ||
    fail "assets/help.$language.html is missing"
done

"$root/scripts/update-translations" "$work" >/dev/null
for file in "$root"/translations/*.ts "$root"/translations/*.po; do
  name=$(basename -- "$file")
  diff -u "$file" "$work/$name" >&2 ||
    fail "$name is not up to date: run scripts/update-translations"
done
[ $status -eq 0 ] && echo "ok: ${#languages[@]} languages complete and up to date"
exit $status
