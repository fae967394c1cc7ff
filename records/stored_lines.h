// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the line-based files of the player's own state (daily.dat,
// par.dat): their lines (SplitText in settings/text_file.h splits a line into
// words), and whole numbers as std::to_string writes them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

// A file's lines, LF-separated, a CR before the LF dropped; the last line's
// LF is optional. Empty when the bytes hold an empty line anywhere but at
// the end: no file of ours writes one.
std::vector<std::string_view> FileLines(std::string_view bytes);

// An optional '-', then at most 12 decimal digits without a leading zero
// ("0" alone, never "-0").
std::optional<int64_t> ParseWholeNumber(std::string_view text);

// "easy normal" .. "expert advanced": the words of a difficulty (0..3) and a
// mode, as the statistics rows name them; and back, nullopt for other words.
std::string RowWords(int difficultyIndex, bool advanced);
struct RowKey {
  int difficultyIndex = 0;
  bool advanced = false;
};
std::optional<RowKey> ParseRowWords(std::string_view difficulty, std::string_view mode);

}  // namespace quorvale
