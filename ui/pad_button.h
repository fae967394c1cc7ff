// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A gamepad's buttons as SDL's game-controller layout names them (an
// Xbox-style pad: A at the bottom of the four face buttons), and one input of
// a command: a button, or the left trigger held and another button pressed.
#include <cstdint>

namespace quorvale {

// In SDL's order (SDL_GameControllerButton), the triggers after them.
enum class PadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Misc,
  Paddle1,
  Paddle2,
  Paddle3,
  Paddle4,
  Touchpad,
  LeftTrigger,
  RightTrigger,
};
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::RightTrigger) + 1;

// One button, or the left trigger held and another button pressed.
struct PadInput {
  PadButton button = PadButton::A;
  bool withLeftTrigger = false;
  bool operator==(const PadInput&) const = default;
};

}  // namespace quorvale
