// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the fuzz targets. Every target parses its bytes in
// memory: the real file handling is the unit tests' to cover, and a file per
// input would cost the fuzzer most of its speed.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The targets' own checks and oracles are left out of the coverage
// instrumentation: their comparisons almost always pass, so tracing them
// guides the fuzzer nowhere and only costs it speed. AddressSanitizer and
// UndefinedBehaviorSanitizer still watch them.
#define QUORVALE_FUZZ_ORACLE __attribute__((no_sanitize("coverage")))

namespace quorvale::fuzz {

// A property the target checks failed: report it the way libFuzzer notices.
[[noreturn]] QUORVALE_FUZZ_ORACLE inline void Fail(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

QUORVALE_FUZZ_ORACLE inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// Texts from the front of an input, read the way
// FuzzedDataProvider::ConsumeRandomLengthString reads them (two backslashes
// are one, a backslash before anything else ends the text), but where they
// lie: each is built once at its length, and the rest of the input is a view,
// not a copy. A target that reads dozens of texts an input would otherwise
// spend much of its time growing strings in the sanitizer's allocator.
// Numbers still come from the provider, which takes them from the back. Not
// instrumented either: how an input is cut into texts is not code under test.
class FrontReader {
 public:
  FrontReader(FuzzedDataProvider& in, const uint8_t* data)
      : in_(in), data_(reinterpret_cast<const char*>(data)) {}

  QUORVALE_FUZZ_ORACLE std::string Text(size_t maxLength) {
    const std::string_view rest = Rest();
    size_t length = 0, taken = 0;
    for (; length < maxLength && taken < rest.size(); ++length) {
      if (rest[taken] == '\\' && taken + 1 < rest.size()) {
        taken += 2;
        if (rest[taken - 1] != '\\') break;
      } else {
        ++taken;
      }
    }
    std::string text(length, '\0');
    for (size_t i = 0, at = 0; i < length; ++i, ++at) {
      if (rest[at] == '\\' && at + 1 < rest.size()) ++at;
      text[i] = rest[at];
    }
    Skip(taken);
    return text;
  }

  // What the provider has left, from the front.
  std::string_view Rest() const { return {data_ + front_, in_.remaining_bytes()}; }

 private:
  QUORVALE_FUZZ_ORACLE void Skip(size_t count) {
    front_ += count;
    char scratch[256];
    while (count > 0) {
      const size_t step = std::min(count, sizeof scratch);
      in_.ConsumeData(scratch, step);
      count -= step;
    }
  }

  FuzzedDataProvider& in_;
  const char* data_;
  size_t front_ = 0;
};

}  // namespace quorvale::fuzz
