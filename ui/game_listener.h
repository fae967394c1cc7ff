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

// Counts every game that ends in the statistics (statistics.dat).
class StatisticsCounter : public GameListener {
 public:
  // notices: where a save that fails is told; none: untold.
  explicit StatisticsCounter(StatisticsStore& store, SaveNotices* notices = nullptr)
      : store_(store), notices_(notices) {}
  void GameEnded(const GameOutcome& outcome) override {
    store_.Count(outcome);
    if (notices_) notices_->Saved(store_.Path(), store_.LastSave().error);
  }

 private:
  StatisticsStore& store_;
  SaveNotices* notices_;
};

}  // namespace quorvale
