// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names in any alphabet, as records.dat can hold them. The file keeps 8-bit
// Windows-1251 text, which has Cyrillic and ASCII but no accented Latin
// letters; a name is written there in its closest form ("Jürgen" "Jurgen",
// "Łukasz" "Lukasz", "Zoë" "Zoe"), never with "?" for a letter.
#include <string>
#include <string_view>

namespace quorvale {

// The code points of UTF-8 text. Bytes that are not well-formed UTF-8 each
// count as one U+FFFD, so any input gives some text.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// The Windows-1251 byte of `cp`, or -1 when the code page has none (and for
// 0x98, the one byte the code page leaves undefined).
int Cp1251Byte(char32_t cp);

// The code point of a Windows-1251 byte; U+FFFD for 0x98.
char32_t Cp1251CodePoint(unsigned char byte);

// The closest Windows-1251 form of UTF-8 text: what the code page holds
// stays; accented and other Latin letters lose their marks or are spelled
// out ("ß" "ss", "Æ" "AE"); Greek is spelled in Latin letters; combining
// marks, control characters and anything without a form are left out.
// Nothing is cut to length here.
std::string TransliterateToCp1251(std::string_view utf8);

// Windows-1251 bytes as UTF-8.
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace quorvale
