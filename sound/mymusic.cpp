// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/mymusic.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string_view>
#include <utility>

#include "game/translatable.h"
#include "sound/sound_library.h"

namespace quorvale {

namespace {

constexpr std::array<const char*, 19> kErrorTexts = {
    QUORVALE_TRANSLATE_NOOP("Sound", "No errors"),
    QUORVALE_TRANSLATE_NOOP("Sound",
                            "Cannot call this command after FSOUND_Init.  Call FSOUND_Close first"),
    QUORVALE_TRANSLATE_NOOP("Sound", "This command failed because FSOUND_Init was not called"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Error initializing output device"),
    QUORVALE_TRANSLATE_NOOP("Sound", "The output device is already in use and cannot be reused"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Playing the sound failed"),
    QUORVALE_TRANSLATE_NOOP("Sound",
                            "Soundcard does not support the features needed for this soundsystem "
                            "(16bit stereo output)"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Error setting cooperative level for hardware"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Error creating hardware sound buffer"),
    QUORVALE_TRANSLATE_NOOP("Sound", "File not found"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Unknown file format"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Error loading file"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Not enough memory or resources"),
    QUORVALE_TRANSLATE_NOOP("Sound", "The version number of this file format is not supported"),
    QUORVALE_TRANSLATE_NOOP("Sound", "An invalid parameter was passed to this function"),
    QUORVALE_TRANSLATE_NOOP("Sound",
                            "Tried to use an EAX command on a non EAX enabled channel or output"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Failed to allocate a new channel"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Recording is not supported on this machine"),
    QUORVALE_TRANSLATE_NOOP("Sound", "Required Mediaplayer codec is not installed"),
};

// General format, 15 significant digits, from the single-precision value, so
// 3.6f shows as 3.59999990463257. The digits come from to_chars, which never
// looks at the locale; the separator is put in afterwards.
std::string FormatVersion(float value, std::string_view separator) {
  const double v = value;
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, separator);
  return text;
}

}  // namespace

std::string SoundErrorText(int code) {
  if (code < 0 || code >= static_cast<int>(kErrorTexts.size()))
    return QUORVALE_TRANSLATE_NOOP("Sound", "Unknown error");
  return kErrorTexts[static_cast<size_t>(code)];
}

std::string SoundVersionWarning(float version, std::string_view decimalSeparator) {
  return "Error: You are using FMOD version " + FormatVersion(version, decimalSeparator) +
         ".  You should be using version " +
         FormatVersion(sound_lib::kRequiredVersion, decimalSeparator);
}

std::string SoundVersionWarning(float version) {
  const lconv* conv = std::localeconv();
  const bool haveSeparator = conv && conv->decimal_point && *conv->decimal_point;
  return SoundVersionWarning(version, haveSeparator ? conv->decimal_point : ".");
}

SoundModule::SoundModule(SoundLibrary& library, SoundMessageFn message)
    : library_(&library), message_(std::move(message)) {}

bool SoundModule::active() const { return open_ && loaded_; }

void SoundModule::ReportFailure(const char* prefix) {
  const int code = library_->GetError();
  if (message_) message_(std::string(prefix) + SoundErrorText(code), "!!!", true);
  // Whatever was loaded goes with the library; the handles left in Samples
  // are stale from here on and must not be freed.
  library_->Close();
  open_ = false;
}

void SoundModule::InitSound() {
  // One attempt per run: a second call after a success must not reload, and
  // after the version warning or a failure it must not show the message again.
  if (tried_) return;
  tried_ = true;
  const float version = library_->GetVersion();
  // Written so that a NaN version counts as too old.
  if (!(version >= sound_lib::kRequiredVersion)) {
    if (message_)
      message_(SoundVersionWarning(version), QUORVALE_TRANSLATE_NOOP("Sound", "Warning"), false);
    return;
  }

  library_->SetOutput(sound_lib::kOutputWinmm);
  library_->SetDriver(sound_lib::kDefaultDriver);
  library_->SetMixer(sound_lib::kMixerQualityAutodetect);
  if (!library_->Init(sound_lib::kMixRate, sound_lib::kSoftwareChannels, 0)) {
    ReportFailure(kInitFailure);
    return;
  }
  open_ = true;

  for (size_t i = 0; i < kSampleFiles.size(); ++i) {
    Samples[i] = library_->SampleLoad(sound_lib::kFree, kSampleFiles[i], sound_lib::kMode2D, 0);
    if (Samples[i] == 0) {
      FailedFile = kSampleFiles[i];
      ReportFailure(kLoadFailure);
      return;
    }
    if (i == 0) library_->SampleSetMode(Samples[0], sound_lib::kLoopNormal);
  }
  loaded_ = true;
  // Samples start at full volume: only a volume the player lowered is set.
  if (effectsVolume_ != 100 || backgroundVolume_ != 100) ApplyVolumes();
}

void SoundModule::SetVolumes(int effectsPercent, int backgroundPercent) {
  effectsPercent = std::clamp(effectsPercent, 0, 100);
  backgroundPercent = std::clamp(backgroundPercent, 0, 100);
  if (effectsPercent == effectsVolume_ && backgroundPercent == backgroundVolume_) return;
  effectsVolume_ = effectsPercent;
  backgroundVolume_ = backgroundPercent;
  if (active()) ApplyVolumes();
}

void SoundModule::ApplyVolumes() {
  for (size_t i = 0; i < Samples.size(); ++i)
    library_->SampleSetVolume(Samples[i], i == 0 ? backgroundVolume_ : effectsVolume_);
}

void SoundModule::PlayEffect(int effect) {
  // Entry 0 is the background, never an effect.
  if (!active() || effect < 1 || effect >= static_cast<int>(Samples.size())) return;
  library_->PlaySound(sound_lib::kFree, Samples[static_cast<size_t>(effect)]);
}

void SoundModule::StartBackgroundSound() {
  if (!active()) return;
  // Only one background sound is ever audible: an earlier start that still
  // sounds is silenced before the new one begins.
  if (BackgroundChannel > 0) library_->StopSound(BackgroundChannel);
  BackgroundChannel = library_->PlaySound(sound_lib::kFree, Samples[0]);
}

void SoundModule::StopBackgroundSound() {
  if (!active()) return;
  if (BackgroundChannel > 0) library_->StopSound(BackgroundChannel);
}

void SoundModule::ShutdownSound() {
  if (open_) {
    for (SampleHandle& sample : Samples) {  // 0 first, then 1..12
      if (sample != 0) library_->SampleFree(sample);
      sample = 0;
    }
    library_->Close();
  }
  open_ = false;
  loaded_ = false;
}

}  // namespace quorvale
