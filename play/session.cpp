// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/session.h"

#include <algorithm>
#include <utility>

#include "play/board_geometry.h"

namespace quorvale {

Session::Session(Game& game, Settings& settings, SessionServices services)
    : game_(game),
      settings_(settings),
      services_(std::move(services)),
      keeper_(std::make_unique<SavedGameKeeper>(game, settings, services_.savedGamePath,
                                                [this](const GameOutcome& outcome) {
                                                  if (offerGivenUp)
                                                    offerGivenUp(outcome);
                                                  else
                                                    GameEnded(outcome);
                                                })),
      hints_([this](CellPos cell) { HintAnswered(cell); }, services_.hintSearch) {
  keeper_->notices = services_.notices;
  keeper_->adoptRules = [this](const std::string& difficulty, bool advanced) {
    AdoptRules(difficulty, advanced);
  };
  listeners_.push_back(keeper_.get());
  // The par of the board, and the line under it, as the game changes.
  par_ = std::make_unique<BoardPar>(
      game, services_.parCache, services_.today,
      services_.parSearch ? services_.parSearch : ParRunner::Search(ParRunner::RunParSearch));
  par_->notices = services_.notices;
  par_->changed = [this] {
    scene_.BoardLine = par_->Line();
    if (lineChanged) lineChanged();
  };
  listeners_.push_back(par_.get());
  listeners_.insert(listeners_.end(), services_.listeners.begin(), services_.listeners.end());
}

Session::~Session() = default;

void Session::AdoptRules(const std::string& difficulty, bool advanced) {
  if (settings_.Difficulty == difficulty && settings_.AdvancedMode == advanced) return;
  settings_.Difficulty = difficulty;
  settings_.AdvancedMode = advanced;
  if (rulesAdopted) rulesAdopted();
}

// ---- the start, the title and the end ---------------------------------------------

void Session::Start() {
  game_.BeginGame({.hidden = true}, settings_.Difficulty);
  keeper_->Offer();
  scene_.SplashNote = OfferLine();  // a screen reader hears it with the title
}

void Session::OfferWordingChanged() {
  if (!scene_.SplashNote.isEmpty()) scene_.SplashNote = OfferLine();
}

bool Session::ShowTitle() {
  if (scene_.SplashShown) return false;
  scene_.SplashShown = true;
  return true;
}

void Session::Close() { keeper_->SaveAtClose(); }

// ---- pointing and the cursor --------------------------------------------------------

bool Session::UpdateBonus() {
  if (scene_.Selection.Count == scene_.SelectedCount) return false;
  scene_.SelectedCount = scene_.Selection.Count;
  scene_.Bonus = scene_.Selection.Bonus;
  return true;
}

bool Session::DropHintMark() {
  // The next drawing of the board shows the boxes bare.
  return std::exchange(scene_.HintMarkShown, false);
}

bool Session::HideCursor() {
  // The next drawing of the board paints its cell bare.
  return std::exchange(scene_.Cursor.Shown, false);
}

bool Session::MoveCursor(int columns, int rows) {
  CellCursor& cursor = scene_.Cursor;
  // A cursor that was away comes back where it was, without a step.
  if (cursor.Shown) {
    cursor.Column = std::clamp(cursor.Column + columns, 1, kPlayCols);
    cursor.Row = std::clamp(cursor.Row + rows, 1, kPlayRows);
  }
  cursor.Shown = true;
  return PointAt({cursor.Column, cursor.Row});
}

// ---- taking a group -------------------------------------------------------------------

void Session::TakeLit() {
  if (!game_.GameOver()) game_.ResolveMove(scene_.Selection);
}

void Session::Take(CellPos cell) {
  // Lit and taken in one go, as a click takes what the pointer lit.
  SelectGroup(cell.column, cell.row);
  TakeLit();
}

// ---- deals ---------------------------------------------------------------------------

void Session::Deal(const Game::NewDeal& deal) { game_.BeginGame(deal, settings_.Difficulty); }

void Session::PlayAgain() {
  if (replayGame_)
    Deal({.from = Game::NewDeal::From::Number, .number = game_.BoardNumber()});
  else
    Deal({.from = Game::NewDeal::From::SameBoard});
}

void Session::TodaysBoard() {
  const int32_t number = DailyBoardNumber(services_.today ? services_.today() : TodayLocal(),
                                          settings_.Difficulty, settings_.AdvancedMode);
  NumberedBoard(number);
}

void Session::NumberedBoard(int32_t number) {
  Deal({.from = Game::NewDeal::From::Number, .number = number});
  // A board asked for by its number gets its par.
  trackPending_ = true;
}

void Session::PlayCode(const ResultGame& code) {
  // The code's rules while it is shown, the player's own kept aside.
  if (!ownRules_) ownRules_ = OwnRules{settings_.Difficulty, settings_.AdvancedMode};
  settings_.Difficulty = kDifficultyWords[static_cast<size_t>(code.deal.difficultyIndex)];
  settings_.AdvancedMode = code.deal.advanced;
  // The deal itself is told as any deal is; only the game on it is nobody's.
  Deal({.from = Game::NewDeal::From::Number, .number = code.deal.number});
  replayGame_ = true;
  moves_ = code.moves;
  nextMove_ = 0;
  proofPending_ = code.score;
}

void Session::DealDone() {
  if (std::exchange(trackPending_, false)) par_->Track();
  if (const std::optional<int32_t> proof = std::exchange(proofPending_, std::nullopt))
    par_->ShowProof(*proof);
}

void Session::KeepOfferedRules() {
  const std::optional<GameSnapshot>& offered = keeper_->OfferedGame();
  if (!offered) return;
  settings_.Difficulty = offered->Difficulty;
  settings_.AdvancedMode = offered->Advanced;
}

bool Session::Continue() {
  if (!scene_.SplashShown || !keeper_->Continue()) return false;
  scene_.SplashNote.clear();
  return true;
}

// ---- the hint ------------------------------------------------------------------------

void Session::Hint() {
  if (!MayHint()) return;
  if (!game_.HintUsed()) game_.UseHint();
  hints_.Start(game_.Board(), settings_.AdvancedMode, game_.HintSeed());
}

void Session::HintAnswered(CellPos cell) {
  // Shown as the pointer would show the group, with the cursor on it. Not
  // while a dialog holds the picture: the player has moved on.
  if (!IsPlayCell(cell.column, cell.row) || scene_.SplashShown || game_.GameOver() ||
      (pictureHeld && pictureHeld()))
    return;
  scene_.Cursor = {true, cell.column, cell.row};
  // Boxes already lit may stay so; they take the mark as well.
  scene_.HintMarkShown = true;
  const bool bonusChanged = PointAt(cell);
  if (hintShown) hintShown(bonusChanged);
}

// ---- a code played again ---------------------------------------------------------------

std::optional<CellPos> Session::NextCodeCell() {
  if (!nextMove_) return std::nullopt;
  std::optional<CellPos> cell;
  if (*nextMove_ < moves_.size())
    cell = ResultMoveCell(game_, settings_.AdvancedMode, moves_[*nextMove_]);
  if (!cell) StopCode();
  return cell;
}

void Session::StopCode() {
  nextMove_.reset();
  // The show is over: the player's rules are the game's again, for the next
  // deal and for config.cfg.
  if (const std::optional<OwnRules> own = std::exchange(ownRules_, std::nullopt)) {
    settings_.Difficulty = own->difficulty;
    settings_.AdvancedMode = own->advanced;
  }
}

void Session::CodeMoveDone() {
  if (!nextMove_) return;
  if (++*nextMove_ >= moves_.size()) StopCode();
}

// ---- what the rules report ---------------------------------------------------------------

void Session::PositionChanged(bool newDeal) {
  // What was lit belonged to the old position; and once a game runs, the
  // title is gone.
  scene_.Selection = {};
  if (!game_.GameOver()) scene_.SplashShown = false;
  // A search on the old position answers nothing; the rules draw the new
  // position next, without the mark.
  hints_.Cancel();
  DropHintMark();
  if (newDeal) {
    // Every game starts with the cursor on the bottom-left box; the next
    // drawing of the board takes the old frame away.
    scene_.Cursor.Column = 1;
    scene_.Cursor.Row = kPlayRows;
    // Whatever the board holds now is no code played again.
    replayGame_ = false;
  }
  // A code played again counts nowhere and is kept by no one.
  if (!replayGame_)
    for (GameListener* listener : listeners_) listener->PositionChanged(newDeal);
  // A new deal gives up the game on offer, and the title's line with it.
  if (newDeal) scene_.SplashNote = OfferLine();
}

void Session::GameEnded(const GameOutcome& outcome) {
  if (replayGame_) return;
  for (GameListener* listener : listeners_) listener->GameEnded(outcome);
}

}  // namespace quorvale
