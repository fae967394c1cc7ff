// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_dialogs.h"

#include "game/game.h"
#include "records/enter_form.h"
#include "records/record_form.h"
#include "records/statistics_dialog.h"
#include "settings/save_notices.h"
#include "settings/settings.h"
#include "settings/setup_form.h"

namespace quorvale {

GameDialogs::GameDialogs(Settings& settings, Game& game, Random& random, SoundControl& sound,
                         StatisticsStore& statistics)
    : settings_(settings), game_(game), random_(random), sound_(sound), statistics_(statistics) {}

GameDialogs::~GameDialogs() = default;

void GameDialogs::Create(QWidget& mainWindow, int32_t windowLeft, int32_t windowTop) {
  Options =
      std::make_unique<TOptions>(settings_, game_,
                                 TOptions::MusicHooks{[this] { sound_.StartBackgroundSound(); },
                                                      [this] { sound_.StopBackgroundSound(); }},
                                 &mainWindow);
  Options->Prepare([this] { rulesChanged_ = true; }, windowLeft, windowTop);
  records = std::make_unique<Trecords>(
      settings_, [this](int effect) { sound_.PlayEffect(effect); }, &mainWindow);
  records->move(OffsetPlace(windowLeft, kRecordsLeft), OffsetPlace(windowTop, kRecordsTop));
  enter = std::make_unique<Tenter>(settings_, random_, *records, &mainWindow);
  enter->move(OffsetPlace(windowLeft, kEnterLeft), OffsetPlace(windowTop, kEnterTop));
  enter->RecordsWritten = [this](const RecordsWrite& written) {
    if (!notices) return;
    notices->SetAside(kRecordsFile, written.setAsideAs);
    notices->Saved(kRecordsFile, written.saved.error);
  };
  statistics = std::make_unique<StatisticsDialog>(statistics_, &mainWindow);
  statistics->ResetSaved = [this](const WriteResult& saved) {
    if (notices) notices->Saved(statistics_.Path(), saved.error);
  };
  statistics->Daily = [this]() -> std::optional<StatisticsDialog::DailyFigures> {
    const int difficulty = DifficultyIndex(settings_.Difficulty);
    if (daily == nullptr || difficulty < 0) return std::nullopt;
    const DailyRow& row = daily->Figures().Row(difficulty, settings_.AdvancedMode);
    return StatisticsDialog::DailyFigures{
        DailyStats::RowIndex(difficulty, settings_.AdvancedMode), row.daysPlayed,
        row.CurrentRun(today ? today() : TodayLocal()), row.longestRun};
  };
}

bool GameDialogs::ShowOptions() {
  rulesChanged_ = false;
  Options->exec();
  return rulesChanged_;
}

void GameDialogs::ShowRecords() { records->exec(); }

void GameDialogs::CheckNewRecord(int32_t score) { enter->CheckNewRecord(score); }

void GameDialogs::ShowStatistics() { statistics->exec(); }

void GameDialogs::Free() {
  Options.reset();
  records.reset();
  enter.reset();
  statistics.reset();
}

}  // namespace quorvale
