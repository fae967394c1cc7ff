// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/kodirovka.h"

#include <algorithm>

namespace quorvale {

// Turns a text into a fixed-length stored line and back. EncodeLine hands its work to
// AppendEncodedLine, which writes the length character, the masked text and the filler straight
// into the caller's string. DecodeLine reads the length character to tell text from filler, then
// applies the same XOR, which undoes itself.
static_assert(kLengthBias + kMaxLineText <= 255, "a length character must not wrap");
static_assert(kMask < 32, "printable codes must stay printable after masking");

std::string EncodeLine(const std::string& text, Random& random) {
  std::string line;
  AppendEncodedLine(line, text, random);
  return line;
}

void AppendEncodedLine(std::string& out, std::string_view text, Random& random) {
  random.Randomize();
  const size_t length = std::min(text.size(), static_cast<size_t>(kMaxLineText));
  const size_t start = out.size();
  out.resize(start + kStoredLineLength);
  char* line = out.data() + start;
  line[0] = static_cast<char>(static_cast<uint8_t>(length + kLengthBias));
  for (size_t i = 0; i < length; ++i)
    line[i + 1] = static_cast<char>(static_cast<uint8_t>(text[i]) ^ kMask);
  for (size_t i = length + 1; i < static_cast<size_t>(kStoredLineLength); ++i)
    line[i] = static_cast<char>(kFillerFirst + random.Next(kFillerCount));
}

std::string DecodeLine(std::string_view line) {
  if (line.empty()) return {};
  const int length = static_cast<int>(static_cast<uint8_t>(line[0])) - kLengthBias;
  if (length < 1) return {};
  // The length byte can claim up to 255 - 72 = 183, so the end is also held to the bytes present
  // and to 31. It is at least 1 here, so end - 1 cannot wrap.
  const size_t end = std::min(
      {line.size(), static_cast<size_t>(length) + 1, static_cast<size_t>(kMaxLineText) + 1});
  std::string text(line.substr(1, end - 1));
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ kMask);
  return text;
}

}  // namespace quorvale
