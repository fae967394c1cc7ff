// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What keeps the player's state beyond the window (the unfinished game, the
// statistics) listens to the game through this: the window hands on every
// position and every game result the rules report, to each listener in turn.
#include "game/game.h"
#include "records/statistics_file.h"
#include "settings/save_notices.h"

namespace quorvale {

class GameListener {
 public:
  virtual ~GameListener() = default;
  // The position was replaced; newDeal: a fresh board (GameView::PositionChanged).
  virtual void PositionChanged(bool /*newDeal*/) {}
  // A game finished or was given up (GameView::GameEnded).
  virtual void GameEnded(const GameOutcome& /*outcome*/) {}
};

// Counts every game in the statistics (statistics.dat): its start at its
// first move, the rest when it ends.
class StatisticsCounter : public GameListener {
 public:
  // notices: where a save that fails is told; none: untold.
  StatisticsCounter(StatisticsStore& store, const Game& game, SaveNotices* notices = nullptr)
      : store_(store), game_(game), notices_(notices) {}
  void PositionChanged(bool newDeal) override {
    // Reported before the move enters the history: a history of the start
    // alone means no move was made before this one.
    if (!newDeal && !game_.GameOver() && game_.RedoTop() == 1) {
      store_.CountStart(game_.BoardDifficulty(), game_.BoardAdvanced());
      Told();
    }
  }
  void GameEnded(const GameOutcome& outcome) override {
    store_.Count(outcome);
    Told();
  }

 private:
  void Told() {
    if (notices_) notices_->Saved(store_.Path(), store_.LastSave().error);
  }
  StatisticsStore& store_;
  const Game& game_;
  SaveNotices* notices_;
};

}  // namespace quorvale
