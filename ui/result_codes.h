// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result codes on the window: Ctrl+C copies the line of a finished game
// (game/result_code.h), and a pasted code is checked and played again on the
// board, move by move, so it can be watched: each group is lit for a moment,
// then taken by the window's own click, with the rules' pauses. Any key or
// click shows the end at once.
//
// A game played again is nobody's game: from its deal until the next deal the
// session tells no listener of it (statistics, today's runs, the unfinished
// game) and the window asks for no record. It is always played to its end
// before anything else happens, so no unfinished replay is ever kept. It is
// played at the code's difficulty and mode; the player's own are back as it
// ends, so the next deal is at theirs, and config.cfg never holds the code's.
// The code, how far it was played and the rules it is played by are the
// session's; the show's pace, the clipboard and the messages are this class's.
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/result_code.h"
#include "play/board_line.h"

namespace quorvale {

class TGameForm;

// What the player is told of a code that is refused.
QString ResultRefusal(ResultError error);

class ResultCodes : public QObject {
 public:
  // The pause between two moves of a replay, at the game's own speed; the
  // player's animation speed scales it.
  static constexpr int kAimMs = 450;   // the group stands lit
  static constexpr int kRestMs = 250;  // after it was taken

  // How long the line under the board says that the result was copied.
  static constexpr int kCopiedMs = 2500;

  explicit ResultCodes(TGameForm& form);
  ~ResultCodes() override;

  // Copies the line of the finished game on the board to the clipboard, and
  // says so in the line under the board for a moment (and to a screen
  // reader); false, with a message, when there is none to copy.
  bool Copy();
  // Checks the code in `text` (a bare code or a whole result line) and plays
  // it again, after the usual question while a game runs. false: refused
  // (with a message), or the player kept their game.
  bool Play(const QString& text);
  // The clipboard's text, played; an empty clipboard is told as such.
  bool Paste();

  // A replay is being shown move by move.
  bool Replaying() const;
  // The game on the board is a replay (until the next deal).
  bool ReplayGame() const;
  // Plays the replay's remaining moves at once.
  void SkipToEnd();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Tell(const QString& text);  // a message over the frozen picture
  void ShowCopied();
  void ShowLine(const BoardLineTexts& line);  // the line under the board, drawn now
  void Step();
  // Takes the group at `cell` (the code's next move) as a click on it does,
  // drawn as a click's.
  void Take(CellPos cell);
  void Stop();
  int Pause(int ms) const;

  TGameForm& form_;
  QTimer timer_;
  QTimer copied_;                // the line says "copied" until it runs out
  bool aiming_ = false;          // the next move's group stands lit
  bool swallowRelease_ = false;  // the press that ended the show has its release to come
};

}  // namespace quorvale
