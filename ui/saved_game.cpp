// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the unfinished game: when it is saved, offered,
// continued or given up. The file itself is settings/saved_game_file.*.
#include <QCoreApplication>

#include "settings/saved_game_file.h"
#include "ui/game_form.h"

namespace quorvale {

void TGameForm::OfferSavedGame() {
  // The first board was just dealt under the splash: that is no change the file must follow.
  dealt_ = moved_ = false;
  if (services_.savedGamePath.empty()) return;
  offeredGame_ = LoadSavedGame(settings, game.BoardSource(), services_.savedGamePath);
  if (!offeredGame_) return;
  draw.SplashNote = ContinueText();
  setAccessibleDescription(draw.SplashNote);
}

QString TGameForm::ContinueText() const {
  if (!offeredGame_) return {};
  return tr("C or a click here: continue, %1 points").arg(offeredGame_->Score());
}

bool TGameForm::ContinueCommand() {
  if (!offeredGame_ || !draw.SplashShown || !game.GameOver()) return false;
  // Taken off the offer first: the game goes on, it is not given up.
  const GameSnapshot saved = std::move(*offeredGame_);
  offeredGame_.reset();
  draw.SplashNote.clear();
  setAccessibleDescription(QString());
  game.Resume(saved);
  // The file already holds this very game.
  dealt_ = moved_ = false;
  hintSaved_ = game.HintUsed();
  draw.HideBonusTip();
  draw.RepaintAll();  // the board instead of the splash, every cell and the score
  return true;
}

void TGameForm::NotePositionChanged(bool newDeal) {
  if (newDeal && offeredGame_) {
    // A new game instead of the saved one: that one is given up for good.
    const GameSnapshot given = std::move(*offeredGame_);
    offeredGame_.reset();
    draw.SplashNote.clear();
    setAccessibleDescription(QString());
    GameEnded(DiscardedOutcome(given));
  }
  (newDeal ? dealt_ : moved_) = true;
}

void TGameForm::SaveChangedGame() {
  const bool hintChanged = !game.GameOver() && game.HintUsed() != hintSaved_;
  if (!dealt_ && !moved_ && !hintChanged) return;
  const bool played = moved_ || hintChanged;
  dealt_ = moved_ = false;
  if (services_.savedGamePath.empty()) return;
  // A game that ended, or a fresh deal nobody has played yet, leaves no file:
  // the game it replaced is gone, and the new one is saved from its first move.
  if (game.GameOver() || !played) {
    Saver().Remove();
    return;
  }
  Saver().Write(SavedGameText(game.Snapshot()));
  hintSaved_ = game.HintUsed();
}

void TGameForm::SaveGameAtClose() {
  // The splash's offer stays on offer; a game that ended has no file.
  if (services_.savedGamePath.empty() || game.GameOver()) return;
  Saver().Write(SavedGameText(game.Snapshot()));
  Saver().Wait();
}

BackgroundSave& TGameForm::Saver() {
  if (!saver_) saver_ = std::make_unique<BackgroundSave>(services_.savedGamePath);
  return *saver_;
}

void TGameForm::WaitForSavedGame() {
  if (saver_) saver_->Wait();
}

}  // namespace quorvale
