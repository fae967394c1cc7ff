#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_format.sh <clang-format> <source dir>: fails, naming the files and
# lines, when a C++ source differs from what clang-format makes of it.
# The sources are git's when the tree is a clone, else every .cpp and .h
# outside build folders.
set -euo pipefail
clang_format=$1
cd -- "$2"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
[ ${#files[@]} -gt 0 ] || { echo "check_format: no sources found in $2" >&2; exit 1; }
"$clang_format" --dry-run -Werror -- "${files[@]}"
echo "check_format: ${#files[@]} files formatted as .clang-format says"
