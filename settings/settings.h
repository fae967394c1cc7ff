// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's settings. One instance lives for the whole run; the game,
// the main window and the dialogs read and assign its fields directly.
// Strings are 8-bit Windows-1251 bytes; only the UI converts them for display.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/translatable.h"

namespace quorvale {

// The four difficulty words, easiest first. Their position is the difficulty's
// index in the dialogs' lists (0..3) and, plus one, its section in records.dat.
// The lists show them translated but store the words as they are.
inline constexpr std::array<std::string_view, 4> kDifficultyWords = {
    QUORVALE_TRANSLATE_NOOP("Difficulty", "easy"), QUORVALE_TRANSLATE_NOOP("Difficulty", "normal"),
    QUORVALE_TRANSLATE_NOOP("Difficulty", "hard"), QUORVALE_TRANSLATE_NOOP("Difficulty", "expert")};

// The position of `word` in kDifficultyWords (exact, case-sensitive); -1 for
// any other word.
constexpr int DifficultyIndex(std::string_view word) {
  for (size_t i = 0; i < kDifficultyWords.size(); ++i)
    if (word == kDifficultyWords[i]) return static_cast<int>(i);
  return -1;
}

inline constexpr int32_t kDefaultWindowLeft = 277;
inline constexpr int32_t kDefaultWindowTop = 128;

struct Settings {
  int32_t WindowLeft = kDefaultWindowLeft;  // main window's left edge, screen pixels
  int32_t WindowTop = kDefaultWindowTop;    // main window's top edge, screen pixels
  bool AdvancedMode = true;                 // rows slide right instead of columns closing left
  std::string Difficulty = "easy";          // "easy", "normal", "hard", "expert" (exact bytes)
  bool VertAnimation = true;                // 80 ms pause after each falling pass
  bool HorizAnimation = true;               // 50 ms pause after each closing pass
  bool BossKey = true;                      // minimise when another application is activated
  bool SoundOn = true;                      // effects; never stored, on at every start
  bool MusicOn = true;                      // background sound; never stored, on at every start
};

}  // namespace quorvale
