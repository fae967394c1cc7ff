// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences_file.h"

#include <algorithm>
#include <set>
#include <utility>

#include "settings/stored_file.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

// Far above a real file (a few hundred bytes); anything larger is not ours.
constexpr size_t kLargestFile = 64 * 1024;

// A word's position is the numeric value of its AnimationSpeed. FormatPreferences indexes by that
// value and ParsePreferences casts the position back, so the order has to follow the enum.
constexpr std::array<std::string_view, 3> kSpeedWords = {"slow", "normal", "fast"};

}  // namespace

// Ids contain no space, which lets a "key" line be split at its first space.
bool IsCommandId(std::string_view id) {
  if (id.empty() || id.size() > kLongestCommandId) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

// Accepts well-formed UTF-8 without control characters. A line break would cut the line in two.
// Spaces inside are fine, but not at either end.
bool IsStorableKeyText(std::string_view text) {
  if (text.empty() || text.size() > kLongestKeyText) return false;
  if (text.front() == ' ' || text.back() == ' ') return false;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7f) return false;
      ++i;
      continue;
    }
    int more;
    uint32_t code;
    // The lead ranges leave out c0 and c1, which could only begin an overlong form, and f5
    // upwards, which would pass U+10FFFF.
    if (b >= 0xc2 && b <= 0xdf) {
      more = 1, code = b & 0x1fu;
    } else if (b >= 0xe0 && b <= 0xef) {
      more = 2, code = b & 0x0fu;
    } else if (b >= 0xf0 && b <= 0xf4) {
      more = 3, code = b & 0x07u;
    } else {
      return false;
    }
    // The lead and its `more` followers must all fit: with two followers due and two bytes left,
    // the text is refused before the loop could read past its end.
    if (text.size() - i <= static_cast<size_t>(more)) return false;  // cut short
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((c & 0xc0) != 0x80) return false;
      code = code << 6 | (c & 0x3fu);
    }
    // Refuses overlong forms (e0 80 80 gives 0), values past the last code point and surrogates.
    // Two-byte forms need no such check, as the lowest lead, c2, already gives 0x80 or more.
    if ((more == 2 && code < 0x800) || (more == 3 && code < 0x10000) || code > 0x10ffff ||
        (code >= 0xd800 && code <= 0xdfff))
      return false;
    // The C1 controls.
    if (code >= 0x80 && code <= 0x9f) return false;
    i += static_cast<size_t>(more) + 1;
  }
  return true;
}

namespace {

// Gives what follows the name and one space, or nullopt when the line belongs to another setting.
// The space must match as well, so the name "key" does not accept a line starting with "keys".
// "zoom " yields an empty value rather than nullopt, and it is up to the caller to refuse that.
std::optional<std::string_view> Value(std::string_view line, std::string_view name) {
  if (line.size() <= name.size() || !line.starts_with(name) || line[name.size()] != ' ')
    return std::nullopt;
  return line.substr(name.size() + 1);
}

}  // namespace

// The order of the lines is part of the format, because ParsePreferences reads them in this same
// sequence. The first four lines are written every time; the optional ones appear only when they
// differ from the defaults.
std::string FormatPreferences(const Preferences& p) {
  std::string text = kPreferencesVersionLine;
  text += "\nspeed ";
  text += kSpeedWords[static_cast<size_t>(p.Speed)];
  text += "\nzoom ";
  text += std::to_string(p.ZoomPercent);
  text += "\nfirst-start-done ";
  text += p.FirstStartDone ? "TRUE" : "FALSE";
  text += '\n';
  if (p.HighContrast) text += "contrast high\n";
  if (p.KeepSound) {
    text += "keep-sound ";
    text += p.KeptSoundOn ? "TRUE " : "FALSE ";
    text += p.KeptMusicOn ? "TRUE\n" : "FALSE\n";
  }
  // Two full volumes are left unwritten, and ParsePreferences refuses a line that states them, so
  // both functions have to change together.
  if (p.EffectsVolume != kFullVolume || p.BackgroundVolume != kFullVolume) {
    text += "volume " + std::to_string(p.EffectsVolume) + ' ' + std::to_string(p.BackgroundVolume) +
            '\n';
  }
  for (const auto& [command, keys] : p.Keys) {
    // A command with an empty list differs from a command missing from the map, so it needs a line
    // of its own to survive a save and a load.
    if (keys.empty()) {
      text += "nokeys ";
      text += command;
      text += '\n';
    }
    for (const std::string& key : keys) {
      text += "key ";
      text += command;
      text += ' ';
      text += key;
      text += '\n';
    }
  }
  return text;
}

std::optional<Preferences> ParsePreferences(std::string_view bytes) {
  if (bytes.size() > kLargestFile) return std::nullopt;
  std::vector<std::string_view> lines = SplitText(bytes, '\n');
  // Removes just one empty piece. Any other empty line matches no setting and makes the whole file
  // damaged.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the last line's end
  for (std::string_view& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The version line and three required settings; the size check also covers the access to
  // lines[1] to lines[3] below.
  if (lines.size() < 4 || lines[0] != kPreferencesVersionLine) return std::nullopt;

  Preferences p;
  const auto speed = Value(lines[1], "speed");
  if (!speed) return std::nullopt;
  const auto word = std::find(kSpeedWords.begin(), kSpeedWords.end(), *speed);
  if (word == kSpeedWords.end()) return std::nullopt;
  p.Speed = static_cast<AnimationSpeed>(word - kSpeedWords.begin());

  const auto zoom = Value(lines[2], "zoom");
  if (!zoom) return std::nullopt;
  // Compares the text of each step instead of converting the word, so a leading zero, a sign or
  // trailing characters cannot match.
  const auto step = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                 [&](int z) { return std::to_string(z) == *zoom; });
  if (step == kZoomSteps.end()) return std::nullopt;
  p.ZoomPercent = *step;

  const auto done = Value(lines[3], "first-start-done");
  if (!done || (*done != "TRUE" && *done != "FALSE")) return std::nullopt;
  p.FirstStartDone = *done == "TRUE";

  // Index of the first line not yet used. Each optional setting moves it on only if its line is
  // there. One that comes out of order is left for the key loop, which does not know it and
  // refuses the file.
  size_t next = 4;
  if (lines.size() > next && lines[next] == "contrast high") {
    p.HighContrast = true;
    ++next;
  }

  if (lines.size() > next) {
    if (const auto kept = Value(lines[next], "keep-sound")) {
      // With just these four texts let through, looking at the start and the end is enough to tell
      // the two flags apart.
      if (*kept != "TRUE TRUE" && *kept != "TRUE FALSE" && *kept != "FALSE TRUE" &&
          *kept != "FALSE FALSE")
        return std::nullopt;
      p.KeepSound = true;
      p.KeptSoundOn = kept->starts_with("TRUE");
      p.KeptMusicOn = kept->ends_with("TRUE");
      ++next;
    }
  }
  if (lines.size() > next) {
    if (const auto volumes = Value(lines[next], "volume")) {
      const std::vector<std::string_view> two = SplitText(*volumes, ' ');
      if (two.size() != 2) return std::nullopt;
      const auto volume = [](std::string_view word) -> std::optional<int> {
        // Accepts the multiples of kVolumeStep from 0 to kFullVolume, again by comparing text.
        for (int v = 0; v <= kFullVolume; v += kVolumeStep)
          if (std::to_string(v) == word) return v;
        return std::nullopt;
      };
      const auto effects = volume(two[0]), background = volume(two[1]);
      if (!effects || !background) return std::nullopt;
      if (*effects == kFullVolume && *background == kFullVolume) return std::nullopt;
      p.EffectsVolume = *effects;
      p.BackgroundVolume = *background;
      ++next;
    }
  }

  std::set<std::string_view> taken;    // every key of every command
  std::set<std::string_view> keyless;  // the commands of the "nokeys" lines
  for (size_t i = next; i < lines.size(); ++i) {
    if (const auto command = Value(lines[i], "nokeys")) {
      // A second "nokeys" line for the same command fails here.
      if (!IsCommandId(*command) || !keyless.insert(*command).second) return std::nullopt;
      // The entry exists already when a "key" line for this command came earlier. The opposite
      // order is caught below by keyless.contains, so a command cannot have both kinds of line.
      if (!p.Keys.try_emplace(std::string(*command)).second) return std::nullopt;
      continue;
    }
    const auto rest = Value(lines[i], "key");
    if (!rest) return std::nullopt;
    // Only the first space separates: "key jump Page Up" gives the command "jump" and the key
    // "Page Up".
    const size_t blank = rest->find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view command = rest->substr(0, blank), key = rest->substr(blank + 1);
    if (!IsCommandId(command) || !IsStorableKeyText(key) || keyless.contains(command))
      return std::nullopt;
    // One set for all commands, so a key can neither serve two commands nor be listed twice for
    // one.
    if (!taken.insert(key).second) return std::nullopt;
    std::vector<std::string>& keys = p.Keys[std::string(command)];
    if (keys.size() >= static_cast<size_t>(kKeysPerCommand)) return std::nullopt;
    keys.emplace_back(key);
  }
  return p;
}

// Slow doubles the pause and Fast halves it, rounding down for positive values: 25 ms becomes 50
// or 12, and 1 ms becomes 0.
int MotionPauseMs(AnimationSpeed speed, int normalMs) {
  switch (speed) {
    case AnimationSpeed::Slow: return normalMs * 2;
    case AnimationSpeed::Fast: return normalMs / 2;
    case AnimationSpeed::Normal: break;
  }
  return normalMs;
}

// A positive direction goes one step up the list and a negative one a step down, stopping at
// either end. Direction 0 and a percentage not in the list both give the first step.
int NextZoom(int percent, int direction) {
  if (direction == 0) return kZoomSteps.front();
  const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), percent);
  if (at == kZoomSteps.end()) return kZoomSteps.front();
  if (direction > 0) return at + 1 == kZoomSteps.end() ? *at : *(at + 1);
  return at == kZoomSteps.begin() ? *at : *(at - 1);
}

// True means that the animations were switched off here. FirstStartDone may have changed even when
// the result is false, so the result does not tell whether the preferences need saving.
bool ApplyFirstStart(Preferences& preferences, Settings& settings,
                     const std::function<bool()>& desktopWantsReducedMotion) {
  if (preferences.FirstStartDone) return false;
  // Set before the other checks, so the question is settled once, whatever the answer.
  preferences.FirstStartDone = true;
  // With both animations off already there is nothing to reduce, and the desktop is not asked.
  if (!settings.VertAnimation && !settings.HorizAnimation) return false;
  if (!desktopWantsReducedMotion()) return false;
  settings.VertAnimation = false;
  settings.HorizAnimation = false;
  return true;
}

// Copies the kept choice over the settings; KeepSoundOf copies the other way. Calling that one
// first would replace the kept choice with whatever the settings held.
void ApplyKeptSound(const Preferences& preferences, Settings& settings) {
  if (!preferences.KeepSound) return;
  settings.SoundOn = preferences.KeptSoundOn;
  settings.MusicOn = preferences.KeptMusicOn;
}

// True means that the kept values changed and `preferences` has something new to save.
bool KeepSoundOf(Preferences& preferences, const Settings& settings) {
  if (!preferences.KeepSound) return false;
  if (preferences.KeptSoundOn == settings.SoundOn && preferences.KeptMusicOn == settings.MusicOn)
    return false;
  preferences.KeptSoundOn = settings.SoundOn;
  preferences.KeptMusicOn = settings.MusicOn;
  return true;
}

PreferencesStore::Loaded PreferencesStore::Load() {
  std::optional<Preferences> read;
  StoredLoadDetail detail;
  const StoredLoad loaded = LoadStoredFile(path_, kLargestFile, ParsePreferences, read, &detail);
  setAsideAs_ = std::move(detail.setAsideAs);
  // Nonzero only when the file could not be read; an error number from any other cause is not
  // passed on.
  unreadError_ = detail.unread ? detail.error : 0;
  preferences_ = read.value_or(Preferences{});
  // A file was there, so the game has started here before: its first start is
  // over whatever became of the file.
  if (loaded == StoredLoad::SetAside || loaded == StoredLoad::Kept)
    preferences_.FirstStartDone = true;
  // Once a file is Kept, Save leaves it alone until a later Load ends differently.
  mayWrite_ = loaded != StoredLoad::Kept;
  return loaded;
}

bool PreferencesStore::Save() {
  // Clears the error of an earlier save, so a refused save is not mistaken for a failed write.
  saveError_ = 0;
  if (!mayWrite_) return false;
  saveError_ = WriteFileReplacing(path_, FormatPreferences(preferences_)).error;
  return saveError_ == 0;
}

}  // namespace quorvale
