// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's preferences beyond config.cfg: their own keys, the speed of the
// fall and slide animations, the window's zoom, and whether the first start's
// look at the desktop has been made. A file of its own beside config.cfg
// (which stays as it is); a game that never changes any of these plays exactly
// as without it.
//
// The file, one line each, LF (a CR before it is accepted):
//   Quorvale preferences 1
//   speed <slow|normal|fast>
//   zoom <100|125|150|200>
//   first-start-done <TRUE|FALSE>
// then, only when the player asked for more contrast (the line is left out
// otherwise, so an older file reads the same),
//   contrast high
// then, only when the player asked for the sound settings to be kept, the
// Options dialog's two sound boxes as they were left (effects, background),
//   keep-sound <TRUE|FALSE> <TRUE|FALSE>
// then, only when either volume is below full,
//   volume <effects> <background>   each 0..100 in steps of kVolumeStep
// then, for each command whose keys the player changed, either
//   key <command> <key>        one line per key, at most two per command, in order
// or
//   nokeys <command>           the player took every key away from it
// A command is 1..64 of A-Z a-z 0-9 . _ -; a key is the key sequence's
// portable text (as Qt writes it, "Ctrl+Shift+Z"): 1..100 bytes of UTF-8
// without control characters, no blank at either end. One key belongs to one
// command only. A file that breaks any rule is damaged as a whole.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "settings/stored_file.h"

namespace quorvale {

inline constexpr const char* kPreferencesFile = "preferences.cfg";
inline constexpr const char* kPreferencesVersionLine = "Quorvale preferences 1";

// The fall and slide animations' pace. Normal is the game's own pauses
// (kFallPauseMs, kClosePauseMs).
enum class AnimationSpeed { Slow, Normal, Fast };

// The window's size steps, in percent of its own size on top of the screen's scale.
inline constexpr std::array<int, 4> kZoomSteps = {100, 125, 150, 200};
inline constexpr int kKeysPerCommand = 2;
inline constexpr size_t kLongestCommandId = 64;
inline constexpr size_t kLongestKeyText = 100;
// The volumes' steps, in percent; 100 is the sounds as recorded.
inline constexpr int kVolumeStep = 10;
inline constexpr int kFullVolume = 100;

struct Preferences {
  AnimationSpeed Speed = AnimationSpeed::Normal;
  int ZoomPercent = 100;  // one of kZoomSteps
  // The first start has looked at the desktop's wish for reduced motion; later
  // starts leave the animation switches to the player.
  bool FirstStartDone = false;
  // More contrast than the art's own colours: the tooltip's text darker and
  // its box as wide as its number. Off: the game's own look.
  bool HighContrast = false;
  // The next start takes the sound and background-sound boxes from
  // KeptSoundOn and KeptMusicOn. Off: both come back on at every start.
  bool KeepSound = false;
  bool KeptSoundOn = true;
  bool KeptMusicOn = true;
  // The effects' and the background sound's volume, 0..100 in steps of
  // kVolumeStep.
  int EffectsVolume = kFullVolume;
  int BackgroundVolume = kFullVolume;
  // Only the commands whose keys the player changed: command -> its keys
  // (portable texts, at most kKeysPerCommand); an empty list: no key at all.
  // Commands this version does not know are kept as they are.
  std::map<std::string, std::vector<std::string>> Keys;

  bool operator==(const Preferences&) const = default;
};

// The file's bytes for `preferences`, which must keep the rules above.
std::string FormatPreferences(const Preferences& preferences);
// Preferences from a file's bytes; nullopt when they are damaged in any way.
std::optional<Preferences> ParsePreferences(std::string_view bytes);

// True when `id` may name a command in the player's files: 1..kLongestCommandId
// of A-Z a-z 0-9 . _ -.
bool IsCommandId(std::string_view id);

// True when the file can keep `text` as a key: 1..kLongestKeyText bytes of
// well-formed UTF-8 without control characters, no blank at either end.
bool IsStorableKeyText(std::string_view text);

// The pause after a falling or closing pass at `speed`, where `normalMs` is
// the game's own pause (kFallPauseMs, kClosePauseMs): slow doubles it, fast
// halves it.
int MotionPauseMs(AnimationSpeed speed, int normalMs);

// The zoom step next to `percent` (one of kZoomSteps) in `direction`: +1 the
// next larger, -1 the next smaller, held at either end; 0 the window's own
// size, 100.
int NextZoom(int percent, int direction);

// The first start's rule: when the desktop asks for reduced motion, both
// animation switches go off; later starts leave them to the player's choice in
// Options. The desktop is asked only at a first start (it may take a moment).
// Marks the first start done. True when `settings` changed (so config.cfg is
// to be saved).
bool ApplyFirstStart(Preferences& preferences, Settings& settings,
                     const std::function<bool()>& desktopWantsReducedMotion);

// At a start, after config.cfg is read: the sound boxes as the player left
// them, when they asked for that; otherwise `settings` stays as it is.
void ApplyKeptSound(const Preferences& preferences, Settings& settings);
// The sound boxes of `settings` taken into `preferences` when they are kept;
// true when that changed `preferences` (so the file is to be saved).
bool KeepSoundOf(Preferences& preferences, const Settings& settings);

// The preferences of the game, kept in their file: loaded once, saved whole
// (crash-safe) after every change.
class PreferencesStore {
 public:
  explicit PreferencesStore(std::string path = kPreferencesFile) : path_(std::move(path)) {}

  // Missing: no file yet, the defaults, and a first start. Read: the file's
  // preferences. SetAside: a damaged file was renamed aside, the defaults,
  // but no first start. Kept: the file could not be read or set aside: the
  // defaults, no first start, and nothing is saved this run, so the file
  // stays as it is.
  using Loaded = StoredLoad;
  Loaded Load();
  // Writes Values() crash-safely; false when that failed or the file is kept.
  bool Save();
  // Why the last Save failed (the system's error number); 0 when it did not
  // fail, or failed only because the file is kept.
  int SaveError() const { return saveError_; }

  Preferences& Values() { return preferences_; }
  const Preferences& Values() const { return preferences_; }
  const std::string& Path() const { return path_; }
  // Why the file could not be read at the last Load (it is then kept as it
  // is); 0 when it was read, missing or damaged.
  int UnreadError() const { return unreadError_; }
  // The name a damaged file was set aside under at the last Load, or empty.
  const std::string& SetAsideAs() const { return setAsideAs_; }

 private:
  std::string path_;
  Preferences preferences_;
  bool mayWrite_ = true;
  int unreadError_ = 0;
  std::string setAsideAs_;
  int saveError_ = 0;
};

}  // namespace quorvale
