// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gamepads, through SDL's game-controller API and the controller
// database SDL ships: every controller connected is opened (several at once
// all work) and one removed is let go, without a word either way. SDL's
// events are read on the GUI thread from a timer, never waiting; nothing of
// SDL is opened before Start, which the game calls once its window is shown.
//
// What comes out is the pad's inputs (pad_map.h): a button pressed, with
// the left trigger held or not, and the d-pad's and the left stick's
// directions again while held, like a held arrow key.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/pad_map.h"

struct _SDL_GameController;

namespace quorvale {

class Gamepad : public QObject {
 public:
  explicit Gamepad(QObject* parent = nullptr);
  ~Gamepad() override;

  // Opens SDL's controller subsystem and starts listening; false when SDL
  // could not open it (the game then plays without).
  bool Start();
  bool Started() const { return started_; }
  // Reads what SDL has seen since the last call: controllers connected and
  // removed, buttons, triggers and the stick. The timer calls it; tests may.
  void Poll();
  int Controllers() const { return static_cast<int>(pads_.size()); }

  // An input went down (`repeat` false) or is held and repeats (true).
  // Called from the event loop after the Poll that saw it, one input a turn
  // of the loop: a command may open a dialog and wait in it, and the pads
  // must go on working that dialog meanwhile.
  std::function<void(PadInput input, bool repeat)> Pressed;
  // A controller was connected.
  std::function<void()> Connected;
  // The time in milliseconds the repeats go by; unset: a steady clock.
  std::function<int64_t()> Clock;

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    int32_t id = -1;
    bool leftTrigger = false, rightTrigger = false;
    int stickX = 0, stickY = 0;
    std::optional<PadButton> stick;
  };
  int64_t Now() const;
  void Open(int deviceIndex);
  void Close(int32_t id);
  Pad* Find(int32_t id);
  void Down(Pad& pad, PadButton button);
  void Up(PadButton button);
  void Trigger(Pad& pad, bool left, int value);
  void Stick(Pad& pad, int axis, int value);
  void Repeat(HeldRepeat& held, const std::optional<PadInput>& input);
  // The input for Pressed, handed over from the event loop in order.
  void Hand(PadInput input, bool repeat);
  void HandNext();
  // The poll's pace: quick while a controller is there, slow while only
  // waiting for one to be connected.
  void Pace();

  bool started_ = false;
  std::vector<Pad> pads_;
  QTimer timer_;
  QElapsedTimer clock_;
  // The held direction of the d-pad and of the stick, each repeating.
  HeldRepeat dpad_, stick_;
  std::optional<PadInput> dpadInput_, stickInput_;
  std::vector<std::pair<PadInput, bool>> handing_;
  bool handScheduled_ = false;
};

// Attaches a controller of SDL's own that a program presses itself (a
// virtual joystick of the game-controller kind): the tests and the test
// build's hook play with it. Needs SDL's controller subsystem open (Start).
class VirtualPad {
 public:
  VirtualPad();
  ~VirtualPad();
  bool Attached() const { return joystick_ != nullptr; }
  // The button (a trigger pulled all the way, or let go) as held or not.
  // SDL reads the state at once, so a press and a release in a row are two
  // events for the next Poll.
  void Set(PadButton button, bool down);
  void Tap(PadButton button) {
    Set(button, true);
    Set(button, false);
  }
  // The left stick at (x, y), -32768..32767 each.
  void SetStick(int x, int y);

 private:
  int deviceIndex_ = -1;
  void* joystick_ = nullptr;  // SDL_Joystick
};

}  // namespace quorvale
