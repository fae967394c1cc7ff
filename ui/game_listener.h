// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What keeps the player's state beyond the window (the unfinished game, the
// statistics) listens to the game through this: the window hands on every
// position and every game result the rules report, to each listener in turn.
#include "game/game.h"
#include "records/statistics_file.h"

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
  explicit StatisticsCounter(StatisticsStore& store) : store_(store) {}
  void GameEnded(const GameOutcome& outcome) override { store_.Count(outcome); }

 private:
  StatisticsStore& store_;
};

}  // namespace quorvale
