// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ranking.h"

#include <limits>

#include "settings/text_file.h"

namespace quorvale {

namespace {

// A points text that is no decimal integer (an empty line of a short file, a
// hand edit) sits below every possible score, so a finished game takes its
// place instead of being refused.
int64_t PointsValue(const std::string& text) {
  const auto value = ParseDecimal32(text);
  return value ? *value : std::numeric_limits<int64_t>::min();
}

}  // namespace

RecordPlace RankScore(RecordTable& recs, const std::string& difficulty, int32_t score) {
  RecordPlace result;
  result.DiffNo = DifficultyNumber(difficulty);
  if (result.DiffNo == 0) return result;
  const int s = result.DiffNo;
  const auto P = [&](int e) { return PointsValue(recs.Points(s, e)); };

  // Three checks, a later success overriding an earlier one. On a table that
  // runs best to worst this finds the first place whose points are below the
  // score; the order matters only for a table that has been tampered with.
  if (P(kEntries) < score) {
    result.Place = kEntries;
    result.IsRecord = true;
  }
  for (int i = 2; i <= kEntries; ++i) {
    if (P(i - 1) >= score && P(i) < score) {
      result.Place = i;
      result.IsRecord = true;
      break;
    }
  }
  if (P(1) < score) {
    result.Place = 1;
    result.IsRecord = true;
  }
  if (!result.IsRecord) return result;

  for (int m = kEntries - 1; m >= result.Place; --m) {
    recs.Name(s, m + 1) = recs.Name(s, m);
    recs.Points(s, m + 1) = recs.Points(s, m);
  }
  recs.Points(s, result.Place) = std::to_string(score);
  return result;
}

void StoreName(RecordTable& recs, const RecordPlace& place, const std::string& name) {
  if (!place.IsRecord || place.DiffNo < 1 || place.DiffNo > kSections || place.Place < 1 ||
      place.Place > kEntries)
    return;
  recs.Name(place.DiffNo, place.Place) = CleanName(name);
}

std::string CleanName(const std::string& cp1251) {
  std::string name;  // most names fit without an allocation of their own
  for (const char c : cp1251) {
    if (name.size() == static_cast<size_t>(kMaxNameLength)) break;
    if (static_cast<uint8_t>(c) >= 32) name.push_back(c);
  }
  return name;
}

}  // namespace quorvale
