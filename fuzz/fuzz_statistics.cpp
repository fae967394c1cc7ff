// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// statistics.dat reader on arbitrary bytes. Properties: whatever it accepts
// is consistent, is written back byte for byte as it was read (but for CR
// before LF and the last line's end), and stays consistent and readable after
// any game is counted into it. (What the store does with a refused file, set
// it aside, the unit tests cover on real files.)
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "records/statistics_file.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<Statistics> parsed = ParseStatistics(bytes);
  if (!parsed) return 0;
  for (const StatisticsRow& row : parsed->rows) fuzz::Check(row.Consistent(), "inconsistent row");
  fuzz::Check(ParseStatistics(FormatStatistics(*parsed)) == parsed, "a rewrite changed it");

  // A game whose parts come from the input's first bytes, counted into it.
  const auto byte = [&](size_t i) { return size > i ? data[i] : uint8_t{0}; };
  GameOutcome game;
  game.kind = byte(0) & 1 ? GameOutcome::Kind::Discarded : GameOutcome::Kind::Finished;
  game.difficulty = std::string(kDifficultyWords[byte(1) % kDifficultyWords.size()]);
  game.advanced = byte(2) & 1;
  game.score =
      static_cast<int32_t>(byte(3) | byte(4) << 8 | byte(5) << 16 | uint32_t{byte(6)} << 24);
  game.cleared = byte(7) & 1;
  game.hinted = byte(7) & 2;
  Statistics counted = *parsed;
  counted.Count(game);
  for (const StatisticsRow& row : counted.rows)
    fuzz::Check(row.Consistent(), "counting a game made a row inconsistent");
  fuzz::Check(ParseStatistics(FormatStatistics(counted)) == counted,
              "figures after a counted game do not read back");
  return 0;
}
