// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gamepad.h"

#include <SDL.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

namespace quorvale {

namespace {

// The poll's pace: a frame at 60 Hz while a controller is there; a few
// times a second while waiting for one.
constexpr int kPollMs = 16;
constexpr int kWaitingPollMs = 400;
// A trigger counts as pulled past three quarters, and as let go below a
// quarter, so a trigger resting half way (as some report) never flickers.
constexpr int kTriggerPulled = 24000;
constexpr int kTriggerLetGo = 8000;
constexpr int kRepeatDelayMs = 400;

int RepeatIntervalMs() {
  const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();  // per second
  return rate > 0 ? std::max(1000 / rate, kPollMs) : 1000 / 30;
}

bool IsDirection(PadButton b) {
  return b == PadButton::DpadUp || b == PadButton::DpadDown || b == PadButton::DpadLeft ||
         b == PadButton::DpadRight;
}

}  // namespace

Gamepad::Gamepad(QObject* parent)
    : QObject(parent),
      dpad_(kRepeatDelayMs, RepeatIntervalMs()),
      stick_(kRepeatDelayMs, RepeatIntervalMs()) {
  connect(&timer_, &QTimer::timeout, this, &Gamepad::Poll);
}

Gamepad::~Gamepad() {
  if (!started_) return;
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::Start() {
  if (started_) return true;
  // As for the sound: SDL's event system, which the controllers start,
  // must not take over SIGINT and SIGTERM (Ctrl+C and `kill` end the game).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  started_ = true;
  clock_.start();
  // The controllers already connected come as events of their own.
  Pace();
  timer_.start();
  return true;
}

int64_t Gamepad::Now() const { return Clock ? Clock() : clock_.elapsed(); }

void Gamepad::Pace() { timer_.setInterval(pads_.empty() ? kWaitingPollMs : kPollMs); }

Gamepad::Pad* Gamepad::Find(int32_t id) {
  const auto it =
      std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  return it == pads_.end() ? nullptr : &*it;
}

void Gamepad::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (Find(id) != nullptr) {
    SDL_GameControllerClose(controller);  // opened twice: the count only
    return;
  }
  Pad pad;
  pad.controller = controller;
  pad.id = id;
  pads_.push_back(pad);
  Pace();
  if (Connected) Connected();
}

void Gamepad::Close(int32_t id) {
  const auto it =
      std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->controller);
  pads_.erase(it);
  // What the pad held is let go with it.
  dpad_.Release();
  stick_.Release();
  Pace();
}

void Gamepad::Poll() {
  if (!started_) return;
  SDL_PumpEvents();
  SDL_Event events[32];
  int count;
  while ((count = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                 SDL_CONTROLLERSENSORUPDATE)) > 0) {
    for (int i = 0; i < count; ++i) {
      const SDL_Event& e = events[i];
      switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
          if (Pad* pad = Find(e.cbutton.which)) {
            if (e.cbutton.button >= static_cast<int>(PadButton::LeftTrigger)) break;
            const auto button = static_cast<PadButton>(e.cbutton.button);
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
              Down(*pad, button);
            else
              Up(button);
          }
          break;
        case SDL_CONTROLLERAXISMOTION:
          if (Pad* pad = Find(e.caxis.which)) {
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
              Trigger(*pad, e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT, e.caxis.value);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                     e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
              Stick(*pad, e.caxis.axis, e.caxis.value);
          }
          break;
        default: break;
      }
    }
  }
  // The joystick layer's own events are not read here: they would only pile up.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
  Repeat(dpad_, dpadInput_);
  Repeat(stick_, stickInput_);
}

void Gamepad::Repeat(HeldRepeat& held, const std::optional<PadInput>& input) {
  // A repeat waits while the last input is still to be handed over (a
  // dialog it opened holds the loop): a held direction never piles up.
  if (input && held.Due(Now()) && handing_.empty()) Hand(*input, true);
}

void Gamepad::Hand(PadInput input, bool repeat) {
  handing_.emplace_back(input, repeat);
  if (handScheduled_) return;
  handScheduled_ = true;
  QMetaObject::invokeMethod(this, &Gamepad::HandNext, Qt::QueuedConnection);
}

void Gamepad::HandNext() {
  handScheduled_ = false;
  if (handing_.empty()) return;
  const auto [input, repeat] = handing_.front();
  handing_.erase(handing_.begin());
  // The next one is on its way before this one runs, which may wait in a dialog.
  if (!handing_.empty()) {
    handScheduled_ = true;
    QMetaObject::invokeMethod(this, &Gamepad::HandNext, Qt::QueuedConnection);
  }
  if (Pressed) Pressed(input, repeat);
}

void Gamepad::Down(Pad& pad, PadButton button) {
  const PadInput input{button, pad.leftTrigger};
  if (IsDirection(button)) {
    dpadInput_ = input;
    dpad_.Press(Now());
  }
  Hand(input, false);
}

void Gamepad::Up(PadButton button) {
  if (dpadInput_ && dpadInput_->button == button) {
    dpad_.Release();
    dpadInput_.reset();
  }
}

void Gamepad::Trigger(Pad& pad, bool left, int value) {
  bool& pulled = left ? pad.leftTrigger : pad.rightTrigger;
  if (!pulled && value >= kTriggerPulled) {
    pulled = true;
    // The left trigger only changes what the other buttons do.
    if (!left) Down(pad, PadButton::RightTrigger);
  } else if (pulled && value < kTriggerLetGo) {
    pulled = false;
  }
}

void Gamepad::Stick(Pad& pad, int axis, int value) {
  (axis == SDL_CONTROLLER_AXIS_LEFTX ? pad.stickX : pad.stickY) = value;
  const std::optional<PadButton> direction = StickDirection(pad.stickX, pad.stickY);
  if (direction == pad.stick) return;
  pad.stick = direction;
  if (!direction) {
    stick_.Release();
    stickInput_.reset();
    return;
  }
  stickInput_ = PadInput{*direction, pad.leftTrigger};
  stick_.Press(Now());
  Hand(*stickInput_, false);
}

// ---- a controller of SDL's own -----------------------------------------------------

VirtualPad::VirtualPad() {
  deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  if (deviceIndex_ < 0) return;
  SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex_);
  if (joystick == nullptr) {
    SDL_JoystickDetachVirtual(deviceIndex_);
    return;
  }
  joystick_ = joystick;
  // A virtual axis rests in its middle, which for a trigger is half pulled.
  Set(PadButton::LeftTrigger, false);
  Set(PadButton::RightTrigger, false);
}

VirtualPad::~VirtualPad() {
  if (joystick_ == nullptr) return;
  auto* joystick = static_cast<SDL_Joystick*>(joystick_);
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  SDL_JoystickClose(joystick);
  // The device index may have moved since the attach: find it by its id.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

void VirtualPad::Set(PadButton button, bool down) {
  if (joystick_ == nullptr) return;
  auto* joystick = static_cast<SDL_Joystick*>(joystick_);
  if (button == PadButton::LeftTrigger || button == PadButton::RightTrigger) {
    SDL_JoystickSetVirtualAxis(joystick,
                               button == PadButton::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT
                                                                : SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                               down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
  } else {
    SDL_JoystickSetVirtualButton(joystick, static_cast<int>(button), down ? 1 : 0);
  }
  SDL_JoystickUpdate();  // the state becomes an event now, before a next change hides it
}

void VirtualPad::SetStick(int x, int y) {
  if (joystick_ == nullptr) return;
  auto* joystick = static_cast<SDL_Joystick*>(joystick_);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
  SDL_JoystickUpdate();
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
  SDL_JoystickUpdate();
}

}  // namespace quorvale
