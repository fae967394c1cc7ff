// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one process-wide pseudo-random generator. Every random deal and every
// records line encoding reseeds it from the clock (time of day in ms), so the
// clock is injectable: a test fixes it and gets a reproducible deal.
#include <cstdint>
#include <functional>

namespace quorvale {

// Milliseconds since local midnight.
uint32_t TimeOfDayMs();

class Random {
 public:
  using Clock = std::function<uint32_t()>;

  explicit Random(Clock clock = TimeOfDayMs) : clock_(std::move(clock)) {}

  void Randomize() { Seed(clock_()); }  // reseed from the clock
  void Seed(uint32_t seed) { seed_ = seed; }
  uint32_t seed() const { return seed_; }

  // Uniform integer in 0..n-1, n >= 1. A 32-bit linear congruential step,
  // scaled by multiplication so every value of a small range is equally likely.
  int32_t Next(int32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    ++draws_;
    return static_cast<int32_t>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >> 32);
  }

  uint64_t draws() const { return draws_; }  // how many numbers were drawn; tests count them

 private:
  Clock clock_;
  uint32_t seed_ = 0;
  uint64_t draws_ = 0;
};

}  // namespace quorvale
