// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's thirteen recordings into sounds/ of the directory
// given on the command line (default: the current one). Everything is built
// from sines and seeded noise, so a run reproduces the committed files.
//
//   gen_sounds <dir>     writes <dir>/m_surf.wav, delbox1..8.wav, new.wav, opt.wav, rec.wav,
//   undo.wav
//
// Levels: every effect is normalised to a -4 dBFS peak and starts at its
// first sample. The background surf is normalised by its loudest 50 ms, not
// its average, so that even at the top of a swell it stays some 10 dB under
// the quietest effect. It is built from pieces that all repeat exactly over
// its length, so it loops without a seam, and the loop is turned to begin at
// a zero crossing in its quietest stretch, so starting it does not tick.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kEffectPeak = 0.631;         // -4 dBFS
constexpr double kBackgroundLoudest = 0.063;  // -24 dBFS RMS over its loudest 50 ms
constexpr double kLevelWindow = 0.05;         // seconds: the window levels are judged over

using Buffer = std::vector<double>;

// mt19937 output is fixed by the standard; the distributions are not, so the
// conversion to [-1, 1) is done here.
class Noise {
 public:
  explicit Noise(uint32_t seed) : rng_(seed) {}
  double operator()() { return static_cast<double>(rng_() >> 8) / 8388608.0 - 1.0; }

 private:
  std::mt19937 rng_;
};

size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// One decaying partial: linear attack, exponential decay; frequency glides
// exponentially from freq to freq * glide over glideTime.
void AddPartial(Buffer& out, double start, double freq, double amp, double attack, double tau,
                double glide = 1.0, double glideTime = 0.0) {
  double phase = 0.0;
  for (size_t i = Samples(start); i < out.size(); ++i) {
    const double t = static_cast<double>(i - Samples(start)) / kRate;
    const double env = amp * std::min(1.0, t / attack) * std::exp(-t / tau);
    if (env < 1e-6 && t > attack) break;
    double f = freq;
    if (glideTime > 0.0) f *= std::pow(glide, std::min(1.0, t / glideTime));
    phase += kTwoPi * f / kRate;
    out[i] += env * std::sin(phase);
  }
}

// A brief filtered noise tap, the "knock" of a mallet.
void AddClick(Buffer& out, double start, double amp, double tau, uint32_t seed) {
  Noise noise(seed);
  double low = 0.0;
  for (size_t i = Samples(start); i < out.size(); ++i) {
    const double t = static_cast<double>(i - Samples(start)) / kRate;
    if (t > 8 * tau) break;
    const double x = noise();
    low += 0.25 * (x - low);
    out[i] += amp * (x - low) * std::exp(-t / tau);  // high-passed: a tick, not a thump
  }
}

void Normalise(Buffer& b, double peak) {
  double m = 0.0;
  for (double x : b) m = std::max(m, std::abs(x));
  if (m > 0.0)
    for (double& x : b) x *= peak / m;
}

// Ends at exact silence so the last sample does not click.
void FadeOut(Buffer& b, double seconds) {
  const size_t n = std::min(b.size(), Samples(seconds));
  for (size_t k = 0; k < n; ++k)
    b[b.size() - 1 - k] *= static_cast<double>(k) / static_cast<double>(n);
}

Buffer Effect(double seconds) { return Buffer(Samples(seconds), 0.0); }

Buffer Finish(Buffer b) {
  FadeOut(b, 0.02);
  Normalise(b, kEffectPeak);
  return b;
}

// Removal sounds: a pentatonic run in four timbres, so that consecutive
// removals rarely sound alike.
Buffer DelBox(int n) {
  static constexpr double kPitch[8] = {523.25, 587.33,  659.26,  783.99,
                                       880.00, 1046.50, 1174.66, 1318.51};
  const double f = kPitch[n];
  Buffer b = Effect(0.35);
  switch (n % 4) {
    case 0:  // marimba: strong fundamental, fast-dying upper partials
      AddPartial(b, 0, f, 1.0, 0.0015, 0.11);
      AddPartial(b, 0, f * 4.0, 0.30, 0.0010, 0.025);
      AddPartial(b, 0, f * 9.9, 0.08, 0.0010, 0.010);
      AddClick(b, 0, 0.15, 0.002, 101u + static_cast<uint32_t>(n));
      break;
    case 1:  // glass: inharmonic partials of a struck bar
      AddPartial(b, 0, f, 1.0, 0.0015, 0.20);
      AddPartial(b, 0, f * 2.76, 0.35, 0.0015, 0.09);
      AddPartial(b, 0, f * 5.40, 0.12, 0.0015, 0.04);
      break;
    case 2:  // bubble: a quick upward glide
      AddPartial(b, 0, f * 0.7, 1.0, 0.0020, 0.08, 1.8, 0.06);
      AddPartial(b, 0, f * 1.4, 0.15, 0.0020, 0.05, 1.8, 0.06);
      break;
    default:  // soft pluck: a short harmonic series
      AddPartial(b, 0, f, 1.0, 0.0015, 0.14);
      AddPartial(b, 0, f * 2, 0.45, 0.0015, 0.07);
      AddPartial(b, 0, f * 3, 0.20, 0.0015, 0.04);
      AddClick(b, 0, 0.10, 0.0015, 201u + static_cast<uint32_t>(n));
      break;
  }
  return Finish(std::move(b));
}

Buffer NewGame() {  // a rising C major arpeggio
  Buffer b = Effect(0.6);
  const double notes[4] = {523.25, 659.26, 783.99, 1046.50};
  for (int k = 0; k < 4; ++k) {
    AddPartial(b, 0.07 * k, notes[k], 1.0, 0.0015, 0.16);
    AddPartial(b, 0.07 * k, notes[k] * 2.76, 0.20, 0.0015, 0.05);
  }
  return Finish(std::move(b));
}

Buffer Options() {  // two wooden ticks, high then low
  Buffer b = Effect(0.2);
  AddPartial(b, 0.00, 1250, 1.0, 0.0008, 0.022);
  AddClick(b, 0.00, 0.3, 0.0015, 301u);
  AddPartial(b, 0.08, 880, 0.9, 0.0008, 0.028);
  AddClick(b, 0.08, 0.25, 0.0015, 302u);
  return Finish(std::move(b));
}

// A brass-like note: harmonics falling as 1/n, gentle vibrato after the attack.
void AddBrass(Buffer& b, double start, double length, double f, double amp) {
  const size_t first = Samples(start);
  const size_t count = Samples(length);
  double phase = 0.0;
  for (size_t k = 0; k < count && first + k < b.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (length - t) / 0.03);
    const double env = amp * attack * std::max(0.0, release) * (0.75 + 0.25 * std::exp(-t / 0.05));
    const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15);
    phase += kTwoPi * f * vibrato / kRate;
    double s = 0.0;
    for (int h = 1; h <= 8; ++h) s += std::sin(h * phase) / h;
    b[first + k] += env * s;
  }
}

Buffer Record() {  // the fanfare of a new record: G C E, then a held G over C-E
  Buffer b = Effect(0.85);
  AddBrass(b, 0.00, 0.12, 392.00, 1.0);
  AddBrass(b, 0.12, 0.12, 523.25, 1.0);
  AddBrass(b, 0.24, 0.12, 659.26, 1.0);
  AddBrass(b, 0.36, 0.49, 783.99, 1.0);
  AddBrass(b, 0.36, 0.49, 523.25, 0.5);
  AddBrass(b, 0.36, 0.49, 659.26, 0.5);
  return Finish(std::move(b));
}

Buffer Undo() {  // a falling glide, the move taken back
  Buffer b = Effect(0.26);
  AddPartial(b, 0, 880, 1.0, 0.0015, 0.09, 0.5, 0.2);
  AddPartial(b, 0, 1760, 0.18, 0.0015, 0.05, 0.5, 0.2);
  return Finish(std::move(b));
}

// Filtered noise of exactly n samples whose end runs into its start: the
// stream is generated fade samples longer and its tail is cross-faded (equal
// power) into its head.
Buffer LoopedNoise(size_t n, size_t fade, double lowCut, double highCut, uint32_t seed) {
  Noise noise(seed);
  Buffer x(n + fade);
  double a = 0.0, b = 0.0, hp = 0.0;
  for (size_t i = 0; i < 4 * kRate; ++i) {  // let the filters settle first
    const double v = noise();
    a += highCut * (v - a);
    b += highCut * (a - b);
    hp += lowCut * (b - hp);
  }
  for (double& s : x) {
    const double v = noise();
    a += highCut * (v - a);
    b += highCut * (a - b);
    hp += lowCut * (b - hp);
    s = b - hp;
  }
  Buffer out(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
  for (size_t i = 0; i < fade; ++i) {
    const double w =
        (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * std::numbers::pi / 2;
    out[i] = x[i] * std::sin(w) + x[n + i] * std::cos(w);
  }
  return out;
}

// RMS of each window of the loop, windows starting every `step` samples and
// wrapping round the seam (the loop plays on across it).
std::vector<double> WindowRms(const Buffer& b, size_t window, size_t step) {
  std::vector<double> levels;
  for (size_t at = 0; at < b.size(); at += step) {
    double sum = 0.0;
    for (size_t k = 0; k < window; ++k) {
      const double x = b[(at + k) % b.size()];
      sum += x * x;
    }
    levels.push_back(std::sqrt(sum / static_cast<double>(window)));
  }
  return levels;
}

// Turns a seamless loop so it begins at a zero crossing inside its quietest
// window: of the crossings there, the one with the smallest step through
// zero, so both the first and the last sample lie next to zero; the new seam
// is just one of the loop's own steps.
Buffer StartAtQuietZeroCrossing(const Buffer& b) {
  const size_t window = Samples(kLevelWindow);
  const size_t step = window / 4;
  const std::vector<double> levels = WindowRms(b, window, step);
  const size_t quietest =
      step * static_cast<size_t>(std::min_element(levels.begin(), levels.end()) - levels.begin());
  size_t start = quietest;
  double best = 2.0;
  for (size_t k = 0; k < window; ++k) {
    const size_t i = (quietest + k) % b.size();
    const size_t previous = (i + b.size() - 1) % b.size();
    const bool crossing = (b[previous] < 0.0) != (b[i] < 0.0);
    const double through = std::abs(b[previous]) + std::abs(b[i]);
    if (crossing && through < best) {
      best = through;
      start = i;
    }
  }
  Buffer out(b.size());
  for (size_t i = 0; i < b.size(); ++i) out[i] = b[(start + i) % b.size()];
  return out;
}

// Ten seconds of surf over a quiet A-major pad. Every periodic part repeats a
// whole number of times in ten seconds (frequencies on 0.1 Hz steps, swells of
// 5 s and 10/3 s), and the noise is looped by LoopedNoise.
Buffer Surf() {
  const double seconds = 10.0;
  const size_t n = Samples(seconds);
  const Buffer rumble = LoopedNoise(n, Samples(1.5), 0.004, 0.06, 7001u);
  const Buffer foam = LoopedNoise(n, Samples(1.5), 0.08, 0.45, 7002u);
  double rumbleRms = 0.0, foamRms = 0.0;
  for (size_t i = 0; i < n; ++i) {
    rumbleRms += rumble[i] * rumble[i];
    foamRms += foam[i] * foam[i];
  }
  rumbleRms = std::sqrt(rumbleRms / static_cast<double>(n));
  foamRms = std::sqrt(foamRms / static_cast<double>(n));

  struct Voice {
    double freq, amp;
  };
  static constexpr Voice kPad[] = {{110.0, 0.30}, {110.2, 0.20}, {164.8, 0.22}, {220.0, 0.16},
                                   {220.3, 0.10}, {277.2, 0.10}, {329.6, 0.08}};
  Buffer out(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double wave = 0.5 - 0.5 * std::cos(kTwoPi * t / 5.0);
    const double ripple = 0.5 - 0.5 * std::cos(kTwoPi * t * 3.0 / seconds + 1.0);
    // The swells stay shallow: the level is set by their tops.
    const double swell = 0.55 + 0.32 * std::pow(wave, 1.5) + 0.13 * ripple;
    double pad = 0.0;
    for (const Voice& v : kPad) pad += v.amp * std::sin(kTwoPi * v.freq * t);
    pad *= 0.8 + 0.2 * std::sin(kTwoPi * t / seconds);
    out[i] = swell * rumble[i] / rumbleRms + 0.5 * swell * swell * foam[i] / foamRms + 0.6 * pad;
  }
  const size_t window = Samples(kLevelWindow);
  const std::vector<double> levels = WindowRms(out, window, window / 4);
  const double loudest = *std::max_element(levels.begin(), levels.end());
  for (double& x : out) x *= kBackgroundLoudest / loudest;
  return StartAtQuietZeroCrossing(out);
}

void PutLE(std::ofstream& f, uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) f.put(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// 16-bit mono PCM at 44.1 kHz.
bool WriteWav(const std::string& path, const Buffer& b) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  const uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
  f.write("RIFF", 4);
  PutLE(f, 36 + dataBytes, 4);
  f.write("WAVEfmt ", 8);
  PutLE(f, 16, 4);
  PutLE(f, 1, 2);  // PCM
  PutLE(f, 1, 2);  // mono
  PutLE(f, kRate, 4);
  PutLE(f, kRate * 2, 4);  // bytes per second
  PutLE(f, 2, 2);          // block align
  PutLE(f, 16, 2);         // bits per sample
  f.write("data", 4);
  PutLE(f, dataBytes, 4);
  for (double x : b) {
    const long v = std::clamp(std::lround(x * 32767.0), -32768L, 32767L);
    PutLE(f, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))), 2);
  }
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  struct Output {
    std::string name;
    Buffer data;
  };
  std::vector<Output> outputs;
  outputs.push_back({"m_surf.wav", Surf()});
  for (int k = 0; k < 8; ++k)
    outputs.push_back({"delbox" + std::to_string(k + 1) + ".wav", DelBox(k)});
  outputs.push_back({"new.wav", NewGame()});
  outputs.push_back({"opt.wav", Options()});
  outputs.push_back({"rec.wav", Record()});
  outputs.push_back({"undo.wav", Undo()});
  for (const Output& o : outputs) {
    const std::string path = dir + "/" + o.name;
    if (!WriteWav(path, o.data)) {
      std::cerr << "gen_sounds: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
