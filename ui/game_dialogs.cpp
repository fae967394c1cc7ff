// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_dialogs.h"

#include "dialogs/enter_form.h"
#include "dialogs/record_form.h"
#include "dialogs/setup_form.h"
#include "dialogs/statistics_dialog.h"
#include "game/game.h"
#include "settings/save_notices.h"
#include "settings/settings.h"

namespace quorvale {

// Only references are kept, so all five objects must outlive this one.
GameDialogs::GameDialogs(Settings& settings, Game& game, Random& random, SoundControl& sound,
                         StatisticsStore& statistics)
    : settings_(settings), game_(game), random_(random), sound_(sound), store_(statistics) {}

// Defined here, where the dialogs' types are complete: the header only declares them, and
// unique_ptr cannot delete an incomplete type.
GameDialogs::~GameDialogs() = default;

void GameDialogs::Create(QWidget& mainWindow, int32_t windowLeft, int32_t windowTop) {
  mainWindow_ = &mainWindow;
  windowLeft_ = windowLeft;
  windowTop_ = windowTop;
}

TOptions& GameDialogs::Options() {
  if (!options_) {
    options_ =
        std::make_unique<TOptions>(settings_, game_,
                                   TOptions::MusicHooks{[this] { sound_.StartBackgroundSound(); },
                                                        [this] { sound_.StopBackgroundSound(); }},
                                   mainWindow_);
    // The callback only raises the flag; ShowOptions reads it once the dialog has closed.
    options_->Prepare([this] { rulesChanged_ = true; }, windowLeft_, windowTop_);
  }
  return *options_;
}

Trecords& GameDialogs::Records() {
  if (!records_) {
    records_ = std::make_unique<Trecords>(
        settings_, [this](int effect) { sound_.PlayEffect(effect); }, mainWindow_);
    // The place counts from where the window stood at Create; dragging the window later does not
    // change it.
    records_->move(OffsetPlace(windowLeft_, kRecordsLeft), OffsetPlace(windowTop_, kRecordsTop));
  }
  return *records_;
}

Tenter& GameDialogs::Enter() {
  if (!enter_) {
    // Records() builds the records dialog first if need be. Both dialogs then share that one
    // object, which must outlive this one.
    enter_ = std::make_unique<Tenter>(settings_, random_, Records(), mainWindow_);
    enter_->move(OffsetPlace(windowLeft_, kEnterLeft), OffsetPlace(windowTop_, kEnterTop));
    enter_->RecordsWritten = [this](const RecordsWrite& written) {
      // Looked up at each write, not when the dialog is built, so notices may be set or cleared at
      // any time between.
      if (!notices) return;
      notices->SetAside(kRecordsFile, written.setAsideAs);
      notices->Saved(kRecordsFile, written.saved.error);
    };
  }
  return *enter_;
}

StatisticsDialog& GameDialogs::Statistics() {
  if (!statistics_) {
    statistics_ = std::make_unique<StatisticsDialog>(store_, mainWindow_);
    statistics_->ResetSaved = [this](const WriteResult& saved) {
      if (notices) notices->Saved(store_.Path(), saved.error);
    };
    // The settings are read anew on each call, so the figures follow a difficulty or mode changed
    // since the dialog was built.
    statistics_->Daily = [this]() -> std::optional<StatisticsDialog::DailyFigures> {
      const int difficulty = DifficultyIndex(settings_.Difficulty);
      // A negative index means the current difficulty has no row, so it must not reach Row.
      if (daily == nullptr || difficulty < 0) return std::nullopt;
      const DailyRow& row = daily->Figures().Row(difficulty, settings_.AdvancedMode);
      return StatisticsDialog::DailyFigures{
          DailyStats::RowIndex(difficulty, settings_.AdvancedMode), row.daysPlayed,
          row.CurrentRun(today ? today() : TodayLocal()), row.longestRun};
    };
  }
  return *statistics_;
}

bool GameDialogs::ShowOptions() {
  // Cleared before the dialog runs, or a change from an earlier showing would be reported again.
  // exec returns only when the dialog closes, so the flag is final by then.
  rulesChanged_ = false;
  Options().exec();
  return rulesChanged_;
}

void GameDialogs::ShowRecords() { Records().exec(); }

// The first call builds both the enter and the records dialog, before the score is looked at and
// whether or not it is a record.
void GameDialogs::CheckNewRecord(int32_t score) { Enter().CheckNewRecord(score); }

void GameDialogs::ShowStatistics() { Statistics().exec(); }

// The main window calls this from its destructor, so the dialogs are gone before the window they
// were given. Calling it again does no harm, as resetting an empty pointer does nothing.
void GameDialogs::Free() {
  // The new-record dialog holds the records dialog: it goes first.
  enter_.reset();
  options_.reset();
  records_.reset();
  statistics_.reset();
  mainWindow_ = nullptr;
}

}  // namespace quorvale
