// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/saved_game_keeper.h"

#include <QCoreApplication>
#include <utility>

#include "settings/save_notices.h"
#include "settings/saved_game_file.h"

namespace quorvale {

SavedGameKeeper::SavedGameKeeper(Game& game, const Settings&, std::string path,
                                 std::function<void(const GameOutcome&)> ended)
    : game_(game), path_(std::move(path)), ended_(std::move(ended)) {}

SavedGameKeeper::~SavedGameKeeper() = default;

void SavedGameKeeper::Offer() {
  // The first board was just dealt under the splash: that is no change the file must follow.
  dealt_ = moved_ = false;
  if (path_.empty()) return;
  std::string setAsideAs;
  int unreadError = 0;
  offered_ = LoadSavedGame(game_.BoardSource(), path_, game_.BaseDir(), &setAsideAs, &unreadError);
  if (notices) notices->SetAside(path_, setAsideAs);
  if (unreadError != 0) {
    // Not read, so not ours to replace: this run keeps no unfinished game.
    if (notices) notices->NotRead(path_, unreadError);
    path_.clear();
  }
  // A deal nobody moved in is nothing to continue.
  if (offered_ && offered_->UndoTop <= 1 && offered_->RedoTop <= 1) {
    offered_.reset();
    Saver().Remove();
  }
}

bool SavedGameKeeper::Untouched() const {
  // Nothing played since the deal, and nothing undone to redo.
  return game_.UndoTop() <= 1 && game_.RedoTop() <= 1;
}

QString SavedGameKeeper::ContinueText() const {
  if (!offered_) return {};
  return QCoreApplication::translate("SavedGameKeeper", "C or a click here: continue, %1 points")
      .arg(offered_->Score());
}

bool SavedGameKeeper::Continue() {
  if (!offered_ || !game_.GameOver()) return false;
  // Taken off the offer first: the game goes on, it is not given up.
  const GameSnapshot saved = std::move(*offered_);
  offered_.reset();
  if (adoptRules) adoptRules(saved.Difficulty, saved.Advanced);
  game_.Resume(saved);
  // The file already holds this very game.
  dealt_ = moved_ = false;
  hintSaved_ = game_.HintUsed();
  return true;
}

void SavedGameKeeper::PositionChanged(bool newDeal) {
  if (newDeal && offered_) {
    // A new game instead of the saved one: that one is given up for good.
    const GameSnapshot given = std::move(*offered_);
    offered_.reset();
    if (ended_) ended_(DiscardedOutcome(given));
  }
  (newDeal ? dealt_ : moved_) = true;
}

void SavedGameKeeper::GameEnded(const GameOutcome& outcome) {
  // A finished game is no game to continue, even should the process end
  // while the new-record dialog is open.
  if (outcome.kind == GameOutcome::Kind::Finished && !path_.empty()) Saver().Remove();
}

void SavedGameKeeper::SaveChanged() {
  const bool hintChanged = !game_.GameOver() && game_.HintUsed() != hintSaved_;
  if (!dealt_ && !moved_ && !hintChanged) return;
  const bool played = moved_ || hintChanged;
  dealt_ = moved_ = false;
  if (path_.empty()) return;
  // A game that ended, or a deal nobody has moved in yet, leaves no file:
  // the game it replaced is gone, and the new one is saved from its first move.
  if (game_.GameOver() || !played || Untouched()) {
    Saver().Remove();
    return;
  }
  Saver().Write(SavedGameText(game_.Snapshot()));
  hintSaved_ = game_.HintUsed();
}

void SavedGameKeeper::SaveAtClose() {
  // The splash's offer stays on offer; a game that ended has no file.
  if (path_.empty() || game_.GameOver()) return;
  // Nor has a deal nobody moved in (a game undone back to its deal has its
  // moves to redo, and is kept).
  if (Untouched()) {
    Saver().Remove();
    Saver().Wait();
    return;
  }
  Saver().Write(SavedGameText(game_.Snapshot()));
  Saver().Wait();
}

BackgroundSave& SavedGameKeeper::Saver() {
  if (!saver_) {
    saver_ = std::make_unique<BackgroundSave>(path_, [notices = notices, path = path_](int error) {
      if (notices) notices->Saved(path, error);
    });
  }
  return *saver_;
}

void SavedGameKeeper::Wait() {
  if (saver_) saver_->Wait();
}

}  // namespace quorvale
