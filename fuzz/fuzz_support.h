// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the fuzz targets. Every target parses its bytes in
// memory: the real file handling is the unit tests' to cover, and a file per
// input would cost the fuzzer most of its speed.
#include <cstdio>
#include <cstdlib>

namespace quorvale::fuzz {

// A property the target checks failed: report it the way libFuzzer notices.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

}  // namespace quorvale::fuzz
