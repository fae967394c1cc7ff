// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// daily.dat reader on arbitrary bytes. Properties: whatever it accepts is
// consistent, reads back the same after it is written again, and stays so
// after any day is counted into it. (What the store does with a refused file,
// set it aside, the unit tests cover on real files.)
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "records/daily_file.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<DailyStats> parsed = ParseDailyStats(bytes);
  if (!parsed) return 0;
  for (const DailyRow& row : parsed->rows) fuzz::Check(row.Consistent(), "inconsistent row");
  fuzz::Check(ParseDailyStats(FormatDailyStats(*parsed)) == parsed, "a rewrite changed it");

  // A day and a game from the input's first bytes, counted into it.
  const auto byte = [&](size_t i) { return size > i ? data[i] : uint8_t{0}; };
  GameOutcome game;
  game.kind = byte(0) & 1 ? GameOutcome::Kind::Discarded : GameOutcome::Kind::Finished;
  game.difficulty = std::string(kDifficultyWords[byte(1) % kDifficultyWords.size()]);
  game.advanced = byte(2) & 1;
  game.hinted = byte(2) & 2;
  const int64_t day = static_cast<int64_t>(byte(3) | byte(4) << 8 | (byte(5) & 0x3F) << 16);
  DailyStats counted = *parsed;
  if (const std::optional<CalendarDate> date = DateOfDay(day)) counted.Record(*date, game);
  for (const DailyRow& row : counted.rows)
    fuzz::Check(row.Consistent(), "counting a day made a row inconsistent");
  fuzz::Check(ParseDailyStats(FormatDailyStats(counted)) == counted,
              "figures after a counted day do not read back");
  return 0;
}
