// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/result_codes.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QPoint>
#include <string>

#include "game/daily.h"
#include "platform/platform.h"
#include "play/session.h"
#include "settings/settings.h"
#include "ui/commands.h"
#include "ui/game_form.h"

namespace quorvale {

namespace {

// Puts a finished game's result line on the clipboard, and shows the game of a pasted code on the
// form's board. Play verifies the code and has its board dealt; after that the single-shot timer_
// drives Step, which lights the next group on one call and takes it on the next until the session
// has no code cell left. Keys and clicks reach eventFilter before the form does and finish the
// show through SkipToEnd. How far the code was played is asked of the session each time, so Step
// and SkipToEnd can hand over at any move.
QString Tr(const char* text) { return QCoreApplication::translate("ResultCodes", text); }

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
  // Single shot, so the show goes on only if Step starts the timer again.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
  // The moment is over: the line is the board's again.
  copied_.setSingleShot(true);
  connect(&copied_, &QTimer::timeout, this, [this] { ShowLine(form_.Par().Line()); });
  form_.installEventFilter(this);
}

ResultCodes::~ResultCodes() = default;

void ResultCodes::Tell(const QString& text) {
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
  // With no clock in the services, the local date decides what today is.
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
  // What the line already had to speak is kept, and the message follows it after a space.
  line.spoken = line.spoken.isEmpty() ? told : line.spoken + QLatin1Char(' ') + told;
  ShowLine(line);
  // Starting a running timer begins its time anew, so a second copy shows for the full 2500 ms.
  copied_.start(kCopiedMs);
}

void ResultCodes::ShowLine(const BoardLineTexts& line) {
  form_.Play().ShowBoardLine(line);
  form_.ShowBoardLine();
}

bool ResultCodes::Paste() {
  const QString text = QGuiApplication::clipboard()->text();
  if (text.trimmed().isEmpty()) {
    // Play is not reached on this path, so a running replay is finished here before the message
    // opens.
    SkipToEnd();
    Tell(Tr(QT_TRANSLATE_NOOP("ResultCodes", "The clipboard holds no result code.")));
    return false;
  }
  return Play(text);
}

bool ResultCodes::Play(const QString& text) {
  // This comes before the check, so even a refused code ends the replay that was running.
  SkipToEnd();
  const ResultCheck check = VerifyResult(text.toStdString());
  if (check.error != ResultError::None) {
    Tell(ResultRefusal(check.error));
    return false;
  }
  // The code's board under the code's rules while it is shown (play/session.h).
  if (!form_.Actions().Deal([&] { form_.Play().PlayCode(check.game); })) return false;
  aiming_ = false;
  timer_.start(Pause(kRestMs));
  return true;
}

// Without a motionPause the time passes unchanged: kAimMs stays 450.
int ResultCodes::Pause(int ms) const {
  const auto& pause = form_.Services().motionPause;
  return pause ? pause(ms) : ms;
}

bool ResultCodes::Replaying() const { return form_.Play().Replaying(); }

bool ResultCodes::ReplayGame() const { return form_.Play().ReplayGame(); }

void ResultCodes::Step() {
  Session& play = form_.Play();
  if (!play.Replaying()) return;
  // Never under a dialog or a message box: the show waits until it is closed.
  if (QApplication::activeModalWidget() != nullptr || form_.PictureHeld()) {
    // aiming_ is left alone, so a group lit before the dialog opened is taken once it has closed.
    timer_.start(Pause(kRestMs));
    return;
  }
  const std::optional<CellPos> cell = play.NextCodeCell();
  if (!cell) {
    Stop();
    return;
  }
  // A move needs two calls: light and wait 450 ms, then take and rest 250 ms, both before scaling.
  if (!aiming_) {
    // The group stands lit first, as under the pointer.
    const QPoint p = CellMiddle(*cell);
    form_.SelectAt(p.x(), p.y());
    form_.Present();
    aiming_ = true;
    timer_.start(Pause(kAimMs));
    return;
  }
  aiming_ = false;
  Take(*cell);
  // The take may have been the code's last move; then the show ends now, not after another rest.
  if (!play.Replaying())
    Stop();
  else
    timer_.start(Pause(kRestMs));
}

void ResultCodes::Take(CellPos cell) {
  const QPoint p = CellMiddle(cell);
  // Lit, then taken as a click takes what the pointer lit; the tooltip stays
  // down until the group is gone.
  form_.SelectAt(p.x(), p.y());
  {
    // The act lasts to the end of this block, so CodeMoveDone runs only once it is over.
    const TGameForm::Act move = form_.BeginAct();
    form_.Play().Take(cell);
    form_.SelectAt(p.x(), p.y());
    form_.Play().Save();
  }
  form_.Play().CodeMoveDone();
  // The pointer is not where the group was: nothing stays lit.
  form_.SelectAt(0, 0);
  form_.Present();
}

void ResultCodes::SkipToEnd() {
  Session& play = form_.Play();
  if (!play.Replaying()) return;
  timer_.stop();
  // The rules' pauses shortened to nothing for the rest.
  std::function<int(int)>& pause = form_.Services().motionPause;
  // A copy is needed: `pause` refers to the services' own function, which is replaced next and put
  // back after the last move.
  const std::function<int(int)> kept = pause;
  pause = [](int) { return 0; };
  while (const std::optional<CellPos> cell = play.NextCodeCell()) Take(*cell);
  pause = kept;
  Stop();
}

void ResultCodes::Stop() {
  // Step also comes here after the timer has fired; stopping an idle timer does nothing.
  timer_.stop();
  form_.Play().StopCode();  // the player's own rules are back
  aiming_ = false;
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
      // Qt reports the second press of a double click as MouseButtonDblClick, so both kinds end
      // the show.
      if (!Replaying()) return false;
      SkipToEnd();
      swallowRelease_ = true;
      return true;
    case QEvent::MouseButtonRelease:
      // Asked before Replaying(), which is already false after SkipToEnd; otherwise the form would
      // get a release without its press.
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
