// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run-long floating-point environment: traps masked and rounding to
// nearest while it is held, the earlier environment back afterwards.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "sound/fp_environment.h"

namespace {

TEST(FloatingPointEnvironment, MasksTrapsWhileHeldAndRestoresAfter) {
  fenv_t original;
  fegetenv(&original);
  // A state like the one the program inherits on a platform that traps:
  // some exceptions unmasked and a non-default rounding mode.
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  fesetround(FE_UPWARD);
  {
    quorvale::FloatingPointEnvironment environment;
    EXPECT_EQ(fegetexcept(), 0);
    EXPECT_EQ(fegetround(), FE_TONEAREST);
    volatile double zero = 0.0;
    volatile double one = 1.0;
    EXPECT_TRUE(std::isinf(one / zero));  // would raise SIGFPE if the trap were still armed
    EXPECT_TRUE(std::isnan(zero / zero));
  }
  EXPECT_EQ(fegetexcept(), FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  EXPECT_EQ(fegetround(), FE_UPWARD);
  fesetenv(&original);
}

}  // namespace
