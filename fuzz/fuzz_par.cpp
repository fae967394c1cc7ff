// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// par.dat reader on arbitrary bytes. Properties: whatever it accepts reads
// back the same after it is written again, stays within its bound, and stays
// readable after any par is put into it. (What the cache does with a refused
// file, set it aside, the unit tests cover on real files.)
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "records/par_cache.h"
#include "records/statistics_file.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<ParTable> parsed = ParseParTable(bytes);

  if (!parsed) return 0;
  fuzz::Check(parsed->entries.size() <= kParCacheEntries, "more entries than the bound");
  fuzz::Check(ParseParTable(FormatParTable(*parsed)) == parsed, "a rewrite changed it");

  // A par from the input's first bytes, put into it.
  const auto byte = [&](size_t i) { return size > i ? data[i] : uint8_t{0}; };
  const ParKey key{byte(0) % 4, (byte(1) & 1) != 0,
                   static_cast<int32_t>((byte(2) | byte(3) << 8 | byte(4) << 16) % 86'400'000)};
  const int32_t par =
      static_cast<int32_t>((byte(5) | byte(6) << 8) % (kHighestScore - kLowestScore + 1)) +
      kLowestScore;
  ParTable put = *parsed;
  fuzz::Check(put.Put(key, par), "a par in range was refused");
  fuzz::Check(put.Find(key) == par, "the par put is not found");
  fuzz::Check(put.entries.size() <= kParCacheEntries, "a put broke the bound");
  fuzz::Check(ParseParTable(FormatParTable(put)) == put,
              "the cache after a put does not read back");
  return 0;
}
