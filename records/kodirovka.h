// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records line scrambler. It hides the table from casual editing in a text
// editor; it is not security, and anyone who reads this file can undo it.
//
// A stored line is always 31 bytes:
//   [0]        length character, L + kLengthBias (L = 0..30)
//   [1..L]     the text, every byte XOR kMask
//   [L+1..30]  filler, random codes 100..219, never looked at when decoding
//
// The constants keep every stored line free of CR, LF and Ctrl-Z (26), so the
// line reader never splits or ends a line early: the length characters are
// 72..102, and a mask below 32 maps every code from 32 up onto codes from 32 up.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/random.h"

namespace quorvale {

inline constexpr int kMaxLineText = 30;       // longest text a line holds
inline constexpr int kStoredLineLength = 31;  // every stored line, in bytes
inline constexpr uint8_t kLengthBias = 72;
inline constexpr uint8_t kMask = 0x17;
inline constexpr int kFillerFirst = 100;  // filler codes 100..219
inline constexpr int kFillerCount = 120;

// Reseeds `random` from its clock, then draws the filler from it (the same
// process-wide generator the deal uses). Text longer than 30 bytes is cut to 30.
std::string EncodeLine(const std::string& text, Random& random);
// The same, appended to `out` (a whole file is built without a string per line).
void AppendEncodedLine(std::string& out, std::string_view text, Random& random);

// The text of a stored line, at most 30 bytes; empty for an empty line or a
// length character at or below the bias. A short line gives what it holds.
std::string DecodeLine(std::string_view line);

}  // namespace quorvale
