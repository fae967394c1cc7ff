// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls the sound module makes into its sound library. The shape follows
// the 3.6-level library interface the game was written against: a float
// version, output/driver/mixer selection, one init, samples loaded whole into
// memory, channels handed out on play, and a "last error" code instead of
// per-call error results.
#include <cstdint>
#include <string>

namespace quorvale {

// Opaque sample handle; 0 means "nothing loaded".
using SampleHandle = intptr_t;

namespace sound_lib {
// The interface level the module requires (compared as float).
inline constexpr float kRequiredVersion = 3.6f;

inline constexpr int kOutputWinmm = 1;             // SetOutput: the system's default output
inline constexpr int kDefaultDriver = 0;           // SetDriver: first driver
inline constexpr int kMixerQualityAutodetect = 4;  // SetMixer
inline constexpr int kMixRate = 44100;             // Init: Hz
inline constexpr int kSoftwareChannels = 64;       // Init
inline constexpr int kFree = -1;             // SampleLoad slot / PlaySound channel: any free one
inline constexpr unsigned kMode2D = 0x2000;  // SampleLoad mode
inline constexpr unsigned kLoopOff = 1;      // SampleSetMode
inline constexpr unsigned kLoopNormal = 2;   // SampleSetMode: forward looping

// Channel handles are positive; PlaySound returns kNoChannel when it fails.
inline constexpr int kNoChannel = -1;

// GetError codes; SoundErrorText() gives their texts.
enum Error : int {
  kErrNone = 0,
  kErrBusy = 1,            // command not allowed after Init
  kErrUninitialized = 2,   // Init was not called
  kErrInitialization = 3,  // no output device
  kErrAllocated = 4,
  kErrPlay = 5,
  kErrOutputFormat = 6,
  kErrCooperativeLevel = 7,
  kErrCreateBuffer = 8,
  kErrFileNotFound = 9,
  kErrFileFormat = 10,  // data that cannot be decoded
  kErrFileBad = 11,     // any other load failure
  kErrMemory = 12,
  kErrVersion = 13,
  kErrInvalidParam = 14,
  kErrNoEax = 15,
  kErrChannelAlloc = 16,  // no free channel
  kErrRecord = 17,
  kErrMediaPlayer = 18,
};
}  // namespace sound_lib

class SoundLibrary {
 public:
  virtual ~SoundLibrary() = default;

  virtual float GetVersion() = 0;
  // Selections made before Init; their results are not relied upon.
  virtual bool SetOutput(int outputType) = 0;
  virtual bool SetDriver(int driver) = 0;
  virtual bool SetMixer(int mixer) = 0;
  // Opens the output; true on success (else see GetError).
  virtual bool Init(int mixRate, int maxSoftwareChannels, unsigned flags) = 0;
  // slot: kFree; memoryLength: 0 (name is a file name). Decodes the whole file
  // into memory. Returns 0 on failure (see GetError).
  virtual SampleHandle SampleLoad(int slot, const std::string& fileName, unsigned mode,
                                  int memoryLength) = 0;
  virtual bool SampleSetMode(SampleHandle sample, unsigned mode) = 0;
  // The sample's volume from now on, its sounds still playing included, in
  // percent (0..100) of the volume it was recorded at, which is where every
  // sample starts. A library without volumes keeps them all at full.
  virtual bool SampleSetVolume(SampleHandle sample, int percent) {
    (void)sample;
    (void)percent;
    return false;
  }
  // channel: kFree. Starts the sample and returns at once with a channel
  // handle (> 0), or kNoChannel. A handle goes stale when its sound ends, so a
  // stale handle never reaches a later sound on the same channel.
  virtual int PlaySound(int channel, SampleHandle sample) = 0;
  virtual bool StopSound(int channel) = 0;
  virtual void SampleFree(SampleHandle sample) = 0;
  virtual int GetError() = 0;
  // Closes the output and releases every sample; harmless when not open.
  virtual void Close() = 0;
};

}  // namespace quorvale
