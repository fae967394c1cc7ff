// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/stored_lines.h"

#include "settings/settings.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

// Takes the text of line-based files apart and builds the words of one row. FileLines gives the
// lines, and the two Parse functions turn words from them into numbers and row keys. Input that
// breaks a rule is refused whole, as an empty vector or nullopt, and not repaired. RowWords and
// ParseRowWords share the table below: position 1 is the advanced mode in both directions.
constexpr std::string_view kModeWords[2] = {"normal", "advanced"};
// Twelve digits stay far below the int64_t limit, so the sum in ParseWholeNumber cannot overflow.
constexpr size_t kLongestNumber = 12;

}  // namespace

// The lines are views into `bytes`, which must outlive them.
std::vector<std::string_view> FileLines(std::string_view bytes) {
  std::vector<std::string_view> lines = SplitText(bytes, '\n');
  if (lines.back().empty()) lines.pop_back();  // the last line's end
  for (std::string_view& line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Tested after the CR is gone, so a line holding just a CR counts as empty too.
    if (line.empty()) return {};
  }
  return lines;
}

std::optional<int64_t> ParseWholeNumber(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty() || digits.size() > kLongestNumber) return std::nullopt;
  if (digits[0] == '0' && (digits.size() > 1 || negative)) return std::nullopt;
  int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::string RowWords(int difficultyIndex, bool advanced) {
  return std::string(kDifficultyWords[static_cast<size_t>(difficultyIndex)]) + " " +
         std::string(kModeWords[advanced ? 1 : 0]);
}

std::optional<RowKey> ParseRowWords(std::string_view difficulty, std::string_view mode) {
  const int index = DifficultyIndex(difficulty);
  if (index < 0) return std::nullopt;
  if (mode != kModeWords[0] && mode != kModeWords[1]) return std::nullopt;
  return RowKey{index, mode == kModeWords[1]};
}

}  // namespace quorvale
