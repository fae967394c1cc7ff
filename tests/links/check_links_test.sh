#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-links on a small tree (fixture/: source folders alpha, beta,
# gamma and a test folder), case by case: each case changes a fresh copy of
# the tree, configures it with cmake/target_map.cmake and runs the checker,
# which must end as the case says and, when it fails, print the case's fault.
#
# Usage: check_links_test.sh <source root> <cmake> <scratch folder>
set -euo pipefail
root=$1 cmake=$2 scratch=$3
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
rm -rf -- "$scratch"
mkdir -p -- "$scratch"

# A library of its own in a folder inside beta/, which beta.cpp includes.
inner_library() {
  mkdir beta/inner
  printf '%s\n' '#pragma once' 'int Inner();' >beta/inner/inner.h
  printf '%s\n' '#include "beta/inner/inner.h"' 'int Inner() { return 0; }' >beta/inner/inner.cpp
  echo 'add_library(inner STATIC inner.cpp inner.h)' >beta/inner/CMakeLists.txt
  echo 'add_subdirectory(inner)' >>beta/CMakeLists.txt
  echo '#include "beta/inner/inner.h"' >>beta/beta.cpp
}

# Each case: its name, the status it must end with, the fault it must print
# ("" when it passes), and the change to the tree (run inside the copy).
cases=(
  "clean|0||true"
  "library not linked|1|beta/beta.cpp: includes alpha/alpha.h but beta does not link alpha|sed -i '/target_link_libraries/d' beta/CMakeLists.txt"
  "private link hands nothing on|1|gamma/gamma.cpp: includes alpha/alpha.h but gamma does not link alpha|sed -i 's/beta PUBLIC alpha/beta PRIVATE alpha/' beta/CMakeLists.txt"
  "header listed nowhere|1|alpha/loose.h: includes gamma/gamma.h but alpha does not link gamma|printf '#pragma once\n#include \"gamma/gamma.h\"\n' >alpha/loose.h"
  "declarations used undeclared|1|alpha/alpha.cpp: includes beta/plain.h but alpha does not link beta|echo '#include \"beta/plain.h\"' >>alpha/alpha.cpp"
  "declarations used as declared|0||echo '#include \"beta/plain.h\"' >>alpha/alpha.cpp; echo 'set_property(TARGET alpha PROPERTY QUORVALE_HEADERS_WITHOUT_LINK beta/plain.h)' >>alpha/CMakeLists.txt"
  "two libraries in a folder|1|alpha/: makes 2 libraries (alpha, alpha_more), a source folder makes one|touch alpha/more.cpp; echo 'add_library(alpha_more STATIC more.cpp)' >>alpha/CMakeLists.txt"
  "a folder adds to another's library|1|gamma/extra.cpp: a source of beta, which beta/CMakeLists.txt makes|touch gamma/extra.cpp; echo 'target_sources(beta PRIVATE extra.cpp)' >>gamma/CMakeLists.txt"
  "link through an alias|0||echo 'add_library(fixture::beta ALIAS beta)' >>beta/CMakeLists.txt; sed -i 's/PRIVATE beta/PRIVATE fixture::beta/' gamma/CMakeLists.txt"
  "a source folder inside another, not linked|1|beta/beta.cpp: includes beta/inner/inner.h but beta does not link inner|inner_library"
  "a source folder inside another, linked|0||inner_library; echo 'target_link_libraries(beta PRIVATE inner)' >>beta/CMakeLists.txt"
  "a test includes what it does not link|1|tests/check.cpp: includes beta/beta.h but check does not link beta|echo '#include \"beta/beta.h\"' >>tests/check.cpp"
)

failed=0
number=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name status fault change <<<"$entry"
  number=$((number + 1))
  tree="$scratch/$number/tree" build="$scratch/$number/build"
  mkdir -p -- "$tree"
  cp -r -- "$here/fixture/." "$tree/"
  (cd -- "$tree" && eval "$change")
  "$cmake" -S "$tree" -B "$build" -DTARGET_MAP_MODULE="$root/cmake/target_map.cmake" \
    >"$scratch/$number/configure.log" 2>&1 ||
    { echo "FAIL: $name: the tree does not configure" >&2; cat "$scratch/$number/configure.log" >&2; failed=1; continue; }
  rc=0
  out=$("$root/scripts/check-links" "$build/target_map.json" tests 2>&1) || rc=$?
  if [ "$rc" != "$status" ]; then
    echo "FAIL: $name: ended with $rc, not $status" >&2; echo "$out" >&2; failed=1
  elif [ -n "$fault" ] && ! grep -qxF "check-links: $fault" <<<"$out"; then
    echo "FAIL: $name: did not print \"$fault\"" >&2; echo "$out" >&2; failed=1
  else
    echo "ok: $name"
  fi
done
exit "$failed"
