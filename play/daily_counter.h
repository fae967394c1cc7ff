// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the games on today's boards in daily.dat (records/daily_file.h):
// a game that finishes on the board of today or of yesterday (one begun
// before midnight) counts for that day, the first finished game of a day
// only. The board is told by its deal alone, so a game continued from a save
// or dealt by its number counts as well.
#include <utility>

#include "game/daily.h"
#include "game/game.h"
#include "play/game_listener.h"
#include "records/daily_file.h"
#include "settings/save_notices.h"

namespace quorvale {

class DailyCounter : public GameListener {
 public:
  // today: the local date; notices: where a save that fails is told (none: untold).
  DailyCounter(DailyStore& store, const Game& game, DateClock today, SaveNotices* notices = nullptr)
      : store_(store),
        game_(game),
        today_(today ? std::move(today) : DateClock(TodayLocal)),
        notices_(notices) {}

  void GameEnded(const GameOutcome& outcome) override {
    // The board is still on the window when its game is reported finished.
    if (outcome.kind != GameOutcome::Kind::Finished || game_.BoardNumber() < 0) return;
    const std::optional<CalendarDate> day =
        DailyDateOfBoard(game_.BoardNumber(), outcome.difficulty, outcome.advanced, today_());
    if (!day) return;
    // Only a game that counted is saved: only then is there news of the file.
    const DailyStats before = store_.Figures();
    store_.Record(*day, outcome);
    if (store_.Figures() != before && notices_ != nullptr)
      notices_->Saved(store_.Path(), store_.LastSave().error);
  }

 private:
  DailyStore& store_;
  const Game& game_;
  DateClock today_;
  SaveNotices* notices_;
};

}  // namespace quorvale
