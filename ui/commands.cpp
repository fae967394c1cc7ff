// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScopeGuard>

#include "game/daily.h"
#include "game/safe_read.h"
#include "platform/platform.h"
#include "play/language.h"
#include "play/session.h"
#include "settings/preferences_file.h"
#include "ui/board_number_dialog.h"
#include "ui/game_form.h"
#include "ui/keyboard.h"
#include "ui/result_codes.h"

namespace quorvale {

namespace {

constexpr int kEffectNewGame = 9;
constexpr int kEffectOptions = 10;
constexpr int kEffectUndo = 12;

QString Tr(const char* text) { return QCoreApplication::translate("Commands", text); }

}  // namespace

const std::array<CommandInfo, kCommandCount>& CommandTable() {
  using G = CommandGroup;
  using K = QKeySequence;
  using B = PadButton;
  // In the order of Command.
  static const std::array<CommandInfo, kCommandCount> table = {{
      // clang-format off
      // command, id, group, text, keys, over the splash, repeats, gamepad button
      {Command::Left, "left", G::Play, QT_TRANSLATE_NOOP("Commands", "Cursor left"), {K(Qt::Key_Left)}, false, true, {B::DpadLeft, false}},
      {Command::Right, "right", G::Play, QT_TRANSLATE_NOOP("Commands", "Cursor right"), {K(Qt::Key_Right)}, false, true, {B::DpadRight, false}},
      {Command::Up, "up", G::Play, QT_TRANSLATE_NOOP("Commands", "Cursor up"), {K(Qt::Key_Up)}, false, true, {B::DpadUp, false}},
      {Command::Down, "down", G::Play, QT_TRANSLATE_NOOP("Commands", "Cursor down"), {K(Qt::Key_Down)}, false, true, {B::DpadDown, false}},
      {Command::Remove, "remove", G::Play, QT_TRANSLATE_NOOP("Commands", "Remove the group"), {K(Qt::Key_Space), K(Qt::Key_Return)}, false, false, {B::A, false}},
      {Command::Hint, "hint", G::Play, QT_TRANSLATE_NOOP("Commands", "Hint"), {K(Qt::Key_H)}, false, false, {B::X, false}},
      {Command::Undo, "undo", G::Play, QT_TRANSLATE_NOOP("Commands", "Undo"), {K(Qt::Key_U), K(Qt::CTRL | Qt::Key_Z)}, false, false, {B::B, false}},
      {Command::Redo, "redo", G::Play, QT_TRANSLATE_NOOP("Commands", "Redo"), {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, false, false, {B::Y, false}},
      {Command::UndoAll, "undo_all", G::Play, QT_TRANSLATE_NOOP("Commands", "Undo all"), {K(Qt::Key_Home)}, false, false, {B::LeftShoulder, false}},
      {Command::RedoAll, "redo_all", G::Play, QT_TRANSLATE_NOOP("Commands", "Redo all"), {K(Qt::Key_End)}, false, false, {B::RightShoulder, false}},
      {Command::NewGame, "new_game", G::Game, QT_TRANSLATE_NOOP("Commands", "New game"), {K(Qt::Key_N)}, true, false, {B::Start, false}},
      {Command::TodaysBoard, "todays_board", G::Game, QT_TRANSLATE_NOOP("Commands", "Today's board"), {K(Qt::Key_D)}, true, false, {B::Start, true}},
      {Command::Continue, "continue", G::Game, QT_TRANSLATE_NOOP("Commands", "Continue the saved game"), {K(Qt::Key_C)}, true, false, {B::A, true}},
      {Command::Replay, "replay", G::Game, QT_TRANSLATE_NOOP("Commands", "Play this board again"), {K(Qt::CTRL | Qt::Key_R)}, false, false, {B::Y, true}},
      {Command::BoardNumber, "board_number", G::Game, QT_TRANSLATE_NOOP("Commands", "Board number"), {K(Qt::CTRL | Qt::Key_G)}, true, false, {B::X, true}},
      {Command::CopyResult, "copy_result", G::Game, QT_TRANSLATE_NOOP("Commands", "Copy the result"), {K(Qt::CTRL | Qt::Key_C)}, true, false, {B::LeftShoulder, true}},
      {Command::PasteResult, "paste_result", G::Game, QT_TRANSLATE_NOOP("Commands", "Play a result code"), {K(Qt::CTRL | Qt::Key_V)}, true, false, {B::RightShoulder, true}},
      {Command::Close, "close", G::Game, QT_TRANSLATE_NOOP("Commands", "Close"), {K(Qt::CTRL | Qt::Key_Q)}, true, false, {B::Back, true}},
      {Command::Options, "options", G::Windows, QT_TRANSLATE_NOOP("Commands", "Options"), {K(Qt::Key_O)}, true, false, {B::Back, false}},
      {Command::Records, "records", G::Windows, QT_TRANSLATE_NOOP("Commands", "Records"), {K(Qt::Key_R)}, true, false, {B::RightStick, false}},
      {Command::Statistics, "statistics", G::Windows, QT_TRANSLATE_NOOP("Commands", "Statistics"), {K(Qt::Key_S)}, true, false, {B::LeftStick, false}},
      {Command::Help, "help", G::Windows, QT_TRANSLATE_NOOP("Commands", "Help"), {K(Qt::Key_F1)}, true, false, {B::B, true}},
      {Command::Shortcuts, "shortcuts", G::Windows, QT_TRANSLATE_NOOP("Commands", "Keyboard shortcuts"), {K(Qt::CTRL | Qt::Key_Question), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Slash)}, true, false, {B::RightTrigger, false}},
      {Command::Keys, "keys", G::Windows, QT_TRANSLATE_NOOP("Commands", "Keys"), {K(Qt::CTRL | Qt::Key_K)}, true, false, {B::RightTrigger, true}},
      {Command::ZoomIn, "zoom_in", G::Windows, QT_TRANSLATE_NOOP("Commands", "Zoom in"), {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)}, true, false, {B::DpadUp, true}},
      {Command::ZoomOut, "zoom_out", G::Windows, QT_TRANSLATE_NOOP("Commands", "Zoom out"), {K(Qt::CTRL | Qt::Key_Minus)}, true, false, {B::DpadDown, true}},
      {Command::ZoomReset, "zoom_reset", G::Windows, QT_TRANSLATE_NOOP("Commands", "Normal size"), {K(Qt::CTRL | Qt::Key_0)}, true, false, {B::DpadLeft, true}},
      // clang-format on
  }};
  return table;
}

const CommandInfo& InfoOf(Command command) { return CommandTable()[static_cast<size_t>(command)]; }

QString TodaysBoardLine(const QAction& action) {
  const QList<QKeySequence> keys = action.shortcuts();
  if (keys.isEmpty() || keys.first().isEmpty()) return {};
  return QCoreApplication::translate("Commands", "%1: today's board")
      .arg(keys.first().toString(QKeySequence::NativeText));
}

Commands::Commands(TGameForm& form, KeyboardPlay& keys) : form_(form), keys_(keys) {
  for (const CommandInfo& info : CommandTable()) {
    auto* action = new QAction(Tr(info.text), this);
    action->setObjectName(QString::fromLatin1(info.id));
    // Never added to a widget, so Qt's own shortcut handling leaves these
    // keys alone: the window hands its key presses to TriggerKey.
    action->setShortcuts(info.keys);
    action->setAutoRepeat(info.repeats);
    const Command command = info.command;
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    actions_[static_cast<size_t>(command)] = action;
  }
  AskBoardNumber = [this](int32_t current) -> std::optional<BoardRequest> {
    BoardNumberDialog dialog(current, form_.settings.Difficulty, form_.settings.AdvancedMode,
                             &form_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (!dialog.Code().isEmpty()) return BoardRequest(dialog.Code());
    return dialog.Number();
  };
}

Commands::~Commands() = default;

std::optional<Command> Commands::ForKey(int key, Qt::KeyboardModifiers modifiers) const {
  // The keypad's Enter is Return, as its arrows are the arrows: a player's
  // key list names one of them.
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  const auto find = [this](QKeyCombination pressed) -> std::optional<Command> {
    for (int i = 0; i < kCommandCount; ++i)
      for (const QKeySequence& keys : actions_[static_cast<size_t>(i)]->shortcuts())
        if (keys.count() == 1 && keys[0] == pressed) return static_cast<Command>(i);
    return std::nullopt;
  };
  const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
  if (const auto command = find(QKeyCombination(held, Qt::Key(key)))) return command;
  // A sign the layout puts on a shifted key ("?" is Shift+/ on most) comes
  // with Shift held; "Ctrl+?" names it without.
  const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
  if ((held & Qt::ShiftModifier) && !letter && key < Qt::Key_Escape)
    return find(QKeyCombination(held & ~Qt::ShiftModifier, Qt::Key(key)));
  return std::nullopt;
}

bool Commands::TriggerKey(const QKeyEvent& event) {
  const std::optional<Command> command = ForKey(event.key(), event.modifiers());
  if (!command) return false;
  Trigger(*command, event.isAutoRepeat());
  return true;
}

bool Commands::Trigger(Command command, bool repeat) {
  Refresh();
  QAction& action = Action(command);
  // A held key repeats only the cursor's steps: a held Space or N must not
  // take a second group or ask a second question.
  if (!action.isEnabled() || (repeat && !action.autoRepeat())) return false;
  action.trigger();
  return true;
}

void Commands::Refresh() {
  const bool splash = form_.View().SplashShown;
  if (splashThen_ == splash) return;
  splashThen_ = splash;
  for (const CommandInfo& info : CommandTable())
    Action(info.command).setEnabled(!splash || info.overSplash);
}

bool Commands::KeepsTip(Command command) {
  switch (command) {
    // They draw nothing under it, or only after their repaint or their box
    // took it down (the zoom, the hint's question, the windows), or only
    // over the title, where it is down already (continue).
    case Command::Hint:
    case Command::Continue:
    case Command::CopyResult:
    case Command::Close:
    case Command::Help:
    case Command::Shortcuts:
    case Command::Keys:
    case Command::ZoomIn:
    case Command::ZoomOut:
    case Command::ZoomReset: return true;
    default: return false;
  }
}

bool Commands::Run(Command command) {
  // A result code being played again ends at once: no command acts on it
  // half way, nor on the position it was about to leave.
  form_.Codes().SkipToEnd();
  // A command may deal a new board after a dialog closed and the window was
  // repainted; as in a release, the tooltip goes up only at the end, so it
  // never saves pixels (the old score) that are about to be drawn over.
  const TGameForm::Act act = form_.BeginAct(KeepsTip(command));
  const bool acted = Body(command);
  // Inside a release the release itself reselects, saves and presents as
  // its last step; the button chain goes on after the command.
  if (!form_.InNestedAct()) {
    form_.Play().Save();
    form_.Present();
  }
  return acted;
}

bool Commands::Body(Command command) {
  Session& play = form_.Play();
  FormServices& services = form_.Services();
  switch (command) {
    case Command::Left: keys_.MoveCursor(-1, 0); return true;
    case Command::Right: keys_.MoveCursor(1, 0); return true;
    case Command::Up: keys_.MoveCursor(0, -1); return true;
    case Command::Down: keys_.MoveCursor(0, 1); return true;
    case Command::Remove: keys_.RemoveUnderCursor(); return true;
    case Command::Hint: Hint(); return true;
    case Command::Undo: History([&] { play.Undo(); }); return true;
    case Command::Redo: History([&] { play.Redo(); }); return true;
    case Command::UndoAll: History([&] { play.UndoAll(); }); return true;
    case Command::RedoAll: History([&] { play.RedoAll(); }); return true;
    case Command::NewGame: return Deal([&] { play.NewGame(); });
    case Command::TodaysBoard: return Deal([&] { play.TodaysBoard(); });
    case Command::Continue:
      if (!play.Continue()) return false;
      form_.RedrawAll();  // the board instead of the splash, every cell and the score
      Reselect();
      return true;
    case Command::Replay: return Deal([&] { play.PlayAgain(); });
    case Command::BoardNumber: BoardNumber(); return true;
    case Command::CopyResult: return form_.Codes().Copy();
    case Command::PasteResult: return form_.Codes().Paste();
    case Command::Close: form_.close(); return true;  // settings are saved as the window goes
    case Command::Options:
      ShowDialog(
          [&] {
            // Deals for the new rules and starts the game (GameOver off, the
            // splash away, the history restarted), as one step of the rules.
            // Kept at once: a crash or a logout must lose neither the
            // settings nor the game dealt for them.
            const auto keep = qScopeGuard([this] { form_.SaveSettingsNow(); });
            // A game on offer is given up only after a Yes; after a No it
            // stays on offer, with the rules it was dealt for.
            if (!services.dialogs.ShowOptions()) return;
            if (MayEndOfferedGame(QCoreApplication::translate("Commands", "Options")))
              play.NewGame();
            else
              play.KeepOfferedRules();
          },
          kEffectOptions);
      return true;
    case Command::Records: ShowDialog([&] { services.dialogs.ShowRecords(); }); return true;
    case Command::Statistics: ShowDialog([&] { services.dialogs.ShowStatistics(); }); return true;
    case Command::Help: return Help();
    case Command::Shortcuts:
    case Command::Keys: {
      const std::function<void()>& show = command == Command::Keys ? ShowKeys : ShowShortcuts;
      if (!show) return false;
      ShowDialog(show);
      return true;
    }
    case Command::ZoomIn: Zoom(+1); return true;
    case Command::ZoomOut: Zoom(-1); return true;
    case Command::ZoomReset: Zoom(0); return true;
  }
  return false;
}

void Commands::Zoom(int direction) {
  const int before = form_.ZoomPercent();
  form_.SetZoom(NextZoom(before, direction));
  if (form_.ZoomPercent() != before && ZoomChanged) ZoomChanged(form_.ZoomPercent());
}

bool Commands::AskQuestion(const QString& text, const QString& caption) {
  form_.FreezeScreen();
  const bool yes = form_.Services().platform.AskYesNo(text, caption, &form_);
  form_.ThawAfterDialog();
  return yes;
}

bool Commands::MayEndOfferedGame(const QString& caption) {
  if (!form_.Keeper().OfferedGame()) return true;
  return form_.Services().platform.AskYesNoDefaultNo(
      QCoreApplication::translate("Commands", "This ends your unfinished game. Start a new one?"),
      caption, &form_);
}

bool Commands::Deal(const std::function<void()>& deal) {
  const Game& game = form_.game;
  const QString caption = QCoreApplication::translate("Commands", "New game");
  bool yes = true;
  if (form_.Keeper().OfferedGame()) {
    // The splash offers the unfinished game of the last time.
    form_.FreezeScreen();
    yes = MayEndOfferedGame(caption);
    form_.ThawAfterDialog();
  } else if (!game.GameOver()) {
    // "Are you sure?" while a game runs.
    yes = AskQuestion(QCoreApplication::translate("Commands", "Are you sure?"), caption);
  }
  if (!yes) {
    Reselect();
    return false;
  }
  deal();
  form_.DrawBoard();
  form_.DrawScore();
  if (form_.settings.SoundOn) form_.PlayEffect(kEffectNewGame);
  Reselect();
  form_.Play().DealDone();
  return true;
}

void Commands::ShowDialog(const std::function<void()>& show, int effect) {
  form_.FreezeScreen();
  if (effect != 0 && form_.settings.SoundOn) form_.PlayEffect(effect);
  show();
  form_.ThawAfterDialog();
  Reselect();
}

void Commands::History(const std::function<void()>& step) {
  // Every step through the history sounds alike, whether or not it moves.
  if (form_.settings.SoundOn) form_.PlayEffect(kEffectUndo);
  step();
  Reselect();
}

void Commands::BoardNumber() {
  form_.FreezeScreen();
  const std::optional<BoardRequest> asked =
      AskBoardNumber ? AskBoardNumber(form_.game.BoardNumber()) : std::nullopt;
  form_.ThawAfterDialog();
  if (!asked) {
    Reselect();
    return;
  }
  if (!asked->code.isEmpty()) {
    form_.Codes().Play(asked->code);
    return;
  }
  Deal([&] { form_.Play().NumberedBoard(asked->number); });
}

void Commands::Hint() {
  const Game& game = form_.game;
  if (!form_.Play().MayHint()) return;
  // Asked once in a game: after a Yes the game is out of the records anyway.
  if (!game.HintUsed()) {
    if (!AskQuestion(QCoreApplication::translate(
                         "Commands", "Use a hint? This game will then not be recorded."),
                     QCoreApplication::translate("Commands", "Hint"))) {
      Reselect();
      return;
    }
  }
  form_.Play().Hint();
}

bool Commands::Help() {
  const QString page = QDir::current().absoluteFilePath(
      ShippedFile(HelpPageName(PlayerLanguage(), QDir::current())));
  Platform& platform = form_.Services().platform;
  const auto notOpened = [this, &platform, page] {
    platform.ShowMessage(QCoreApplication::translate(
                             "Commands",
                             "The help page could not be opened: no program to show it was found.\n"
                             "Open it in a web browser yourself:\n%1")
                             .arg(QDir::toNativeSeparators(page)),
                         QCoreApplication::translate("Commands", "Help"), Platform::Icon::None,
                         &form_);
  };
  if (!form_.HelpAvailable()) {
    notOpened();  // the click still ends here
    return false;
  }
  // A page that is there but no file a browser can show (a pipe would hold
  // the browser for good, a device never ends) is not handed over. A missing
  // one is: the desktop says so.
  constexpr size_t kHelpPageCap = size_t{1} << 20;
  const FileBytes::Status status =
      ReadFileCapped(QFile::encodeName(page).toStdString(), kHelpPageCap).status;
  if (status == FileBytes::Status::Damaged || status == FileBytes::Status::Unreadable) {
    platform.ShowMessage(QCoreApplication::translate(
                             "Commands",
                             "The help page %1 cannot be shown: it is not a readable file of at "
                             "most 1 MiB.")
                             .arg(QDir::toNativeSeparators(page)),
                         QCoreApplication::translate("Commands", "Help"), Platform::Icon::None,
                         &form_);
    return true;
  }
  platform.OpenLocalFile(page, &form_, notOpened);
  return true;
}

void Commands::Reselect() {
  if (!form_.InNestedAct()) keys_.Reselect();
}

}  // namespace quorvale
