#pragma once
// The player's settings. One instance lives for the whole run; the game,
// the main window and the dialogs read and assign its fields directly.
// Strings are 8-bit Windows-1251 bytes; only the UI converts them for display.
#include <cstdint>
#include <string>

namespace quorvale {

struct Settings {
  int32_t WindowLeft = 277;       // main window's left edge, screen pixels
  int32_t WindowTop = 128;        // main window's top edge, screen pixels
  bool AdvancedMode = true;       // rows slide right instead of columns closing left
  std::string Difficulty = "easy";  // "easy", "normal", "hard", "expert" (exact bytes)
  bool VertAnimation = true;      // 80 ms pause after each falling pass
  bool HorizAnimation = true;     // 50 ms pause after each closing pass
  bool BossKey = true;            // minimise when another application is activated
  bool SoundOn = true;            // effects; never stored, on at every start
  bool MusicOn = true;            // background sound; never stored, on at every start
};

}  // namespace quorvale
