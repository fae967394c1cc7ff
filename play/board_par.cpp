// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/board_par.h"

#include <QCoreApplication>
#include <utility>

#include "settings/save_notices.h"
#include "settings/settings.h"

namespace quorvale {

namespace {

// No object of it is made: it only gives tr() the context "BoardLine", under which translations
// are looked up, so renaming it would lose them.
class BoardLine {
  Q_DECLARE_TR_FUNCTIONS(BoardLine)
};

// "+43", "-176", "0".
QString Signed(int32_t value) {
  return value > 0 ? QStringLiteral("+") + QString::number(value) : QString::number(value);
}

}  // namespace

BoardPar::BoardPar(const Game& game, ParCache* cache, DateClock today, ParRunner::Search search)
    : game_(game),
      cache_(cache),
      today_(today ? std::move(today) : DateClock(TodayLocal)),
      runner_([this](const ParKey& key, std::optional<int32_t> par) { Found(key, par); },
              std::move(search)) {}

BoardPar::~BoardPar() = default;

std::optional<ParKey> BoardPar::KeyOfBoard() const {
  // The only place the game is read for its board.
  const int difficulty = DifficultyIndex(game_.BoardDifficulty());
  // A negative index must stop here, since Track and LookAtBoard use it unchecked to pick from
  // kDifficultyWords.
  if (game_.BoardNumber() < 0 || difficulty < 0) return std::nullopt;
  return ParKey{difficulty, game_.BoardAdvanced(), game_.BoardNumber()};
}

void BoardPar::Track() {
  const std::optional<ParKey> key = KeyOfBoard();
  if (!key) return;
  // A repeated call neither restarts a running search nor drops a known par. If the last search
  // ended without a par, the same board is searched again.
  if (board_ == key && (par_ || Searching())) return;
  runner_.Cancel();
  board_ = key;
  par_ = cache_ != nullptr ? cache_->Find(*key) : std::nullopt;
  if (!par_) {
    const std::string difficulty(kDifficultyWords[static_cast<size_t>(key->difficultyIndex)]);
    runner_.Start(*key, NumberedDeal(key->number, difficulty), game_.HintSeed());
  }
  // Comes after the search has started, because Update asks Searching() whether to show "par …".
  Update();
}

void BoardPar::ShowProof(int32_t score) {
  proof_ = score;
  Update();
}

// ShowProof has to follow this call for a replayed code, or its score is wiped here with the last
// game's.
void BoardPar::PositionChanged(bool newDeal) {
  if (!newDeal) return;
  finalScore_.reset();
  proof_.reset();
  // The rules tell of the deal before its game starts: its mode is set only then.
  QMetaObject::invokeMethod(
      &context_, [this] { LookAtBoard(); }, Qt::QueuedConnection);
}

void BoardPar::LookAtBoard() {
  const std::optional<ParKey> key = KeyOfBoard();
  // Also the case when Track ran before this queued look: its par or running search is kept.
  // Update is still needed, as the final score and proof were cleared.
  if (key && key == board_) {
    Update();
    return;
  }
  runner_.Cancel();
  board_.reset();
  par_.reset();
  if (key) {
    const std::string difficulty(kDifficultyWords[static_cast<size_t>(key->difficultyIndex)]);
    const bool daysBoard =
        DailyDateOfBoard(key->number, difficulty, key->advanced, today_()).has_value();
    if (daysBoard || (cache_ != nullptr && cache_->Find(*key))) {
      Track();
      return;
    }
  }
  Update();
}

void BoardPar::GameEnded(const GameOutcome& outcome) {
  if (outcome.kind != GameOutcome::Kind::Finished) return;
  // Kept even while par is unknown: when the search ends later, Found calls Update and the
  // comparison appears then.
  finalScore_ = outcome.score;
  Update();
}

void BoardPar::Found(const ParKey& key, std::optional<int32_t> par) {
  // Stored before the check against board_, so a par that arrives for another board is still kept.
  if (par && cache_ != nullptr) {
    cache_->Put(key, *par);
    if (notices) notices->Saved(cache_->Path(), cache_->LastSave().error);
  }
  if (board_ != key) return;
  par_ = par;
  Update();
}

void BoardPar::Update() {
  BoardLineTexts line;
  // A proof is enough for a line on a board that was never tracked, and it goes before par below.
  if (board_ || proof_) {
    const QString number = QString::number(game_.BoardNumber());
    line.board = BoardLine::tr("Board %1").arg(number);
    if (proof_) {
      line.status = BoardLine::tr("proven %1").arg(*proof_);
      line.spoken = BoardLine::tr(
                        "Board %1, played again from a result code, which proves %2 "
                        "points.")
                        .arg(number)
                        .arg(*proof_);
    } else if (par_ && finalScore_) {
      // A score of 1953 on par 1910 gives "+43"; 1734 gives "-176".
      const QString against = Signed(*finalScore_ - *par_);
      line.status = BoardLine::tr("par %1: %2").arg(*par_).arg(against);
      line.spoken = BoardLine::tr("Board %1, par %2. Your score against par: %3.")
                        .arg(number)
                        .arg(*par_)
                        .arg(against);
    } else if (par_) {
      line.status = BoardLine::tr("par %1").arg(*par_);
      line.spoken = BoardLine::tr("Board %1, par %2.").arg(number).arg(*par_);
    } else {
      // Worked out on its own thread; the board can be played meanwhile.
      if (Searching()) line.status = BoardLine::tr("par …");
      line.spoken = BoardLine::tr("Board %1.").arg(number);
    }
  }
  if (line == line_) return;
  // Set before the callback, so that a listener reading Line() gets the new texts.
  line_ = std::move(line);
  if (changed) changed();
}

}  // namespace quorvale
