// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gamepad buttons of the command table: which button (or the left trigger
// held with a button) triggers each command (the game's own stand in the
// command table, CommandTable()), the player's changes on top, and
// the rules a held direction repeats by. No SDL here: the buttons are named
// as SDL's game-controller layout names them (an Xbox-style pad: A at the
// bottom of the four face buttons), and gamepad.h turns SDL's events into them.
//
// The game's own buttons: the d-pad (and the left stick) moves the cursor,
// A takes the lit group, B undoes, Y redoes, X asks for a hint, the shoulder
// buttons undo all and redo all, Start deals a new game, Back opens Options;
// the rest of the commands are on the stick presses, the right trigger, and
// the left trigger held with another button (PadInputs() lists them all).
#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "settings/buttons_file.h"
#include "ui/commands.h"
#include "ui/pad_button.h"

namespace quorvale {

// The file's name for an input ("a", "lt+dpad_up"), and back; nothing for a
// text that names none (the left trigger cannot be held with itself).
std::string PadInputText(PadInput input);
std::optional<PadInput> PadInputFromText(std::string_view text);
// What the player and a screen reader call it ("Left trigger + D-pad up"),
// translated in the context "Gamepad".
QString PadInputName(PadInput input);
// Every input a command may take, in the order a list offers them: each
// button alone, then with the left trigger held. The left trigger alone is
// none (it only changes what the others do), and the Guide button is left
// out, as the desktop (or Steam) takes it for itself.
const QList<PadInput>& PadInputs();

// The game's own input of a command; nothing for none.
std::optional<PadInput> DefaultPadInput(Command command);

// The buttons of every command: the game's own with the player's changes,
// kept in buttons.cfg. A button belongs to one command only; one another
// command holds is refused, naming that command.
class ButtonMap : public QObject {
  Q_OBJECT

 public:
  // `store` holds the player's changes (loaded) and outlives the map.
  explicit ButtonMap(ButtonsStore& store, QObject* parent = nullptr);

  std::optional<PadInput> InputOf(Command command) const;
  // The command `input` triggers; nothing when it triggers none.
  std::optional<Command> CommandOf(PadInput input) const;

  struct Change {
    enum class Outcome { Done, Taken, SaveFailed };
    Outcome outcome = Outcome::Done;
    std::optional<Command> holder;  // Taken: the command holding it
  };
  Change Set(Command command, PadInput input);
  Change Clear(Command command);
  Change RestoreDefaults();

  // The shortcuts window and the Keys dialog show the buttons once a
  // controller has been connected in this run, or the player changed them.
  bool Shown() const { return shown_; }
  void ControllerConnected();

 signals:
  void ButtonsChanged();
  void ShownChanged();

 private:
  Change Store();
  std::array<std::optional<PadInput>, kCommandCount> inputs_{};
  ButtonsStore& store_;
  bool shown_ = false;
};

// The player's message for a change the map refused or could not save;
// empty when it went through.
QString ButtonChangeMessage(const ButtonMap::Change& change);

// A held direction repeats like a held arrow key: once at the press, again
// after the desktop's key repeat delay, then at its rate. Fed the time in
// milliseconds; the stick's and the d-pad's directions each have one.
class HeldRepeat {
 public:
  HeldRepeat(int delayMs, int intervalMs) : delay_(delayMs), interval_(intervalMs) {}
  // The input went down at `now`.
  void Press(int64_t now);
  void Release() { held_ = false; }
  bool Held() const { return held_; }
  // Whether a repeat is due by `now`: at most one a call, so a pause (a
  // busy machine, a dialog) never brings a burst of steps.
  bool Due(int64_t now);

 private:
  int delay_, interval_;
  bool held_ = false;
  int64_t next_ = 0;
};

// The direction the left stick points in, as a d-pad button: the axis
// farther from its middle wins; nothing inside the dead zone.
inline constexpr int kStickDeadZone = 12000;  // of 32767
std::optional<PadButton> StickDirection(int x, int y);

}  // namespace quorvale
