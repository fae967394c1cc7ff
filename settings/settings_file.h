// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// config.cfg: seven lines, the meaning of each given by its position.
//   1 WindowLeft  2 WindowTop  3 AdvancedMode  4 Difficulty
//   5 VertAnimation  6 HorizAnimation  7 BossKey
// Read once when the main window is created, written once when it goes away.
// No failure is ever reported: an unreadable file reads as empty lines, an
// unwritable one loses the save.
#include <cstdint>
#include <string>

#include "settings/settings.h"

namespace quorvale {

// Missing file: creates it empty and sets the seven stored settings to their
// defaults. Otherwise reads the seven lines; a boolean is TRUE only for the
// exact line "TRUE", the difficulty is taken byte for byte, and a window
// position that is not a valid integer falls back to its default (277, 128)
// so the window still opens somewhere sensible.
// SoundOn and MusicOn are never touched.
void LoadSettings(Settings& settings, const std::string& path = "config.cfg");

// Writes the seven lines, CR LF each. The position comes from the caller: it
// is where the main window stands at the end of the run, not WindowLeft/Top.
void SaveSettings(const Settings& settings, int32_t windowLeft, int32_t windowTop,
                  const std::string& path = "config.cfg");

}  // namespace quorvale
