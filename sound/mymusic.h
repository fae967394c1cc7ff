// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound module: the thirteen samples, the effects and the looping
// background sound. It talks to the sound library only through SoundLibrary
// (production: SDL2_mixer; tests: a scripted fake) and shows its messages
// through a callback, so it needs neither Qt nor a real sound device.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "game/translatable.h"
#include "sound/sound_library.h"

namespace quorvale {

// text and caption are UTF-8; errorIcon selects the error icon (else none).
using SoundMessageFn =
    std::function<void(const std::string& text, const std::string& caption, bool errorIcon)>;

// A failure's message is one of these followed straight by the library's
// error text, so a window can translate the two parts one by one.
inline constexpr const char* kInitFailure =
    QUORVALE_TRANSLATE_NOOP("Sound", "Error! Initializing sound");
inline constexpr const char* kLoadFailure =
    QUORVALE_TRANSLATE_NOOP("Sound", "Error! Loading sound");

// The library's error code as English text; "Unknown error" outside 0..18.
std::string SoundErrorText(int code);

class SoundModule {
 public:
  SoundModule(SoundLibrary& library, SoundMessageFn message);

  void InitSound();             // version check, open output, load the 13 samples
  void PlayEffect(int effect);  // 1..12; anything else plays nothing
  void StartBackgroundSound();
  void StopBackgroundSound();
  void ShutdownSound();
  // The effects' and the background sound's volume in percent (0..100), for
  // the samples loaded now and those loaded later; full volume until called.
  void SetVolumes(int effectsPercent, int backgroundPercent);

  bool active() const;  // all 13 samples loaded and the library open

  // The files of Samples, in loading order, relative to the working directory:
  // entry 0 the background, 1..8 the removals, then new, options, records, undo.
  static constexpr std::array<const char*, 13> kSampleFiles = {
      "sounds/m_surf.wav",  "sounds/delbox1.wav", "sounds/delbox2.wav", "sounds/delbox3.wav",
      "sounds/delbox4.wav", "sounds/delbox5.wav", "sounds/delbox6.wav", "sounds/delbox7.wav",
      "sounds/delbox8.wav", "sounds/new.wav",     "sounds/opt.wav",     "sounds/rec.wav",
      "sounds/undo.wav",
  };

  // Sample handles (0 = none), one per entry of kSampleFiles; the newest
  // background channel (0 before the first start).
  std::array<SampleHandle, kSampleFiles.size()> Samples{};
  int BackgroundChannel = 0;
  // The file of the last sample that failed to load; empty when none did.
  std::string FailedFile;

 private:
  void ReportFailure(const char* prefix);
  void ApplyVolumes();

  int effectsVolume_ = 100;
  int backgroundVolume_ = 100;

  SoundLibrary* library_;
  SoundMessageFn message_;
  bool tried_ = false;  // InitSound has run; whatever it ended in stands for the run
  bool open_ = false;
  bool loaded_ = false;
};

// The version warning's text for a library that reports `version`, with the
// C locale's decimal separator (the user's once the application has called
// setlocale(LC_ALL, ""), as QApplication does).
std::string SoundVersionWarning(float version);
// The same with the given decimal separator.
std::string SoundVersionWarning(float version, std::string_view decimalSeparator);

}  // namespace quorvale
