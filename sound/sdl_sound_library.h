// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SoundLibrary on SDL2_mixer. Reports interface level 3.6 and maps its
// failures onto the library's error codes (no device -> 3, missing file -> 9,
// undecodable data -> 10, other load failures -> 11, no free channel -> 16).
// Samples are decoded into memory when loaded, so a play never touches the disk.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "sound/sound_library.h"

struct Mix_Chunk;

namespace quorvale {

class SdlSoundLibrary : public SoundLibrary {
 public:
  // Mixer buffer in sample frames (latency about 23 ms at 44.1 kHz).
  static constexpr int kBufferFrames = 1024;
  // The output's channels: one, the recordings' own (see Init).
  static constexpr int kOutputChannels = 1;

  SdlSoundLibrary();
  ~SdlSoundLibrary() override;
  SdlSoundLibrary(const SdlSoundLibrary&) = delete;
  SdlSoundLibrary& operator=(const SdlSoundLibrary&) = delete;

  float GetVersion() override;
  bool SetOutput(int outputType) override;
  bool SetDriver(int driver) override;
  bool SetMixer(int mixer) override;
  bool Init(int mixRate, int maxSoftwareChannels, unsigned flags) override;
  SampleHandle SampleLoad(int slot, const std::string& fileName, unsigned mode,
                          int memoryLength) override;
  bool SampleSetMode(SampleHandle sample, unsigned mode) override;
  bool SampleSetVolume(SampleHandle sample, int percent) override;
  int PlaySound(int channel, SampleHandle sample) override;
  bool StopSound(int channel) override;
  void SampleFree(SampleHandle sample) override;
  int GetError() override;
  void Close() override;

  bool isOpen() const { return open_; }

 private:
  struct Sample {
    Mix_Chunk* chunk = nullptr;
    int loops = 0;  // SDL_mixer's count: -1 loops forever
  };

  int fail(int code);

  bool open_ = false;
  int lastError_ = sound_lib::kErrNone;
  SampleHandle nextHandle_ = 1;
  std::unordered_map<SampleHandle, Sample> samples_;
  // Per channel, the generation of the sound started on it last; a channel
  // handle carries the generation, so a handle kept after its sound ended
  // cannot stop whatever plays on that channel later.
  std::vector<int> generation_;
};

}  // namespace quorvale
