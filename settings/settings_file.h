// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// config.cfg: seven lines, the meaning of each given by its position.
//   1 WindowLeft  2 WindowTop  3 AdvancedMode  4 Difficulty
//   5 VertAnimation  6 HorizAnimation  7 BossKey
// Read once when the main window is created; written whole with the defaults
// at the first start, when Options are confirmed, and when the window goes.
// An unreadable file reads as empty lines; a save that fails says why, for
// the player to be told.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "settings/text_file.h"

namespace quorvale {

inline constexpr const char* kSettingsFile = "config.cfg";
// What is read of the file at most: seven lines are far shorter.
inline constexpr size_t kSettingsFileCap = 4096;

// Missing file: sets the seven stored settings to their defaults and saves
// them at once (the result is that save's). Otherwise reads the seven lines
// from the first kSettingsFileCap bytes; a boolean is TRUE only for the exact
// line "TRUE", the difficulty is taken byte for byte, and a window position
// that is not a valid integer falls back to its default (277, 128) so the
// window still opens somewhere sensible. A file that is no regular file reads
// as empty lines. SoundOn and MusicOn are never touched.
WriteResult LoadSettings(Settings& settings, const std::string& path = kSettingsFile);

// The seven settings from a file's bytes, by the rules above.
void ReadSettings(Settings& settings, std::string_view bytes);
// The file's bytes: seven lines, CR LF each.
std::string SettingsText(const Settings& settings, int32_t windowLeft, int32_t windowTop);

// Writes the seven lines, CR LF each, crash-safe. The position comes from the
// caller: where the main window stands now, not WindowLeft/Top.
WriteResult SaveSettings(const Settings& settings, int32_t windowLeft, int32_t windowTop,
                         const std::string& path = kSettingsFile);

}  // namespace quorvale
