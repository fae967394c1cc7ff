// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The par of the board on the window, and the line under the board that
// tells it. A board gets its par when it is today's board (or yesterday's,
// for a game begun before midnight), when the player asked for it by its
// number, or when par.dat knows it already; a random deal shows nothing, as
// the game always did. The line then names the board and its par, "par …"
// while the search works (on a thread of its own, see par_runner.h), and at
// the game's end the score against par. For a result code played again it
// names the score the code proves instead.
//
// The par found is kept in par.dat (ParCache), so a board is searched once.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "game/daily.h"
#include "game/game.h"
#include "play/board_line.h"
#include "play/game_listener.h"
#include "play/par_runner.h"
#include "records/par_cache.h"

namespace quorvale {

class SaveNotices;

class BoardPar : public GameListener {
 public:
  // cache: where pars are kept (none: searched every time); today: the
  // local date (which day's board is today's).
  BoardPar(const Game& game, ParCache* cache, DateClock today,
           ParRunner::Search search = ParRunner::RunParSearch);
  ~BoardPar() override;

  // The board now on the window gets its par: from the cache, or searched for.
  void Track();
  // The game on the window is a result code played again, which proves `score`.
  void ShowProof(int32_t score);

  // The par of the board on the window, once known.
  std::optional<int32_t> Par() const { return par_; }
  // Its search runs.
  bool Searching() const { return runner_.Searching().has_value(); }
  const BoardLineTexts& Line() const { return line_; }

  // The line's texts changed; called on the GUI thread.
  std::function<void()> changed;
  // Where par.dat's saves are told; none: untold.
  SaveNotices* notices = nullptr;

  // A new deal: looked at once the command that dealt it is done (the rules
  // report the deal before the game on it has started).
  void PositionChanged(bool newDeal) override;
  void GameEnded(const GameOutcome& outcome) override;

  // Looks at the board on the window now: keeps the par of the same board,
  // tracks a day's board or a cached one, and forgets any other.
  void LookAtBoard();

 private:
  std::optional<ParKey> KeyOfBoard() const;
  void Found(const ParKey& key, std::optional<int32_t> par);
  void Update();

  const Game& game_;
  ParCache* cache_;
  DateClock today_;
  QObject context_;  // the deal is looked at through its (the GUI) thread's queue
  ParRunner runner_;
  std::optional<ParKey> board_;        // the board whose par the line tells
  std::optional<int32_t> par_;         // its par, once known
  std::optional<int32_t> finalScore_;  // the game on it ended with this score
  std::optional<int32_t> proof_;       // a code played again proves this score
  BoardLineTexts line_;
};

}  // namespace quorvale
