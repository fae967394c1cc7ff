// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/transliteration.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorvale {

namespace {

// Converts names between UTF-8 and Windows-1251 by way of code points. Towards the code page, a
// name is decoded, control characters and combining marks are dropped, and each remaining
// character is looked up in the code page first and in the ASCII spellings second. A character
// that neither knows is left out. The way back needs no spellings: each byte maps to one code
// point, which is then encoded. Malformed input on either side turns into U+FFFD rather than an
// error, so no function here reports failure for a whole text.
constexpr char32_t kReplacement = 0xFFFD;

// Bytes 0x80..0xFF of Windows-1251; 0 marks 0x98, which it leaves undefined.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,  // 80
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,  // 88
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,  // 90
    0x0000,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,  // 98
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,  // A0
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,  // A8
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,  // B0
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,  // B8
    // C0..FF: А..я, in the order of Unicode's Cyrillic block.
    0x0410,
    0x0411,
    0x0412,
    0x0413,
    0x0414,
    0x0415,
    0x0416,
    0x0417,
    0x0418,
    0x0419,
    0x041A,
    0x041B,
    0x041C,
    0x041D,
    0x041E,
    0x041F,
    0x0420,
    0x0421,
    0x0422,
    0x0423,
    0x0424,
    0x0425,
    0x0426,
    0x0427,
    0x0428,
    0x0429,
    0x042A,
    0x042B,
    0x042C,
    0x042D,
    0x042E,
    0x042F,
    0x0430,
    0x0431,
    0x0432,
    0x0433,
    0x0434,
    0x0435,
    0x0436,
    0x0437,
    0x0438,
    0x0439,
    0x043A,
    0x043B,
    0x043C,
    0x043D,
    0x043E,
    0x043F,
    0x0440,
    0x0441,
    0x0442,
    0x0443,
    0x0444,
    0x0445,
    0x0446,
    0x0447,
    0x0448,
    0x0449,
    0x044A,
    0x044B,
    0x044C,
    0x044D,
    0x044E,
    0x044F,
};

// Runs of letters that each become one ASCII letter: the letter of `first`
// + i is letters[i]; '*' sends the look-up on to kSpelled.
struct LetterRun {
  // A letter's place in the string is its distance from `first`, so a letter left out would shift
  // the spelling of all that follow it.
  char32_t first;
  std::string_view letters;
};

// For example, U+00FC lies 60 past U+00C0, and letters[60] is 'u'. U+00C6 lies 6 past it and finds
// '*', because its spelling "AE" needs two letters and so stands in kSpelled. The runs do not
// overlap.
constexpr LetterRun kRuns[] = {
    // Latin-1: À..ÿ
    {0x00C0, "AAAAAA*CEEEEIIIIDNOOOOOxOUUUUY**aaaaaa*ceeeeiiiidnooooo/ouuuuy*y"},
    // Latin Extended-A: Ā..ſ
    {0x0100,
     "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**"
     "RrRrRrSsSs"
     "SsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"},
    // Pinyin's tone marks: Ǎ..ǜ
    {0x01CD, "AaIiOoUuUuUuUuUu"},
    // Romanian, Latin Extended-B: Ș..ț
    {0x0218, "SsTt"},
    // Vietnamese: Ạ..ỹ
    {0x1EA0,
     "AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEeEeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy"},
};

// Every other code point that has a spelling, in code point order.
struct Spelling {
  // The table must stay sorted by this field: SpellingOf searches it by halves and would miss
  // entries that are out of order.
  char32_t cp;
  std::string_view text;
};

constexpr Spelling kSpelled[] = {
    {0x00A1, "!"},  {0x00A2, "c"},   {0x00A3, "L"},   {0x00A5, "Y"},   {0x00AA, "a"},
    {0x00AF, "-"},  {0x00B2, "2"},   {0x00B3, "3"},   {0x00B4, "'"},   {0x00B9, "1"},
    {0x00BA, "o"},  {0x00BC, "1/4"}, {0x00BD, "1/2"}, {0x00BE, "3/4"}, {0x00C6, "AE"},
    {0x00DE, "Th"}, {0x00DF, "ss"},  {0x00E6, "ae"},  {0x00FE, "th"},  {0x0132, "IJ"},
    {0x0133, "ij"}, {0x0152, "OE"},  {0x0153, "oe"},  {0x0180, "b"},   {0x0189, "D"},
    {0x018F, "E"},  {0x0192, "f"},   {0x01A0, "O"},   {0x01A1, "o"},   {0x01AF, "U"},
    {0x01B0, "u"},  {0x0259, "e"},   {0x0386, "A"},   {0x0388, "E"},   {0x0389, "I"},
    {0x038A, "I"},  {0x038C, "O"},   {0x038E, "Y"},   {0x038F, "O"},   {0x0390, "i"},
    {0x03AC, "a"},  {0x03AD, "e"},   {0x03AE, "i"},   {0x03AF, "i"},   {0x03B0, "y"},
    {0x03C2, "s"},  {0x03CA, "i"},   {0x03CB, "y"},   {0x03CC, "o"},   {0x03CD, "y"},
    {0x03CE, "o"},  {0x1E9E, "SS"},  {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},
    {0x2015, "-"},  {0x201B, "'"},   {0x201F, "\""},  {0x2032, "'"},   {0x2033, "\""},
    {0x2212, "-"},
};

// Greek, Α..Ω; the lower case takes the same letters in lower case.
constexpr std::string_view kGreek[] = {"A", "B", "G", "D", "E",  "Z",  "I", "Th", "I",
                                       "K", "L", "M", "N", "X",  "O",  "P", "R",  "S",
                                       "S", "T", "Y", "F", "Ch", "Ps", "O"};
// Both ranges span 25 code points, one for each entry of kGreek. The doubled "S" there is needed:
// U+03A2, just before the capital sigma, is unassigned but still takes up a place.
constexpr char32_t kGreekCapitalAlpha = 0x0391, kGreekCapitalOmega = 0x03A9;
constexpr char32_t kGreekSmallAlpha = 0x03B1, kGreekSmallOmega = 0x03C9;

// Wide ASCII (U+FF01..U+FF5E) stands for ASCII.
constexpr char32_t kWideFirst = 0xFF01, kWideLast = 0xFF5E, kWideOffset = 0xFEE0;

// Decomposed text writes an accent as a code point of its own after the letter. Dropping these
// marks leaves the bare letter: 'e' followed by U+0301 becomes "e".
bool Combining(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         (cp >= 0xFE20 && cp <= 0xFE2F);
}

// An empty result means there is no entry. This works as long as no entry in kSpelled has an empty
// text.
std::string_view SpellingOf(char32_t cp) {
  const auto* found = std::lower_bound(std::begin(kSpelled), std::end(kSpelled), cp,
                                       [](const Spelling& s, char32_t c) { return s.cp < c; });
  return found != std::end(kSpelled) && found->cp == cp ? found->text : std::string_view();
}

// Appends the ASCII spelling of `cp` to `out`; false when it has none.
bool AppendSpelling(char32_t cp, std::string& out) {
  for (const LetterRun& run : kRuns) {
    // The first comparison also guards the subtraction, which is unsigned and would wrap for a
    // code point below the run.
    if (cp >= run.first && cp - run.first < run.letters.size()) {
      const char letter = run.letters[cp - run.first];
      if (letter != '*') {
        out.push_back(letter);
        return true;
      }
    }
  }
  if (const std::string_view spelled = SpellingOf(cp); !spelled.empty()) {
    out += spelled;
    return true;
  }
  const bool capital = cp >= kGreekCapitalAlpha && cp <= kGreekCapitalOmega;
  const bool small = cp >= kGreekSmallAlpha && cp <= kGreekSmallOmega;
  if (capital || small) {
    const std::string_view latin = kGreek[cp - (capital ? kGreekCapitalAlpha : kGreekSmallAlpha)];
    // Setting bit 0x20 makes an ASCII letter lower case. Capital theta gives "Th" and small theta
    // "th"; the letters after the first are lower case in the table already.
    for (size_t i = 0; i < latin.size(); ++i)
      out.push_back(small || i > 0 ? static_cast<char>(latin[i] | 0x20) : latin[i]);
    return true;
  }
  if (cp >= kWideFirst && cp <= kWideLast) {
    // U+FF21 less 0xFEE0 is 0x41, the letter 'A'.
    out.push_back(static_cast<char>(cp - kWideOffset));
    return true;
  }
  return false;
}

}  // namespace

// The lead byte tells how many bytes follow and gives the top bits; each following byte adds six
// more. E2 82 AC starts with 2, becomes 0x82 and then 0x20AC, the euro sign.
std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int more = 0;
    // `least` is the smallest code point that needs this many bytes. A smaller result was written
    // longer than necessary, which UTF-8 forbids.
    char32_t cp = 0, least = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, cp = lead & 0x07, least = 0x10000;
    } else {
      // Lands here for a continuation byte without a lead, and for C0, C1 and F5..FF, which cannot
      // begin a well-formed sequence.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    for (int k = 0; k < more; ++k, ++j) {
      if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) break;
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
    }
    const bool whole = j == i + 1 + static_cast<size_t>(more);
    if (!whole || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      // The bytes read so far stand for one bad character; a byte that broke
      // the sequence starts the next one.
      out.push_back(kReplacement);
      // E2 82 41 gives one U+FFFD for the first two bytes, and 41 is then read afresh as 'A'. A
      // complete sequence with a forbidden value, such as ED A0 80, is skipped as one.
      i = std::max(j, i + 1);
      continue;
    }
    out.push_back(cp);
    i = j;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them first keeps the
    // output well-formed for any input.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      // U+0416 is split into 0x10 and 0x16, which gives the bytes D0 96.
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

int Cp1251Byte(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  // The table is ordered by byte, so a code point has to be searched for. The place found plus
  // 0x80 is the byte: U+20AC stands at place 8 and gives 0x88.
  for (size_t i = 0; i < kHighHalf.size(); ++i)
    if (kHighHalf[i] != 0 && kHighHalf[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

char32_t Cp1251CodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  const char16_t cp = kHighHalf[byte - 0x80];
  return cp != 0 ? cp : kReplacement;
}

std::string TransliterateToCp1251(std::string_view utf8) {
  std::string out;
  for (char32_t cp : DecodeUtf8(utf8)) {
    // Must come before the code page look-up, which would accept the ASCII control characters as
    // ordinary bytes.
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || Combining(cp)) continue;
    // The code page goes first so that characters it holds stay as they are, even where a spelling
    // exists: U+00B3 is spelled "3" only for want of a byte.
    if (const int byte = Cp1251Byte(cp); byte >= 0) {
      out.push_back(static_cast<char>(byte));
      continue;
    }
    AppendSpelling(cp, out);  // without a spelling the character is left out
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::u32string text;
  text.reserve(cp1251.size());
  // The cast to unsigned matters: where char is signed, bytes from 0x80 up are negative.
  for (char c : cp1251) text.push_back(Cp1251CodePoint(static_cast<unsigned char>(c)));
  return EncodeUtf8(text);
}

}  // namespace quorvale
