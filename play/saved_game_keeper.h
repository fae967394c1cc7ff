// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unfinished game: when it is saved, offered, continued or given up. It
// listens for positions and results as any listener does; the file itself is
// settings/saved_game_file.*, written off the GUI thread by BackgroundSave.
//
// At start the splash offers the game saved last time, if it can be
// continued; C or a click on the splash continues it. A running game is
// saved after each command that changed it and when the window goes; a deal
// or the end of the game removes the file. A deal nobody moved in is never
// kept nor offered.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/snapshot.h"
#include "play/game_listener.h"
#include "settings/background_save.h"

namespace quorvale {

class SaveNotices;

struct Settings;

class SavedGameKeeper : public GameListener {
 public:
  // path: the unfinished game's file; empty: no game is kept. A game on offer
  // that a new deal gives up is reported through `ended`, as the rules report
  // every other game's end.
  SavedGameKeeper(Game& game, const Settings& settings, std::string path,
                  std::function<void(const GameOutcome&)> ended);
  ~SavedGameKeeper() override;

  // At start, after the first deal under the splash: reads the file.
  void Offer();
  const std::optional<GameSnapshot>& OfferedGame() const { return offered_; }
  // The line the splash shows under an offered game; empty: none on offer.
  QString ContinueText() const;
  // Puts the offered game back on the board; false when there is none on
  // offer or a game runs. The window asks only while its splash is up.
  bool Continue();

  void SaveChanged();  // at the end of each command
  void SaveAtClose();  // when the window goes; returns once it is on disk
  // Returns once the saved game is on disk as the last command left it.
  void Wait();

  void PositionChanged(bool newDeal) override;
  void GameEnded(const GameOutcome& outcome) override;

  // Where the file's saves and its setting aside are told; none: untold.
  SaveNotices* notices = nullptr;
  // A continued game goes on at the difficulty and mode it was dealt for:
  // called with them just before it is put back on the board.
  std::function<void(const std::string& difficulty, bool advanced)> adoptRules;

 private:
  BackgroundSave& Saver();  // made at the first save
  bool Untouched() const;   // the game on the board is its deal, with nothing to redo

  Game& game_;
  std::string path_;
  std::function<void(const GameOutcome&)> ended_;
  std::optional<GameSnapshot> offered_;
  // What the commands since the last save did to the game.
  bool dealt_ = false, moved_ = false;
  bool hintSaved_ = false;                 // the hint mark the file holds
  std::unique_ptr<BackgroundSave> saver_;  // writes the file off the GUI thread
};

}  // namespace quorvale
