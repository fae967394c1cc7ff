// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/kodirovka.h"

#include <algorithm>

namespace quorvale {

static_assert(kLengthBias + kMaxLineText <= 255, "a length character must not wrap");
static_assert(kMask < 32, "printable codes must stay printable after masking");

std::string EncodeLine(const std::string& text, Random& random) {
  random.Randomize();
  const size_t length = std::min(text.size(), static_cast<size_t>(kMaxLineText));
  std::string line;
  line.reserve(kStoredLineLength);
  line.push_back(static_cast<char>(static_cast<uint8_t>(length + kLengthBias)));
  for (size_t i = 0; i < length; ++i)
    line.push_back(static_cast<char>(static_cast<uint8_t>(text[i]) ^ kMask));
  while (line.size() < static_cast<size_t>(kStoredLineLength))
    line.push_back(static_cast<char>(kFillerFirst + random.Next(kFillerCount)));
  return line;
}

std::string DecodeLine(const std::string& line) {
  if (line.empty()) return {};
  const int length = static_cast<int>(static_cast<uint8_t>(line[0])) - kLengthBias;
  if (length < 1) return {};
  const size_t end = std::min(
      {line.size(), static_cast<size_t>(length) + 1, static_cast<size_t>(kMaxLineText) + 1});
  std::string text;
  text.reserve(end - 1);
  for (size_t i = 1; i < end; ++i)
    text.push_back(static_cast<char>(static_cast<uint8_t>(line[i]) ^ kMask));
  return text;
}

}  // namespace quorvale
