// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the game's thread is held by starting a sound: PlayEffect and a
// background restart through SDL2_mixer on the dummy driver (the mixer
// thread runs as it would with a device). Each call is timed alone; between
// calls, outside the timing, channels are freed now and then so that every
// timed play finds a free channel, as in a game.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "sound/mymusic.h"
#include "sound/sdl_sound_library.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Setup {
  Setup() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* source = std::getenv("QUORVALE_SOURCE_DIR");
    std::filesystem::current_path(
        std::filesystem::path(source ? source : QUORVALE_SOURCE_DIR_DEFAULT) / "assets");
    sound.InitSound();
  }
  ~Setup() { sound.ShutdownSound(); }

  quorvale::SdlSoundLibrary library;
  std::string message;
  quorvale::SoundModule sound{
      library, [this](const std::string& text, const std::string&, bool) { message = text; }};
};

void BM_PlayEffect(benchmark::State& state) {
  Setup setup;
  if (!setup.sound.active()) {
    state.SkipWithError(("sound not active: " + setup.message).c_str());
    return;
  }
  int effect = 0;
  for (auto _ : state) {
    if (effect % 32 == 0) Mix_HaltChannel(-1);
    const int n = effect++ % 12 + 1;
    const auto start = Clock::now();
    setup.sound.PlayEffect(n);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  // Shows that the timed calls really started sounds (0 would mean they all failed).
  state.counters["playing"] = Mix_Playing(-1);
}
BENCHMARK(BM_PlayEffect)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StartBackgroundSound(benchmark::State& state) {
  Setup setup;
  if (!setup.sound.active()) {
    state.SkipWithError(("sound not active: " + setup.message).c_str());
    return;
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    setup.sound.StartBackgroundSound();  // stops the previous one, then plays
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_StartBackgroundSound)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
