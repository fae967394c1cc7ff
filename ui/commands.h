// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's commands: one QAction each. An action's text is what the
// player and a screen reader call the command, its shortcuts are the game's
// one key table, and its enabled state says whether a key acts now (over
// the splash only a few do). Its body does the whole command: the question,
// the dialog over the frozen picture, the start, the save and the reselect.
// Skin buttons, keys and a screen reader's press only trigger the actions.
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "game/game.h"
#include "ui/command_group.h"
#include "ui/pad_button.h"

class QKeyEvent;

namespace quorvale {

class TGameForm;
class KeyboardPlay;

enum class Command {
  Left,
  Right,
  Up,
  Down,
  Remove,  // the cursor's group
  Hint,
  Undo,
  Redo,
  UndoAll,
  RedoAll,
  NewGame,
  TodaysBoard,  // the board of the local date (game/daily.h)
  Continue,     // the game saved last time, from the splash
  Replay,
  BoardNumber,
  CopyResult,   // the finished game's result line, with its code
  PasteResult,  // a result code, checked and played again
  Close,
  Options,
  Records,
  Statistics,
  Help,
  Shortcuts,  // the list of every command and its keys
  Keys,       // the dialog that changes them
  ZoomIn,     // the game a size larger: 100%, 125%, 150%, 200%
  ZoomOut,
  ZoomReset,  // the game's own size
};
inline constexpr int kCommandCount = static_cast<int>(Command::ZoomReset) + 1;

// What a command is before a player changes anything: its stable id (the
// action's object name, and what a file of the player's keys would call it),
// its group, its source text (translated in the context "Commands") and its
// keys. A key's keypad flag is not part of it: the keypad's arrows, Home,
// End and Enter act like the others.
struct CommandInfo {
  Command command;
  const char* id;
  CommandGroup group;
  const char* text;
  QList<QKeySequence> keys;
  bool overSplash;  // its key acts while the splash is up
  bool repeats;     // a held key repeats it
  PadInput button;  // its gamepad button, the game's own
};
// Every command, in the order a list shows them.
const std::array<CommandInfo, kCommandCount>& CommandTable();
const CommandInfo& InfoOf(Command command);

// What the Board number dialog answers: a board number to deal, or a result
// code to play again.
struct BoardRequest {
  BoardRequest(int32_t n) : number(n) {}  // NOLINT: a number is the usual answer
  explicit BoardRequest(QString c) : code(std::move(c)) {}
  int32_t number = -1;
  QString code;  // empty: the number
};

// The splash's line for today's board: "D: today's board" with the
// command's first key as the player has it; empty when it has none.
QString TodaysBoardLine(const QAction& action);

class Commands : public QObject {
 public:
  // The window and its keyboard play, both living at least as long as this.
  Commands(TGameForm& form, KeyboardPlay& keys);
  ~Commands() override;

  QAction& Action(Command command) const { return *actions_[static_cast<size_t>(command)]; }
  // The command a key press means by the actions' shortcuts, whether or not
  // it may act now; nothing when the key is none of the game's.
  std::optional<Command> ForKey(int key, Qt::KeyboardModifiers modifiers) const;
  // A key press: the command its key means, triggered when it may act now.
  // True when the key was one of the game's (acting or not).
  bool TriggerKey(const QKeyEvent& event);
  // A command from another input (a gamepad's button): triggered when it may
  // act now; a held input's repeat only repeats the commands a held key
  // repeats. True when it was triggered.
  bool Trigger(Command command, bool repeat = false);
  // Brings the enabled states up to date with the game's phase.
  void Refresh();

  // The body of a command, as its action's trigger runs it; the skin buttons
  // run it in every phase, as their pictures take clicks in every phase.
  // False when it did not act: the player said No to the new game's
  // question, or there is no help to open, or no game on offer to continue.
  bool Run(Command command);

  // Asks for a board number to deal (or a result code to play again),
  // showing `current` (-1: none); nothing when the player cancels. Production
  // runs the "Board number" dialog modally; tests answer it themselves.
  std::function<std::optional<BoardRequest>(int32_t current)> AskBoardNumber;

  // A new game, asking first while a game runs or one is on offer; after a
  // Yes (or with no question) `deal` makes the session's deal, and the new
  // board is drawn. false: the player said No and the game goes on. Part of
  // a command's act, which took the tooltip down.
  bool Deal(const std::function<void()>& deal);
  // Open the shortcuts window and the Keys dialog, modally; unset: the
  // commands do nothing.
  std::function<void()> ShowShortcuts, ShowKeys;
  // The zoom changed to `percent` by a command: the player's preferences keep
  // it. Unset: it holds for this run.
  std::function<void(int percent)> ZoomChanged;

 private:
  bool Body(Command command);
  // A question of the window's own, Yes or No, over the frozen picture.
  bool AskQuestion(const QString& text, const QString& caption);
  // Asks, No the default, whether a new deal may give up the game the splash
  // offers, over the frozen picture; true when none is on offer.
  bool MayEndOfferedGame(const QString& caption);
  void ShowDialog(const std::function<void()>& show, int effect = 0);
  void History(const std::function<void()>& step);
  void BoardNumber();
  // The window a zoom step larger (+1) or smaller (-1), or at its own size (0).
  void Zoom(int direction);
  void Hint();
  bool Help();
  // After a command: the selection again where the player is looking. Not
  // inside a release: the release selects under the pointer as its last step.
  void Reselect();
  // The command leaves the tooltip standing as it begins (see TGameForm::Act).
  static bool KeepsTip(Command command);

  TGameForm& form_;
  KeyboardPlay& keys_;
  std::array<QAction*, kCommandCount> actions_{};  // children of this object
  // The phase the enabled states were set for.
  std::optional<bool> splashThen_;
};

}  // namespace quorvale
