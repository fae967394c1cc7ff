// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2_mixer library behind the module, on SDL's dummy and disk drivers:
// the shipped recordings load, failures arrive as the library's error codes,
// an effect really reaches the output, and a stale channel handle cannot stop
// a later sound.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sound/mymusic.h"
#include "sound/sdl_sound_library.h"

namespace quorvale {
namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
  const char* dir = std::getenv("QUORVALE_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(QUORVALE_SOURCE_DIR_DEFAULT);
}

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ScopedCwd {
 public:
  explicit ScopedCwd(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
  ~ScopedCwd() { fs::current_path(old_); }

 private:
  fs::path old_;
};

fs::path FreshTempDir(const std::string& name) {
  const fs::path dir =
      fs::temp_directory_path() / ("quorvale_sound_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

class SdlSoundTest : public ::testing::Test {
 protected:
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlSoundTest, ShippedRecordingsAllLoadAndPlay) {
  ScopedCwd cwd(SourceDir() / "assets");
  SdlSoundLibrary library;
  std::vector<std::string> messages;
  SoundModule sound(library, [&](const std::string& text, const std::string&, bool) {
    messages.push_back(text);
  });

  sound.InitSound();
  ASSERT_TRUE(messages.empty()) << messages.front();
  ASSERT_TRUE(sound.active());
  sound.StartBackgroundSound();
  EXPECT_GT(sound.BackgroundChannel, 0);
  for (int n = 1; n <= 12; ++n) sound.PlayEffect(n);
  EXPECT_EQ(Mix_Playing(-1), 13);
  sound.StopBackgroundSound();
  sound.ShutdownSound();
  EXPECT_FALSE(library.isOpen());
}

// The output the mixer opens is the recordings' own format, so loading keeps
// every sample as it is on the disk: no conversion at the start, and each
// frame held once. A recording regenerated in another format, or a mixer
// opened in one, would make every start convert all thirteen again.
TEST_F(SdlSoundTest, OutputHasTheRecordingsOwnFormat) {
  SdlSoundLibrary library;
  ASSERT_TRUE(library.Init(sound_lib::kMixRate, sound_lib::kSoftwareChannels, 0));
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  library.Close();
  for (const char* name : SoundModule::kSampleFiles) {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV((SourceDir() / "assets" / name).string().c_str(), &wav, &data, &length),
              nullptr)
        << name << ": " << SDL_GetError();
    SDL_FreeWAV(data);
    EXPECT_EQ(wav.freq, rate) << name;
    EXPECT_EQ(wav.format, format) << name;
    EXPECT_EQ(wav.channels, channels) << name;
  }
}

TEST_F(SdlSoundTest, LoadFailuresMapToTheLibraryCodes) {
  const fs::path dir = FreshTempDir("load");
  std::ofstream(dir / "garbage.wav") << "this is not a sound file at all, just some text";
  std::ofstream(dir / "empty.wav");
  fs::create_directory(dir / "folder.wav");
  // Nothing here may be waited on or read without end: a pipe with no
  // writer, a device node of the zero device (made here, never /dev's own)
  // and a link to it, and a file past the 32 MiB a sound may have.
  ASSERT_EQ(::mkfifo((dir / "pipe.wav").c_str(), 0644), 0);
  const bool nodes = ::mknod((dir / "zero").c_str(), S_IFCHR | 0644, ::makedev(1, 5)) == 0;
  if (nodes) {
    fs::create_symlink("zero", dir / "device.wav");
  } else {
    std::cout << "  (no device node can be made here: device.wav left out)\n";
  }
  { std::ofstream(dir / "huge.wav") << "RIFF"; }
  fs::resize_file(dir / "huge.wav", (std::uintmax_t{32} << 20) + 1);

  SdlSoundLibrary library;
  ASSERT_TRUE(library.Init(sound_lib::kMixRate, sound_lib::kSoftwareChannels, 0));
  const struct {
    const char* file;
    int error;
  } cases[] = {
      {"missing.wav", sound_lib::kErrFileNotFound},
      {"nodir/missing.wav", sound_lib::kErrFileNotFound},
      {"garbage.wav", sound_lib::kErrFileFormat},
      {"empty.wav", sound_lib::kErrFileFormat},
      {"folder.wav", sound_lib::kErrFileBad},
      {"pipe.wav", sound_lib::kErrFileBad},
      {"device.wav", sound_lib::kErrFileBad},
      {"huge.wav", sound_lib::kErrFileBad},
  };
  for (const auto& c : cases) {
    if (!nodes && std::string(c.file) == "device.wav") continue;
    EXPECT_EQ(library.SampleLoad(sound_lib::kFree, (dir / c.file).string(), sound_lib::kMode2D, 0),
              0)
        << c.file;
    EXPECT_EQ(library.GetError(), c.error) << c.file;
  }
  library.Close();
  fs::remove_all(dir);
}

TEST_F(SdlSoundTest, MissingEffect_OneMessageAndTheGameGoesOnSilent) {
  const fs::path dir = FreshTempDir("missing");
  fs::copy(SourceDir() / "assets" / "sounds", dir / "sounds");
  fs::remove(dir / "sounds" / "delbox3.wav");
  ScopedCwd cwd(dir);

  SdlSoundLibrary library;
  std::vector<std::string> messages;
  SoundModule sound(library, [&](const std::string& text, const std::string&, bool) {
    messages.push_back(text);
  });
  sound.InitSound();
  sound.StartBackgroundSound();
  sound.PlayEffect(1);
  sound.ShutdownSound();

  EXPECT_EQ(messages, std::vector<std::string>{"Error! Loading soundFile not found"});
  EXPECT_FALSE(library.isOpen());
  fs::current_path(dir.parent_path());
  fs::remove_all(dir);
}

TEST_F(SdlSoundTest, NoOutputDevice_ReportedOnceAsInitializationError) {
  ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
  SdlSoundLibrary library;
  std::vector<std::string> messages;
  SoundModule sound(library, [&](const std::string& text, const std::string&, bool) {
    messages.push_back(text);
  });
  sound.InitSound();
  sound.StartBackgroundSound();
  sound.PlayEffect(3);
  sound.ShutdownSound();
  EXPECT_EQ(messages,
            std::vector<std::string>{"Error! Initializing soundError initializing output device"});
}

// SDL's event system, started with the audio, must leave SIGINT and SIGTERM
// to the process: Ctrl+C and `kill` end the game.
TEST_F(SdlSoundTest, OpenLibraryLeavesInterruptAndTerminateSignalsAlone) {
  auto handlerOf = [](int signal) {
    struct sigaction action {};
    EXPECT_EQ(sigaction(signal, nullptr, &action), 0);
    return action.sa_handler;
  };
  ASSERT_EQ(handlerOf(SIGINT), SIG_DFL);
  ASSERT_EQ(handlerOf(SIGTERM), SIG_DFL);

  SdlSoundLibrary library;
  ASSERT_TRUE(library.Init(sound_lib::kMixRate, sound_lib::kSoftwareChannels, 0)) << SDL_GetError();
  EXPECT_EQ(handlerOf(SIGINT), SIG_DFL);
  EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
  library.Close();
}

TEST_F(SdlSoundTest, CallsBeforeInitFailWithUninitialized) {
  SdlSoundLibrary library;
  EXPECT_EQ(library.SampleLoad(sound_lib::kFree, "x.wav", sound_lib::kMode2D, 0), 0);
  EXPECT_EQ(library.GetError(), sound_lib::kErrUninitialized);
  EXPECT_EQ(library.PlaySound(sound_lib::kFree, 1), sound_lib::kNoChannel);
  library.Close();  // harmless when not open
}

TEST_F(SdlSoundTest, StaleChannelHandleDoesNotStopALaterSound) {
  SdlSoundLibrary library;
  ASSERT_TRUE(library.Init(sound_lib::kMixRate, sound_lib::kSoftwareChannels, 0));
  const SampleHandle surf = library.SampleLoad(
      sound_lib::kFree, (SourceDir() / "assets/sounds/m_surf.wav").string(), sound_lib::kMode2D, 0);
  ASSERT_NE(surf, 0);
  ASSERT_TRUE(library.SampleSetMode(surf, sound_lib::kLoopNormal));

  const int first = library.PlaySound(sound_lib::kFree, surf);
  ASSERT_GT(first, 0);
  EXPECT_TRUE(library.StopSound(first));
  const int second =
      library.PlaySound(sound_lib::kFree, surf);  // SDL hands out the same channel again
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  EXPECT_FALSE(library.StopSound(first));
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(library.StopSound(second));
  EXPECT_EQ(Mix_Playing(-1), 0);
  library.Close();
}

TEST_F(SdlSoundTest, SampleVolumeSetsTheMixersChunkVolume) {
  SdlSoundLibrary library;
  ASSERT_TRUE(library.Init(sound_lib::kMixRate, sound_lib::kSoftwareChannels, 0));
  const SampleHandle surf = library.SampleLoad(
      sound_lib::kFree, (SourceDir() / "assets/sounds/m_surf.wav").string(), sound_lib::kMode2D, 0);
  ASSERT_NE(surf, 0);
  ASSERT_TRUE(library.SampleSetMode(surf, sound_lib::kLoopNormal));
  const int channel = library.PlaySound(sound_lib::kFree, surf);
  ASSERT_GT(channel, 0);
  // The chunk the channel plays: its volume is what the mixer weighs in.
  Mix_Chunk* playing = nullptr;
  for (int i = 0; i < sound_lib::kSoftwareChannels; ++i)
    if (Mix_Playing(i)) playing = Mix_GetChunk(i);
  ASSERT_NE(playing, nullptr);
  EXPECT_EQ(Mix_VolumeChunk(playing, -1), MIX_MAX_VOLUME);  // as recorded until told
  const struct {
    int percent;
    bool accepted;
    int chunkVolume;
  } cases[] = {{30, true, 38}, {0, true, 0},     {100, true, MIX_MAX_VOLUME},
               {50, true, 64}, {101, false, 64}, {-1, false, 64}};
  for (const auto& c : cases) {
    EXPECT_EQ(library.SampleSetVolume(surf, c.percent), c.accepted) << c.percent;
    EXPECT_EQ(Mix_VolumeChunk(playing, -1), c.chunkVolume) << c.percent;
  }
  EXPECT_FALSE(library.SampleSetVolume(surf + 100, 50));
  EXPECT_EQ(library.GetError(), sound_lib::kErrInvalidParam);
  library.Close();
}

TEST(SdlSoundDiskTest, AnEffectReachesTheOutput) {
  const fs::path dir = FreshTempDir("disk");
  const fs::path out = dir / "output.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", out.string());

  SdlSoundLibrary library;
  ASSERT_TRUE(library.Init(sound_lib::kMixRate, sound_lib::kSoftwareChannels, 0)) << SDL_GetError();
  const SampleHandle effect =
      library.SampleLoad(sound_lib::kFree, (SourceDir() / "assets/sounds/delbox1.wav").string(),
                         sound_lib::kMode2D, 0);
  ASSERT_NE(effect, 0);
  // A quiet stretch first: the output must be silent until the effect plays.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ASSERT_GT(library.PlaySound(sound_lib::kFree, effect), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  library.Close();

  std::ifstream in(out, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 4096u);
  const auto* samples = reinterpret_cast<const int16_t*>(bytes.data());
  const size_t count = bytes.size() / 2;
  int firstPeak = 0, peak = 0;
  for (size_t i = 0; i < count; ++i) {
    const int v = std::abs(static_cast<int>(samples[i]));
    if (i < 2048) firstPeak = std::max(firstPeak, v);  // the first 2048 samples: before the play
    peak = std::max(peak, v);
  }
  EXPECT_EQ(firstPeak, 0);
  EXPECT_GT(peak, 8000);  // the effect peaks at -4 dBFS, about 20700
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorvale
