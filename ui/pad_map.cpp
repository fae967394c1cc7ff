// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pad_map.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace quorvale {

namespace {

// Gives gamepad inputs their stored texts and shown names, keeps which command each input
// triggers, and times held directions. The text and name functions look a button up in one table
// by its PadButton value. ButtonMap starts from the command table's defaults, lays the stored
// changes over them, and ends each edit that alters a slot in Store(), which rewrites the stored
// entries, signals and saves. The repeat timer and the stick rule at the end share no state with
// the map.
struct ButtonInfo {
  // Written to and matched against the stored text letter for letter, so a changed id makes
  // entries stored under the old one unreadable.
  const char* id;
  const char* name;
};

// In the order of PadButton.
constexpr std::array<ButtonInfo, kPadButtonCount> kButtons = {{
    {"a", QT_TRANSLATE_NOOP("Gamepad", "A")},
    {"b", QT_TRANSLATE_NOOP("Gamepad", "B")},
    {"x", QT_TRANSLATE_NOOP("Gamepad", "X")},
    {"y", QT_TRANSLATE_NOOP("Gamepad", "Y")},
    {"back", QT_TRANSLATE_NOOP("Gamepad", "Back")},
    {"guide", QT_TRANSLATE_NOOP("Gamepad", "Guide")},
    {"start", QT_TRANSLATE_NOOP("Gamepad", "Start")},
    {"left_stick", QT_TRANSLATE_NOOP("Gamepad", "Left stick press")},
    {"right_stick", QT_TRANSLATE_NOOP("Gamepad", "Right stick press")},
    {"left_shoulder", QT_TRANSLATE_NOOP("Gamepad", "Left shoulder")},
    {"right_shoulder", QT_TRANSLATE_NOOP("Gamepad", "Right shoulder")},
    {"dpad_up", QT_TRANSLATE_NOOP("Gamepad", "D-pad up")},
    {"dpad_down", QT_TRANSLATE_NOOP("Gamepad", "D-pad down")},
    {"dpad_left", QT_TRANSLATE_NOOP("Gamepad", "D-pad left")},
    {"dpad_right", QT_TRANSLATE_NOOP("Gamepad", "D-pad right")},
    {"misc", QT_TRANSLATE_NOOP("Gamepad", "Share")},
    {"paddle1", QT_TRANSLATE_NOOP("Gamepad", "Paddle 1")},
    {"paddle2", QT_TRANSLATE_NOOP("Gamepad", "Paddle 2")},
    {"paddle3", QT_TRANSLATE_NOOP("Gamepad", "Paddle 3")},
    {"paddle4", QT_TRANSLATE_NOOP("Gamepad", "Paddle 4")},
    {"touchpad", QT_TRANSLATE_NOOP("Gamepad", "Touchpad press")},
    {"left_trigger", QT_TRANSLATE_NOOP("Gamepad", "Left trigger")},
    {"right_trigger", QT_TRANSLATE_NOOP("Gamepad", "Right trigger")},
}};

constexpr std::string_view kWithTrigger = "lt+";

// No bounds check: a button's value is its row, so a button inserted in PadButton needs its row at
// the same place. A row too few would still compile and leave null strings at the end of the
// table.
const ButtonInfo& Info(PadButton b) { return kButtons[static_cast<size_t>(b)]; }

}  // namespace

std::string PadInputText(PadInput input) {
  return (input.withLeftTrigger ? std::string(kWithTrigger) : std::string()) +
         Info(input.button).id;
}

// For "lt+dpad_up" the prefix sets the flag and is cut off, and "dpad_up" matches row 11, DpadUp.
// "lt+" alone leaves an empty text, which matches no row.
std::optional<PadInput> PadInputFromText(std::string_view text) {
  PadInput input;
  if (text.starts_with(kWithTrigger)) {
    input.withLeftTrigger = true;
    text.remove_prefix(kWithTrigger.size());
  }
  for (int b = 0; b < kPadButtonCount; ++b) {
    if (text != kButtons[static_cast<size_t>(b)].id) continue;
    input.button = static_cast<PadButton>(b);
    // Refused with or without the prefix, so the "left_trigger" that PadInputText would write does
    // not read back.
    if (input.button == PadButton::LeftTrigger) return std::nullopt;
    return input;
  }
  return std::nullopt;
}

QString PadInputName(PadInput input) {
  const QString name = QCoreApplication::translate("Gamepad", Info(input.button).name);
  if (!input.withLeftTrigger) return name;
  return QCoreApplication::translate("Gamepad", "%1 + %2")
      .arg(QCoreApplication::translate("Gamepad", Info(PadButton::LeftTrigger).name), name);
}

// Built at the first call and kept, so the reference stays good for later callers. Of the 23
// buttons 21 pass the filter, and two rounds give 42 inputs.
const QList<PadInput>& PadInputs() {
  static const QList<PadInput> all = [] {
    QList<PadInput> list;
    for (const bool trigger : {false, true})
      for (int b = 0; b < kPadButtonCount; ++b) {
        const auto button = static_cast<PadButton>(b);
        if (button == PadButton::Guide || button == PadButton::LeftTrigger) continue;
        list.append({button, trigger});
      }
    return list;
  }();
  return all;
}

std::optional<PadInput> DefaultPadInput(Command command) { return InfoOf(command).button; }

// ---- the player's buttons ----------------------------------------------------------

ButtonMap::ButtonMap(ButtonsStore& store, QObject* parent) : QObject(parent), store_(store) {
  for (const CommandInfo& info : CommandTable())
    inputs_[static_cast<size_t>(info.command)] = DefaultPadInput(info.command);
  // The player's buttons win: one stored for a command takes it from the
  // command that has it by default. A text this game cannot read is left out.
  std::array<bool, kCommandCount> changed{};
  for (const auto& [id, text] : store_.Values()) {
    for (const CommandInfo& info : CommandTable()) {
      if (id != info.id) continue;
      const auto i = static_cast<size_t>(info.command);
      // Marked even when the text gives no input, as the empty one Store() writes for a cleared
      // command: that command then stays without a button and does not fall back to its default.
      changed[i] = true;
      inputs_[i] = PadInputFromText(text);
    }
  }
  for (size_t i = 0; i < inputs_.size(); ++i) {
    // Only a default gives way, and only to a stored input. If one command has "a" stored and
    // another has A by default, the second ends up with none until the player picks a button for
    // it.
    if (changed[i] || !inputs_[i]) continue;
    for (size_t j = 0; j < inputs_.size(); ++j)
      if (changed[j] && inputs_[j] == inputs_[i]) inputs_[i].reset();
  }
  shown_ = !store_.Values().empty();
}

std::optional<PadInput> ButtonMap::InputOf(Command command) const {
  return inputs_[static_cast<size_t>(command)];
}

// A command without a button has an empty slot, which never equals an input, so it cannot be found
// here.
std::optional<Command> ButtonMap::CommandOf(PadInput input) const {
  for (size_t i = 0; i < inputs_.size(); ++i)
    if (inputs_[i] == input) return static_cast<Command>(i);
  return std::nullopt;
}

ButtonMap::Change ButtonMap::Set(Command command, PadInput input) {
  const std::optional<Command> holder = CommandOf(input);
  // Choosing the button the command already has counts as done, with no signal and no save. This
  // test must precede the next one, or the command would be reported as holding the button against
  // itself.
  if (holder == command) return {};
  if (holder) return {Change::Outcome::Taken, holder};
  inputs_[static_cast<size_t>(command)] = input;
  return Store();
}

ButtonMap::Change ButtonMap::Clear(Command command) {
  if (!inputs_[static_cast<size_t>(command)]) return {};
  inputs_[static_cast<size_t>(command)].reset();
  return Store();
}

// With each slot back at its default, Store() erases the entries of this game's commands.
ButtonMap::Change ButtonMap::RestoreDefaults() {
  for (const CommandInfo& info : CommandTable())
    inputs_[static_cast<size_t>(info.command)] = DefaultPadInput(info.command);
  return Store();
}

// Turns the slots into stored differences from the defaults; the slots must be final before the
// call, as both loops read them.
ButtonMap::Change ButtonMap::Store() {
  StoredButtons& stored = store_.Values();
  // Changes of commands another version has are kept, unless their button
  // is now one of this game's.
  for (auto it = stored.begin(); it != stored.end();) {
    const std::optional<PadInput> input = PadInputFromText(it->second);
    if (input && CommandOf(*input)) {
      // Entries of this game's own commands can go here too; the next loop writes back those that
      // still differ from their default. Going on from erase's result is needed, as the erased
      // iterator is no longer valid.
      it = stored.erase(it);
    } else {
      ++it;
    }
  }
  for (const CommandInfo& info : CommandTable()) {
    const std::optional<PadInput> input = inputs_[static_cast<size_t>(info.command)];
    // A default is not stored, so it follows the command table if that changes. A command with no
    // button but with a default gets an empty text, since a missing entry would bring the default
    // back at the next start.
    if (input == DefaultPadInput(info.command))
      stored.erase(info.id);
    else
      stored[info.id] = input ? PadInputText(*input) : std::string();
  }
  // Sent before the save and whatever its result: a failed save leaves the new buttons in force in
  // memory.
  emit ButtonsChanged();
  return store_.Save() ? Change{} : Change{Change::Outcome::SaveFailed, {}};
}

void ButtonMap::ControllerConnected() {
  if (shown_) return;
  shown_ = true;
  emit ShownChanged();
}

QString ButtonChangeMessage(const ButtonMap::Change& change) {
  switch (change.outcome) {
    case ButtonMap::Change::Outcome::Done: return {};
    case ButtonMap::Change::Outcome::Taken:
      // Relies on `holder` being set, which Set() does whenever it answers Taken.
      return QCoreApplication::translate("Keys", "This button already belongs to \"%1\".")
          .arg(QCoreApplication::translate("Commands", InfoOf(*change.holder).text));
    case ButtonMap::Change::Outcome::SaveFailed:
      return QCoreApplication::translate(
          "Keys", "The buttons could not be saved; they hold until the game is closed.");
  }
  return {};
}

// ---- held directions -----------------------------------------------------------------

void HeldRepeat::Press(int64_t now) {
  held_ = true;
  next_ = now + delay_;
}

bool HeldRepeat::Due(int64_t now) {
  if (!held_ || now < next_) return false;
  // On time, the next repeat is counted from the planned moment, so small delays do not add up; a
  // whole interval late, it is counted from now, which drops the missed ones. With a delay of 500
  // and an interval of 30, a press at 1000 plans 1500; a call at 1510 plans 1530, and one at 1600
  // then plans 1630.
  next_ = (now - next_ >= interval_ ? now : next_) + interval_;
  return true;
}

std::optional<PadButton> StickDirection(int x, int y) {
  const int ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
  // Each axis is tested by itself, and 12000 is already outside: (11999, 11999) gives nothing,
  // (12000, 0) gives right.
  if (ax < kStickDeadZone && ay < kStickDeadZone) return std::nullopt;
  // A tie goes to the horizontal axis, so (-15000, 15000) is left. Negative y is up.
  if (ax >= ay) return x < 0 ? PadButton::DpadLeft : PadButton::DpadRight;
  return y < 0 ? PadButton::DpadUp : PadButton::DpadDown;
}

}  // namespace quorvale
