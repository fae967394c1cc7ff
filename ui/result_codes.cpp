// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/result_codes.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QPoint>
#include <string>

#include "game/daily.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "ui/board_par.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/game_form.h"

namespace quorvale {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ResultCodes", text); }

QPoint CellMiddle(const CellPos& cell) {
  return {CellLeft(cell.column) + kCell / 2, CellTop(cell.row) + kCell / 2};
}

}  // namespace

QString ResultRefusal(ResultError error) {
  switch (error) {
    case ResultError::None: return {};
    case ResultError::NotACode:
      return Tr(QT_TRANSLATE_NOOP("ResultCodes", "This is not a Quorvale result code."));
    case ResultError::UnsupportedVersion:
      return Tr(QT_TRANSLATE_NOOP("ResultCodes", "This code is from another version of Quorvale."));
    case ResultError::Damaged: return Tr(QT_TRANSLATE_NOOP("ResultCodes", "This code is damaged."));
    case ResultError::Altered:
      return Tr(QT_TRANSLATE_NOOP("ResultCodes",
                                  "This code has been altered: it is not a game the rules allow."));
  }
  return {};
}

ResultCodes::ResultCodes(TGameForm& form) : form_(form) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
  // The moment is over: the line is the board's again.
  copied_.setSingleShot(true);
  connect(&copied_, &QTimer::timeout, this, [this] { ShowLine(form_.Par().Line()); });
  form_.installEventFilter(this);
}

ResultCodes::~ResultCodes() = default;

void ResultCodes::Tell(const QString& text) {
  form_.draw.HideBonusTip();
  form_.FreezeScreen();
  form_.Services().platform.ShowMessage(text, Tr(QT_TRANSLATE_NOOP("ResultCodes", "Result code")),
                                        Platform::Icon::None, &form_);
  form_.ThawAfterDialog();
}

bool ResultCodes::Copy() {
  const Game& game = form_.game;
  const std::optional<std::string> code = EncodeGame(game);
  if (!code) {
    Tell(Tr(QT_TRANSLATE_NOOP("ResultCodes", "There is no finished game to copy.")));
    return false;
  }
  // EncodeGame took the deal from these very fields.
  const ResultDeal deal{DifficultyIndex(game.BoardDifficulty()), game.BoardAdvanced(),
                        game.BoardNumber()};
  const DateClock& today = form_.Services().today;
  const std::optional<CalendarDate> date = DailyDateOfBoard(
      deal.number, game.BoardDifficulty(), deal.advanced, today ? today() : TodayLocal());
  const std::string line = FormatResultLine(date, deal, game.Score(), form_.Par().Par(), *code);
  QGuiApplication::clipboard()->setText(QString::fromStdString(line));
  ShowCopied();
  return true;
}

void ResultCodes::ShowCopied() {
  BoardLineTexts line = form_.Par().Line();
  line.status = Tr(QT_TRANSLATE_NOOP("ResultCodes", "copied"));
  const QString told = Tr(QT_TRANSLATE_NOOP("ResultCodes", "The result line was copied."));
  line.spoken = line.spoken.isEmpty() ? told : line.spoken + QLatin1Char(' ') + told;
  ShowLine(line);
  copied_.start(kCopiedMs);
}

void ResultCodes::ShowLine(const BoardLineTexts& line) {
  form_.draw.BoardLine = line;
  form_.draw.DrawBoardLine();
  form_.Present();
}

bool ResultCodes::Paste() {
  const QString text = QGuiApplication::clipboard()->text();
  if (text.trimmed().isEmpty()) {
    SkipToEnd();
    Tell(Tr(QT_TRANSLATE_NOOP("ResultCodes", "The clipboard holds no result code.")));
    return false;
  }
  return Play(text);
}

bool ResultCodes::Play(const QString& text) {
  SkipToEnd();
  const ResultCheck check = VerifyResult(text.toStdString());
  if (check.error != ResultError::None) {
    Tell(ResultRefusal(check.error));
    return false;
  }
  const ResultGame& game = check.game;
  const std::string difficulty(kDifficultyWords[static_cast<size_t>(game.deal.difficultyIndex)]);
  // The code's rules while it is played, the player's own kept aside: they
  // come back as the replay ends, and no file ever holds the code's.
  const auto playRules = [this, &difficulty, &game] {
    Settings& settings = form_.settings;
    if (!ownRules_) ownRules_ = OwnRules{settings.Difficulty, settings.AdvancedMode};
    settings.Difficulty = difficulty;
    settings.AdvancedMode = game.deal.advanced;
  };
  if (!form_.Actions().NewGame({.from = Game::NewDeal::From::Number, .number = game.deal.number},
                               playRules))
    return false;
  replayGame_ = true;
  moves_ = game.moves;
  next_ = 0;
  aiming_ = false;
  form_.Par().ShowProof(game.score);
  timer_.start(Pause(kRestMs));
  return true;
}

int ResultCodes::Pause(int ms) const {
  const auto& pause = form_.Services().motionPause;
  return pause ? pause(ms) : ms;
}

void ResultCodes::Step() {
  if (!next_) return;
  // Never under a dialog or a message box: the show waits until it is closed.
  if (QApplication::activeModalWidget() != nullptr || form_.draw.Frozen) {
    timer_.start(Pause(kRestMs));
    return;
  }
  if (*next_ >= moves_.size()) {
    Stop();
    return;
  }
  const int move = moves_[*next_];
  if (!aiming_) {
    const std::optional<CellPos> cell =
        ResultMoveCell(form_.game, form_.settings.AdvancedMode, move);
    if (!cell) {
      Stop();
      return;
    }
    // The group stands lit first, as under the pointer.
    const QPoint p = CellMiddle(*cell);
    form_.draw.HideBonusTip();
    form_.SelectAt(p.x(), p.y());
    form_.Present();
    aiming_ = true;
    timer_.start(Pause(kAimMs));
    return;
  }
  aiming_ = false;
  if (!Take(move)) {
    Stop();
    return;
  }
  ++*next_;
  if (*next_ >= moves_.size())
    Stop();
  else
    timer_.start(Pause(kRestMs));
}

bool ResultCodes::Take(int move) {
  const std::optional<CellPos> cell = ResultMoveCell(form_.game, form_.settings.AdvancedMode, move);
  if (!cell) return false;
  const QPoint p = CellMiddle(*cell);
  // Lit and taken in one go, as a click takes what the pointer lit.
  form_.draw.HideBonusTip();
  form_.SelectAt(p.x(), p.y());
  form_.FormMouseUp(p.x(), p.y());
  // The pointer is not where the group was: nothing stays lit.
  form_.draw.HideBonusTip();
  form_.SelectAt(0, 0);
  form_.Present();
  return true;
}

void ResultCodes::SkipToEnd() {
  if (!next_) return;
  timer_.stop();
  // The rules' pauses shortened to nothing for the rest.
  std::function<int(int)>& pause = form_.Services().motionPause;
  const std::function<int(int)> kept = pause;
  pause = [](int) { return 0; };
  while (*next_ < moves_.size() && Take(moves_[*next_])) ++*next_;
  pause = kept;
  Stop();
}

void ResultCodes::Stop() {
  timer_.stop();
  next_.reset();
  aiming_ = false;
  // The replay is over: the player's rules are the window's again, for the
  // next deal and for config.cfg.
  if (ownRules_) {
    form_.settings.Difficulty = ownRules_->difficulty;
    form_.settings.AdvancedMode = ownRules_->advanced;
    ownRules_.reset();
  }
}

bool ResultCodes::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &form_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!Replaying()) return false;
      SkipToEnd();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (!Replaying()) return false;
      SkipToEnd();
      swallowRelease_ = true;
      return true;
    case QEvent::MouseButtonRelease:
      if (swallowRelease_) {
        swallowRelease_ = false;
        return true;
      }
      return Replaying();
    case QEvent::MouseMove: return Replaying();  // the pointer lights nothing meanwhile
    default: return false;
  }
}

}  // namespace quorvale
