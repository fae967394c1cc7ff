// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted SoundLibrary for tests: it can report any version, fail Init,
// fail the Nth sample load with a chosen error code, and it records every
// call in order (the test can append its own entries, e.g. message boxes, to
// the same log). Calls that need an open library but reach a closed one are
// counted in `misuse`.
#include <string>
#include <vector>

#include "sound/sound_library.h"

namespace quorvale::testing {

class FakeSoundLibrary : public SoundLibrary {
 public:
  // Script
  float version = sound_lib::kRequiredVersion;
  bool initSucceeds = true;
  int initError = sound_lib::kErrInitialization;
  int failLoadAt = 0;  // 1-based number of the SampleLoad that fails; 0: none
  int loadError = sound_lib::kErrFileNotFound;

  // Record
  std::vector<std::string> log;
  std::vector<std::string> loadedFiles;  // every file SampleLoad was asked for
  std::vector<SampleHandle> played;      // samples, in play order
  std::vector<int> stopped;              // channel handles
  std::vector<SampleHandle> freed;
  int closes = 0;
  int misuse = 0;
  bool open = false;

  float GetVersion() override {
    log.push_back("GetVersion");
    return version;
  }
  bool SetOutput(int v) override { return Note("SetOutput " + std::to_string(v)); }
  bool SetDriver(int v) override { return Note("SetDriver " + std::to_string(v)); }
  bool SetMixer(int v) override { return Note("SetMixer " + std::to_string(v)); }
  bool Init(int rate, int channels, unsigned flags) override {
    log.push_back("Init " + std::to_string(rate) + " " + std::to_string(channels) + " " +
                  std::to_string(flags));
    if (!initSucceeds) {
      error_ = initError;
      return false;
    }
    open = true;
    return true;
  }
  SampleHandle SampleLoad(int slot, const std::string& name, unsigned mode, int length) override {
    log.push_back("Load " + std::to_string(slot) + " " + name + " " + std::to_string(mode) + " " +
                  std::to_string(length));
    if (!open) ++misuse;
    loadedFiles.push_back(name);
    if (static_cast<int>(loadedFiles.size()) == failLoadAt) {
      error_ = loadError;
      return 0;
    }
    return 100 + static_cast<SampleHandle>(loadedFiles.size());
  }
  bool SampleSetMode(SampleHandle sample, unsigned mode) override {
    return Note("SetMode " + std::to_string(sample) + " " + std::to_string(mode), true);
  }
  bool SampleSetVolume(SampleHandle sample, int percent) override {
    return Note("Volume " + std::to_string(sample) + " " + std::to_string(percent), true);
  }
  int PlaySound(int channel, SampleHandle sample) override {
    Note("Play " + std::to_string(channel) + " " + std::to_string(sample), true);
    played.push_back(sample);
    return ++lastChannel_;
  }
  bool StopSound(int channel) override {
    stopped.push_back(channel);
    return Note("Stop " + std::to_string(channel), true);
  }
  void SampleFree(SampleHandle sample) override {
    freed.push_back(sample);
    Note("Free " + std::to_string(sample), true);
  }
  int GetError() override {
    log.push_back("GetError");
    return error_;
  }
  void Close() override {
    log.push_back("Close");
    ++closes;
    open = false;
  }

 private:
  bool Note(std::string entry, bool needsOpen = false) {
    if (needsOpen && !open) ++misuse;
    log.push_back(std::move(entry));
    return true;
  }

  int error_ = sound_lib::kErrNone;
  int lastChannel_ = 0;
};

}  // namespace quorvale::testing
