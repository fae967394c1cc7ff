#pragma once
// The sound module: the thirteen samples, the effects and the looping
// background sound. It talks to the sound library only through SoundLibrary
// (production: SDL2_mixer; tests: a scripted fake) and shows its messages
// through a callback, so it needs neither Qt nor a real sound device.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace quorvale {

class SoundLibrary;  // sound/sound_library.h

// text and caption are UTF-8; errorIcon selects the error icon (else none).
using SoundMessageFn =
    std::function<void(const std::string& text, const std::string& caption, bool errorIcon)>;

// The library's error code as English text; "Unknown error" outside 0..18.
std::string SoundErrorText(int code);

class SoundModule {
 public:
  SoundModule(SoundLibrary& library, SoundMessageFn message);

  void InitSound();                 // version check, open output, load the 13 samples
  void PlayEffect(int effect);      // 1..12; anything else plays nothing
  void StartBackgroundSound();
  void StopBackgroundSound();
  void ShutdownSound();

  bool active() const;              // all 13 samples loaded and the library open

  // Sample handles (0 = none), entry 0 the background; the newest background
  // channel (0 before the first start).
  std::array<intptr_t, 13> Samples{};
  int BackgroundChannel = 0;

  // The files of Samples, in loading order, relative to the working directory.
  static const std::array<const char*, 13> kSampleFiles;

 private:
  void ReportFailure(const char* prefix);

  SoundLibrary* library_;
  SoundMessageFn message_;
  bool open_ = false;
  bool loaded_ = false;
};

// The version warning's text for a library that reports `version`.
std::string SoundVersionWarning(float version);

}  // namespace quorvale
