// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Held for the whole run by main(): floating-point faults anywhere in the
// program, the audio mixing included, give infinities or NaNs instead of
// traps, and rounding is to nearest. The environment found at start is put
// back when the holder goes away.
#include <cfenv>

namespace quorvale {

class FloatingPointEnvironment {
 public:
  FloatingPointEnvironment() {
    // feholdexcept saves the environment, clears the pending flags and masks
    // every exception (non-stop mode).
    feholdexcept(&saved_);
    fesetround(FE_TONEAREST);
  }
  ~FloatingPointEnvironment() { fesetenv(&saved_); }
  FloatingPointEnvironment(const FloatingPointEnvironment&) = delete;
  FloatingPointEnvironment& operator=(const FloatingPointEnvironment&) = delete;

 private:
  fenv_t saved_{};
};

}  // namespace quorvale
