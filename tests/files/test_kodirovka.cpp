// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "records/kodirovka.h"

namespace quorvale {
namespace {

// Checks how a text becomes one line of 31 bytes and comes back: a length byte raised by
// kLengthBias, the text XORed with kMask, then random filler. The tests first show that such bytes
// cannot pass for a line break, then encode with EncodeLine and read back with DecodeLine, also
// from lines damaged by hand. EncodeLine restarts the generator it is given from that generator's
// clock, so a fixed clock makes a line repeatable.
Random FixedClock(uint32_t ms) {
  return Random([ms] { return ms; });
}

bool IsLineBreaker(int code) { return code == '\r' || code == '\n' || code == 26; }

// Walks the ranges a written byte comes from: biased lengths, masked characters and filler. A
// single byte equal to a line break would end the line early for a reader that goes by line ends.
TEST(KodirovkaTest, NoLengthOrMaskedPrintableCharacterBreaksALine) {
  for (int length = 0; length <= kMaxLineText; ++length)
    EXPECT_FALSE(IsLineBreaker(length + kLengthBias)) << "length " << length;
  // Every Windows-1251 code from the blank up, the unassigned 0x98 included.
  for (int code = 32; code <= 255; ++code)
    EXPECT_FALSE(IsLineBreaker(code ^ kMask)) << "code " << code;
  for (int filler = kFillerFirst; filler < kFillerFirst + kFillerCount; ++filler)
    EXPECT_FALSE(IsLineBreaker(filler));
  // The longest length must still fit one byte after the bias; past 255 it would wrap and decode
  // as another length.
  EXPECT_LE(kLengthBias + kMaxLineText, 255);
  EXPECT_NE(kMask, 0);  // a zero mask would leave names readable in the file
}

TEST(KodirovkaTest, EmptyText_IsLengthCharacterAndThirtyFillers) {
  Random random;
  const std::string line = EncodeLine("", random);
  ASSERT_EQ(line.size(), 31u);
  EXPECT_EQ(static_cast<uint8_t>(line[0]), kLengthBias);
  for (size_t i = 1; i < line.size(); ++i) {
    EXPECT_GE(static_cast<uint8_t>(line[i]), 100);
    EXPECT_LE(static_cast<uint8_t>(line[i]), 219);
  }
  EXPECT_EQ(DecodeLine(line), "");
}

TEST(KodirovkaTest, ThirtyCharacters_FillTheLineWithoutFiller) {
  const std::string name =
      "Abcdefghij\xC8\xE2\xE0\xED klmnopqrst 0123";  // Cyrillic bytes among Latin
  ASSERT_EQ(name.size(), 30u);
  Random random;
  const std::string line = EncodeLine(name, random);
  ASSERT_EQ(line.size(), 31u);
  EXPECT_EQ(static_cast<uint8_t>(line[0]), kLengthBias + 30);
  // Text byte i is stored at i + 1, since the length byte comes first.
  for (size_t i = 0; i < name.size(); ++i)
    EXPECT_EQ(static_cast<uint8_t>(line[i + 1]), static_cast<uint8_t>(name[i]) ^ kMask);
  EXPECT_EQ(line.find(name.substr(0, 4)), std::string::npos);  // not readable as stored
  EXPECT_EQ(DecodeLine(line), name);
}

TEST(KodirovkaTest, RoundTripsShortTexts) {
  Random random;
  for (const std::string text : {"-12", "0", "345", "[3]", "A", "\xCF\xE5\xF2\xFF", "Anonymous"}) {
    const std::string line = EncodeLine(text, random);
    EXPECT_EQ(line.size(), 31u);
    EXPECT_EQ(DecodeLine(line), text);
  }
}

TEST(KodirovkaTest, ReseedsFromTheClockAndDrawsOneNumberPerFiller) {
  Random random = FixedClock(4242);
  random.Seed(1);
  const std::string first = EncodeLine("345", random);
  // Three characters leave 30 - 3 = 27 places to fill, one draw for each.
  EXPECT_EQ(random.draws(), 27u);

  random.Seed(99);  // whatever came before, the encoding starts from the clock
  EXPECT_EQ(EncodeLine("345", random), first);

  Random other = FixedClock(777);
  const std::string second = EncodeLine("345", other);
  // The length byte and the three masked characters take the first four bytes, the same under
  // either clock.
  EXPECT_EQ(first.substr(0, 4), second.substr(0, 4));
  EXPECT_NE(first.substr(4), second.substr(4));  // only the filler depends on the clock
}

TEST(KodirovkaTest, DecodingIgnoresFiller) {
  Random random;
  std::string line = EncodeLine("Sam", random);
  // Index 4 is the first byte after "Sam". The formula stays within 100 to 219, the filler's own
  // range: i = 4 gives 100 + 148 % 120 = 128.
  for (size_t i = 4; i < line.size(); ++i) line[i] = static_cast<char>(100 + (i * 37) % 120);
  EXPECT_EQ(DecodeLine(line), "Sam");
}

TEST(KodirovkaTest, DecodesDamagedLines) {
  // Builds a line with a chosen length byte, including ones that EncodeLine does not write.
  const auto withLength = [](int code, const std::string& rest) {
    return std::string(1, static_cast<char>(code)) + rest;
  };
  const std::string masked30(30, static_cast<char>('x' ^ kMask));
  EXPECT_EQ(DecodeLine(""), "");
  EXPECT_EQ(DecodeLine(withLength(kLengthBias, masked30)), "");
  EXPECT_EQ(DecodeLine(withLength(kLengthBias - 1, masked30)), "");
  EXPECT_EQ(DecodeLine(withLength(0, masked30)), "");
  EXPECT_EQ(DecodeLine(withLength(kLengthBias + 5, masked30.substr(0, 2))),
            "xx");  // line ends early
  // Sixty masked bytes follow, so it is the limit of thirty that stops the decoding, not the end
  // of the line.
  EXPECT_EQ(DecodeLine(withLength(255, masked30 + masked30)), std::string(30, 'x'));  // cut to 30
}

TEST(KodirovkaTest, OverlongTextIsCutToThirty) {
  Random random;
  const std::string line = EncodeLine(std::string(45, 'n'), random);
  EXPECT_EQ(line.size(), 31u);
  EXPECT_EQ(DecodeLine(line), std::string(30, 'n'));
}

}  // namespace
}  // namespace quorvale
