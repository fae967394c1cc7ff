// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session: every act of play, and what play shows beyond the rules. It
// owns what is lit, the keyboard's cursor, the hint's search and its mark,
// the title picture and the offer of the unfinished game, a result code
// being played again and the par of the board, and publishes all of it as
// the Scene. Each act has one entry here: pointing at a cell, a cursor step,
// taking a group, the history's steps, the deals, continuing, the hint and
// playing a code. Whatever the player uses to act (pointer, keys, a screen
// reader's press) the window turns into one of these calls; what a question
// or a dialog decides, the command asks first, then calls here.
//
// The session hands each position and result the rules report on to its
// listeners (the unfinished game, the par of the board, then the services'
// own: statistics, today's runs), except those of a code played again.
//
// It draws nothing: after an act the window paints the scene, and where a
// change arrives on its own (a search's answer) a hook tells the window.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/daily.h"
#include "game/game.h"
#include "game/result_code.h"
#include "play/board_par.h"
#include "play/game_listener.h"
#include "play/hint_runner.h"
#include "play/par_runner.h"
#include "play/saved_game_keeper.h"
#include "play/scene.h"
#include "settings/settings.h"

namespace quorvale {

class ParCache;
class SaveNotices;

// What the session keeps and searches with; every one may be left out.
struct SessionServices {
  // The unfinished game's file (saved_game_file.h); empty: no game is kept.
  std::string savedGamePath = {};
  // Who else hears every position and game result, after the session's own
  // keeper and par (in production the statistics and today's runs).
  std::vector<GameListener*> listeners = {};
  // Where saves are told; none: untold.
  SaveNotices* notices = nullptr;
  // Where the pars found are kept (par.dat); none: searched again each time.
  ParCache* parCache = nullptr;
  // Today's date, for today's board; unset: the local date now.
  DateClock today = {};
  // The par search; unset: ParSearch with its fixed budget.
  ParRunner::Search parSearch = {};
  // The hint's search; unset: HintSearch.
  HintRunner::Search hintSearch = {};
};

class Session {
 public:
  Session(Game& game, Settings& settings, SessionServices services = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // What play shows now; only the session writes it.
  const Scene& View() const { return scene_; }
  const Game& Rules() const { return game_; }

  // ---- hooks: what the window hears of changes that arrive on their own ----
  // The line under the board changed (the par was found, a game ended...).
  std::function<void()> lineChanged;
  // The hint's answer is lit, framed and marked: bonusChanged as PointAt
  // says. Not called while pictureHeld answers true: the answer is dropped.
  std::function<void(bool bonusChanged)> hintShown;
  std::function<bool()> pictureHeld;
  // A continued game or a code played again brought its own difficulty and
  // mode into the settings: they are to be kept now.
  std::function<void()> rulesAdopted;
  // The game on offer was given up by a new deal: its end is reported as
  // the rules report every other game's, through their view, which hands it
  // back to GameEnded. Unset: straight to GameEnded.
  std::function<void(const GameOutcome&)> offerGivenUp;
  // The title's line under a game on offer, as the window words it (with the
  // player's key for Continue). Unset: the keeper's own wording.
  std::function<QString()> offerText;

  // ---- the start, the title and the end ----
  // The first deal, under the title picture, and the offer of the game
  // saved last time.
  void Start();
  // The title picture comes back (the game has been over a while); false
  // when it was up already.
  bool ShowTitle();
  // The title picture goes or comes, as the window's start or a test has it.
  void SetTitleShown(bool shown) { scene_.SplashShown = shown; }
  // The wording of the offer changed (the player's keys): the title's line
  // follows while a game is on offer.
  void OfferWordingChanged();
  // The window goes: a code being played again is no unfinished game, so it
  // must have been played to its end; the unfinished game is on disk on return.
  void Close();

  // ---- pointing ----
  // The lit group: the one at (column, row), anything off the board lighting none.
  void SelectGroup(int32_t column, int32_t row) { scene_.Selection = game_.GroupAt(column, row); }
  // The bonus field follows the lit group when its size changed; true then.
  bool UpdateBonus();
  // The pointer (or the cursor) is at `cell`, which may be off the board:
  // SelectGroup and UpdateBonus. True when the bonus field changed.
  bool PointAt(CellPos cell) {
    SelectGroup(cell.column, cell.row);
    return UpdateBonus();
  }
  // The pointer really moved: the board is the pointer's again. The hint's
  // mark goes for good and the cursor until the next step.
  void PointerTookOver() {
    DropHintMark();
    HideCursor();
  }
  // Takes the hint's mark off; true when it was shown.
  bool DropHintMark();
  // The cursor's frame goes; true when it was shown.
  bool HideCursor();
  // While the cursor shows, what is lit is the keyboard's.
  bool CursorHoldsSelection() const { return scene_.Cursor.Shown; }

  // ---- the cursor ----
  // A step of (columns, rows), kept on the board; a cursor that was away
  // comes back where it was, without a step. Lights the group under it:
  // true when the bonus field changed.
  bool MoveCursor(int columns, int rows);

  // ---- taking a group ----
  // A click: takes what is lit, unless the game is over.
  void TakeLit();
  // Lights the group at `cell` and takes it, unless the game is over.
  void Take(CellPos cell);

  // ---- the history ----
  void Undo() { game_.Undo(); }
  void Redo() { game_.Redo(); }
  void UndoAll() { game_.UndoAll(); }
  void RedoAll() { game_.RedoAll(); }

  // ---- deals (the command asked its question first) ----
  void NewGame() { Deal({}); }
  // The board of the local date (game/daily.h), with its par.
  void TodaysBoard();
  // Board `number` of the settings' rules, with its par.
  void NumberedBoard(int32_t number);
  // The board on the window again, from its start; a code's board at the
  // player's own rules.
  void PlayAgain();
  // The code's board under its own rules, its moves to be played again one
  // by one (NextCodeCell, CodeMoveDone); its par line names what it proves.
  // The code's difficulty and mode hold while it is shown, the player's own
  // kept aside: they come back as the show ends, and no file holds the code's.
  void PlayCode(const ResultGame& code);
  // The deal's drawing is done: the par of a numbered board is looked for
  // (and the line shown) only now, after the board and score were drawn.
  void DealDone();
  // After a No to giving up the offered game in Options: the settings keep
  // the rules that game was dealt for.
  void KeepOfferedRules();

  // ---- the unfinished game ----
  // Puts the game on offer back on the board, from the title picture only;
  // false when there is none (or the title is down).
  bool Continue();
  // At the end of each act that may have changed the game: it is saved.
  void Save() { keeper_->SaveChanged(); }
  SavedGameKeeper& Keeper() { return *keeper_; }
  const SavedGameKeeper& Keeper() const { return *keeper_; }

  // ---- the hint ----
  // A hint may be asked now: a game runs and no search does.
  bool MayHint() const { return !game_.GameOver() && !hints_.Running(); }
  // Takes the hint (the game leaves the records, asked once a game by the
  // command) and starts its search; the answer is lit and marked.
  void Hint();
  bool HintRunning() const { return hints_.Running(); }

  // ---- a code played again ----
  // Its moves are being shown one by one.
  bool Replaying() const { return nextMove_.has_value(); }
  // The game on the board is a code played again (until the next deal):
  // nobody's game, told to no listener and no record.
  bool ReplayGame() const { return replayGame_; }
  // A play cell of the code's next move on the board now; nothing, and the
  // show ends, when the code is done or its move is none of the position's.
  std::optional<CellPos> NextCodeCell();
  // The move NextCodeCell named was taken; the show ends after the last.
  void CodeMoveDone();
  // The show ends where it is; the player's own rules are back.
  void StopCode();

  // ---- the par ----
  BoardPar& Par() { return *par_; }
  // The line under the board says `line` for a moment (a result copied); the
  // par's next change brings its own back.
  void ShowBoardLine(const BoardLineTexts& line) { scene_.BoardLine = line; }

  // ---- what the rules report (the window is their view and hands these on) ----
  void PositionChanged(bool newDeal);
  void GameEnded(const GameOutcome& outcome);

 private:
  void Deal(const Game::NewDeal& deal);
  void HintAnswered(CellPos cell);
  QString OfferLine() const { return offerText ? offerText() : keeper_->ContinueText(); }
  // The settings take the rules of a game that brings its own.
  void AdoptRules(const std::string& difficulty, bool advanced);

  Game& game_;
  Settings& settings_;
  SessionServices services_;
  Scene scene_;
  std::unique_ptr<SavedGameKeeper> keeper_;
  std::unique_ptr<BoardPar> par_;
  std::vector<GameListener*> listeners_;  // the keeper, the par, then the services'
  // A numbered board's par is looked for once its deal is drawn; a code's
  // proof shown then.
  bool trackPending_ = false;
  std::optional<int32_t> proofPending_;
  // The player's rules while a code's are played.
  struct OwnRules {
    std::string difficulty;
    bool advanced = false;
  };
  std::optional<OwnRules> ownRules_;
  std::vector<int> moves_;          // the code played again
  std::optional<size_t> nextMove_;  // its move to take next while it is shown
  bool replayGame_ = false;
  HintRunner hints_;  // last: its thread ends before what its answer touches goes
};

}  // namespace quorvale
