// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "game/safe_read.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

const char* BoolText(bool value) { return value ? "TRUE" : "FALSE"; }

}  // namespace

WriteResult LoadSettings(Settings& settings, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
    // The defaults are Settings' own; the two never-stored switches stay as they are.
    const bool soundOn = settings.SoundOn;
    const bool musicOn = settings.MusicOn;
    settings = Settings{};
    settings.SoundOn = soundOn;
    settings.MusicOn = musicOn;
    // First run: the file holds the defaults at once, whole, so a first
    // session that ends without a close (a crash, a logout) leaves the
    // settings the game was played with, not an empty file.
    return SaveSettings(settings, settings.WindowLeft, settings.WindowTop, path);
  }

  // Only the first few KiB are read: text past the seventh line never is, and
  // a pipe, a device or a huge file must not stop the window from opening.
  // Anything but a regular file reads as empty lines, as an unreadable one does.
  ReadSettings(settings, ReadFileCapped(path, kSettingsFileCap, OverCap::FirstPart).bytes);
  return {};
}

void ReadSettings(Settings& settings, std::string_view bytes) {
  TextLineReader in(bytes);
  // A position that is no number (the empty file of a first run that never
  // saved, a hand edit) must not stop the window from opening: use the default.
  settings.WindowLeft = ParseInt32(in.ReadLine()).value_or(kDefaultWindowLeft);
  settings.WindowTop = ParseInt32(in.ReadLine()).value_or(kDefaultWindowTop);
  settings.AdvancedMode = in.ReadLine() == "TRUE";
  settings.Difficulty = in.ReadLine();
  settings.VertAnimation = in.ReadLine() == "TRUE";
  settings.HorizAnimation = in.ReadLine() == "TRUE";
  settings.BossKey = in.ReadLine() == "TRUE";
}

WriteResult SaveSettings(const Settings& settings, int32_t windowLeft, int32_t windowTop,
                         const std::string& path) {
  // Replaced whole: a save cut short by a full disk or a kill leaves the
  // previous settings rather than a half-written file. Only a folder that takes
  // no new file gets it rewritten in place (see WriteFileReplacing).
  return WriteFileReplacing(path, SettingsText(settings, windowLeft, windowTop));
}

std::string SettingsText(const Settings& settings, int32_t windowLeft, int32_t windowTop) {
  std::string text;
  text.reserve(64 + settings.Difficulty.size());
  for (const std::string& line :
       {std::to_string(windowLeft), std::to_string(windowTop),
        std::string(BoolText(settings.AdvancedMode)), settings.Difficulty,
        std::string(BoolText(settings.VertAnimation)),
        std::string(BoolText(settings.HorizAnimation)), std::string(BoolText(settings.BossKey))}) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace quorvale
