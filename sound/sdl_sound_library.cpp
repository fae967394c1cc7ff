// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdl_sound_library.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cerrno>
#include <cstddef>

#include "game/data_file.h"
#include "game/safe_read.h"

namespace quorvale {

namespace {

// A channel handle packs the SDL channel into its low bits and the channel's
// generation above them; generations start at 1, so a handle is never 0.
constexpr int kChannelBits = 12;
constexpr int kChannelMask = (1 << kChannelBits) - 1;
constexpr int kMaxGeneration = (1 << (31 - kChannelBits)) - 1;

// The largest sound file read: room for a player's own minutes of music,
// never the whole memory for a link to an endless device.
constexpr size_t kSoundFileCap = size_t{32} << 20;

}  // namespace

SdlSoundLibrary::SdlSoundLibrary() = default;

SdlSoundLibrary::~SdlSoundLibrary() { Close(); }

int SdlSoundLibrary::fail(int code) {
  lastError_ = code;
  return code;
}

float SdlSoundLibrary::GetVersion() { return sound_lib::kRequiredVersion; }

// SDL picks the output, driver and mixing quality itself (SDL_AUDIODRIVER
// chooses a driver); these stay for the module's fixed call sequence.
bool SdlSoundLibrary::SetOutput(int) { return !open_ || (fail(sound_lib::kErrBusy), false); }
bool SdlSoundLibrary::SetDriver(int) { return !open_ || (fail(sound_lib::kErrBusy), false); }
bool SdlSoundLibrary::SetMixer(int) { return !open_ || (fail(sound_lib::kErrBusy), false); }

bool SdlSoundLibrary::Init(int mixRate, int maxSoftwareChannels, unsigned) {
  if (open_) {
    fail(sound_lib::kErrBusy);
    return false;
  }
  if (mixRate <= 0 || maxSoftwareChannels <= 0 || maxSoftwareChannels > kChannelMask) {
    fail(sound_lib::kErrInvalidParam);
    return false;
  }
  // Opening audio also starts SDL's event system, which would otherwise take
  // over SIGINT and SIGTERM and turn them into quit events that nobody reads:
  // Ctrl+C and `kill` would no longer end the game.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    fail(sound_lib::kErrInitialization);
    return false;
  }
  // The recordings are mono, 16-bit, at the mix rate: a mixer of that very
  // format keeps them as they are on the disk, where a stereo one would
  // convert each at load and hold every frame twice. A device that takes no
  // mono gets two channels from SDL, and the samples are converted as before.
  if (Mix_OpenAudio(mixRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    fail(sound_lib::kErrInitialization);
    return false;
  }
  const int channels = Mix_AllocateChannels(maxSoftwareChannels);
  generation_.assign(static_cast<size_t>(channels), 0);
  open_ = true;
  return true;
}

SampleHandle SdlSoundLibrary::SampleLoad(int slot, const std::string& fileName, unsigned,
                                         int memoryLength) {
  if (!open_) return fail(sound_lib::kErrUninitialized), 0;
  if (slot != sound_lib::kFree || memoryLength != 0) return fail(sound_lib::kErrInvalidParam), 0;

  // Read whole first, a regular file only and never waiting on it; the
  // decoder then works from memory, and how the file failed (absent, or
  // there but unreadable: a pipe, a device, too large) is known before
  // decoding is tried.
  const FileBytes file = ReadFileCapped(DataFile(fileName), kSoundFileCap);
  switch (file.status) {
    case FileBytes::Status::Read: break;
    case FileBytes::Status::Missing: return fail(sound_lib::kErrFileNotFound), 0;
    case FileBytes::Status::Damaged: return fail(sound_lib::kErrFileBad), 0;
    case FileBytes::Status::Unreadable:
      return fail(file.error == ENOMEM ? sound_lib::kErrMemory : sound_lib::kErrFileBad), 0;
  }
  const std::string& data = file.bytes;
  if (data.empty()) return fail(sound_lib::kErrFileFormat), 0;
  SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  if (!source) return fail(sound_lib::kErrMemory), 0;
  // Mix_LoadWAV_RW decodes to the output format in memory and closes source.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
  if (!chunk) return fail(sound_lib::kErrFileFormat), 0;

  const SampleHandle handle = nextHandle_++;
  samples_[handle] = Sample{chunk, 0};
  return handle;
}

bool SdlSoundLibrary::SampleSetMode(SampleHandle sample, unsigned mode) {
  auto it = samples_.find(sample);
  if (it == samples_.end()) return fail(sound_lib::kErrInvalidParam), false;
  if (mode & sound_lib::kLoopNormal)
    it->second.loops = -1;
  else if (mode & sound_lib::kLoopOff)
    it->second.loops = 0;
  return true;
}

bool SdlSoundLibrary::SampleSetVolume(SampleHandle sample, int percent) {
  auto it = samples_.find(sample);
  if (it == samples_.end() || percent < 0 || percent > 100)
    return fail(sound_lib::kErrInvalidParam), false;
  // The mixer weighs a chunk's volume in at every mix, so a looping sound
  // follows at once.
  Mix_VolumeChunk(it->second.chunk, (percent * MIX_MAX_VOLUME + 50) / 100);
  return true;
}

int SdlSoundLibrary::PlaySound(int channel, SampleHandle sample) {
  if (!open_) return fail(sound_lib::kErrUninitialized), sound_lib::kNoChannel;
  auto it = samples_.find(sample);
  if (it == samples_.end() || channel != sound_lib::kFree) {
    return fail(sound_lib::kErrInvalidParam), sound_lib::kNoChannel;
  }
  const int played = Mix_PlayChannel(-1, it->second.chunk, it->second.loops);
  if (played < 0 || played >= static_cast<int>(generation_.size())) {
    return fail(sound_lib::kErrChannelAlloc), sound_lib::kNoChannel;
  }
  int& generation = generation_[static_cast<size_t>(played)];
  generation = generation >= kMaxGeneration ? 1 : generation + 1;
  return (generation << kChannelBits) | played;
}

bool SdlSoundLibrary::StopSound(int channel) {
  if (!open_) return fail(sound_lib::kErrUninitialized), false;
  const int index = channel & kChannelMask;
  if (channel <= 0 || index >= static_cast<int>(generation_.size()) ||
      generation_[static_cast<size_t>(index)] != (channel >> kChannelBits)) {
    return fail(sound_lib::kErrInvalidParam), false;
  }
  // A sound that has ended leaves the channel idle until the next play, which
  // bumps the generation; halting an idle channel does nothing.
  Mix_HaltChannel(index);
  return true;
}

void SdlSoundLibrary::SampleFree(SampleHandle sample) {
  auto it = samples_.find(sample);
  if (it == samples_.end()) return;
  Mix_FreeChunk(it->second.chunk);  // halts any channel still playing it
  samples_.erase(it);
}

int SdlSoundLibrary::GetError() { return lastError_; }

void SdlSoundLibrary::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [handle, sample] : samples_) Mix_FreeChunk(sample.chunk);
  samples_.clear();
  generation_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

}  // namespace quorvale
