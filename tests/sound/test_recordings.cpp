// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped recordings: format, length and levels. Effects must start at
// once and stay clear of clipping; the background must sit well under them
// even at the top of its swells, and start and loop without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kMinus3dB = 0.7079;

struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<double> mono;  // channels averaged, full scale = 1
  double seconds() const { return static_cast<double>(mono.size()) / rate; }
};

uint32_t LE(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | b.at(at + static_cast<size_t>(k));
  return v;
}

// A reader of the chunked RIFF layout (fmt and data may be anywhere).
bool ReadWav(const fs::path& path, Wav& wav) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return false;
  }
  size_t at = 12;
  bool haveData = false;
  while (at + 8 <= b.size()) {
    const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const size_t size = LE(b, at + 4, 4);
    const size_t body = at + 8;
    if (body + size > b.size()) return false;
    if (id == "fmt ") {
      wav.format = static_cast<int>(LE(b, body, 2));
      wav.channels = static_cast<int>(LE(b, body + 2, 2));
      wav.rate = static_cast<int>(LE(b, body + 4, 4));
      wav.bits = static_cast<int>(LE(b, body + 14, 2));
    } else if (id == "data" && wav.bits == 16 && wav.channels > 0) {
      const size_t frames = size / (2 * static_cast<size_t>(wav.channels));
      for (size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < wav.channels; ++c) {
          sum += static_cast<int16_t>(LE(
              b, body + 2 * (f * static_cast<size_t>(wav.channels) + static_cast<size_t>(c)), 2));
        }
        wav.mono.push_back(sum / wav.channels / 32768.0);
      }
      haveData = true;
    }
    at = body + size + (size & 1);
  }
  return haveData;
}

double Peak(const std::vector<double>& s) {
  double p = 0;
  for (double x : s) p = std::max(p, std::abs(x));
  return p;
}

double Rms(const std::vector<double>& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
  return std::sqrt(sum / static_cast<double>(count));
}

double Db(double v) { return 20.0 * std::log10(v); }

// The RMS of the loudest 50 ms, windows a quarter window apart: how loud a
// sound is at its strongest, which is what an effect has to rise above.
double Loudest50ms(const std::vector<double>& s) {
  const size_t window = 44100 / 20;
  double loudest = 0;
  for (size_t at = 0; at + window <= s.size(); at += window / 4)
    loudest = std::max(loudest, Rms(s, at, window));
  return loudest;
}

fs::path SoundsDir() {
  const char* dir = std::getenv("QUORVALE_SOURCE_DIR");
  return (dir ? fs::path(dir) : fs::path(QUORVALE_SOURCE_DIR_DEFAULT)) / "assets" / "sounds";
}

Wav Load(const std::string& name) {
  Wav wav;
  EXPECT_TRUE(ReadWav(SoundsDir() / name, wav)) << name;
  EXPECT_EQ(wav.format, 1) << name << ": PCM";
  EXPECT_EQ(wav.rate, 44100) << name;
  EXPECT_EQ(wav.bits, 16) << name;
  EXPECT_LE(wav.channels, 2) << name;
  return wav;
}

TEST(Recordings, BackgroundIsQuietTenSecondsThatStartAndLoopWithoutAClick) {
  const Wav surf = Load("m_surf.wav");
  ASSERT_FALSE(surf.mono.empty());
  EXPECT_GE(surf.seconds(), 8.0);
  EXPECT_LE(surf.seconds(), 15.0);
  // Quiet, yet audible.
  const double average = Db(Rms(surf.mono, 0, surf.mono.size()));
  EXPECT_GE(average, -32.0);
  EXPECT_LE(average, -24.0);
  EXPECT_LE(Peak(surf.mono), kMinus3dB);

  // Every start jumps from silence to the first sample: it must lie at a zero
  // crossing (within -60 dBFS).
  EXPECT_LE(std::abs(surf.mono.front()), 0.001);
  // The jump from the last sample back to the first must be no bigger than
  // an ordinary step of the recording, let alone a click.
  std::vector<double> steps;
  for (size_t i = 1; i < surf.mono.size(); ++i)
    steps.push_back(std::abs(surf.mono[i] - surf.mono[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
  const double medianStep = steps[steps.size() / 2];
  EXPECT_LE(std::abs(surf.mono.front() - surf.mono.back()), medianStep);
}

TEST(Recordings, EffectsAreShortStartAtOnceAndStandOutOverTheBackground) {
  const Wav surf = Load("m_surf.wav");
  ASSERT_FALSE(surf.mono.empty());
  const double background = Loudest50ms(surf.mono);

  std::vector<std::string> effects = {"new.wav", "opt.wav", "rec.wav", "undo.wav"};
  for (int n = 1; n <= 8; ++n) effects.push_back("delbox" + std::to_string(n) + ".wav");
  for (const std::string& name : effects) {
    SCOPED_TRACE(name);
    const Wav wav = Load(name);
    ASSERT_GT(wav.mono.size(), 2205u);  // at least 50 ms
    EXPECT_LT(wav.seconds(), 1.0);
    EXPECT_LE(Peak(wav.mono), kMinus3dB);
    EXPECT_GT(Peak(wav.mono), 0.25);  // and not near-silent either

    // Audible (above -40 dBFS) within the first 5 ms.
    const auto onset = std::find_if(wav.mono.begin(), wav.mono.end(),
                                    [](double x) { return std::abs(x) >= 0.01; });
    EXPECT_LE(onset - wav.mono.begin(), 44100 * 5 / 1000);

    // Its loudest 50 ms stand clearly above the background's loudest 50 ms,
    // so an effect played at the top of a swell is still heard over it.
    EXPECT_GE(Db(Loudest50ms(wav.mono)) - Db(background), 8.0);
  }
}

}  // namespace
