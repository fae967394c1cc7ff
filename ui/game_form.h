// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGameForm: the one main window. A frameless 400 x 400 window cut to a
// circle, painted entirely from bitmaps. It creates and releases everything
// the game draws with, turns mouse, timer, paint and activation events into
// the game's handlers, and is the rules' GameView.
#include <QEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/daily.h"
#include "game/game.h"
#include "play/session.h"
#include "settings/settings.h"
#include "ui/drawing.h"

namespace quorvale {

class Platform;
class KeyboardPlay;
class Commands;
class SaveNotices;
class ZoomFollower;
class ResultCodes;
class ParCache;
class TouchPlay;

// The window pixel a pointer position lies in. Positions come in fractions
// of a pixel on high-density screens; rounding would move every edge (cells,
// buttons, the drag zone) half a pixel early, so the fraction is dropped
// downwards, never rounded.
QPoint PixelOf(QPointF position);

// The sound calls the window makes; production forwards to the SoundModule.
class SoundControl {
 public:
  virtual ~SoundControl() = default;
  virtual void InitSound() = 0;
  virtual void PlayEffect(int effect) = 0;  // 1..12
  virtual void StartBackgroundSound() = 0;
  virtual void StopBackgroundSound() = 0;
  virtual void ShutdownSound() = 0;
  // The effects' and the background sound's volume, in percent (0..100).
  virtual void SetVolumes(int effectsPercent, int backgroundPercent) {
    (void)effectsPercent;
    (void)backgroundPercent;
  }
};

class NoSound : public SoundControl {
 public:
  void InitSound() override {}
  void PlayEffect(int) override {}
  void StartBackgroundSound() override {}
  void StopBackgroundSound() override {}
  void ShutdownSound() override {}
};

// The window's dialogs (Options, records, enter, statistics). The window
// creates them once, shows them modally from its commands and frees them when
// it goes. This base is the stand-in until the real dialogs plug in by
// overriding it.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Creates Options (at the window's place), then records at (left + 70,
  // top + 90) and enter at (left + 70, top + 120), then statistics.
  virtual void Create(QWidget& /*mainWindow*/, int32_t /*windowLeft*/, int32_t /*windowTop*/) {}
  // Modal; true when the player changed the rules (difficulty, advanced
  // mode) and said Ok: the caller starts a new game.
  virtual bool ShowOptions() { return false; }
  virtual void ShowRecords() {}                      // modal
  virtual void CheckNewRecord(int32_t /*score*/) {}  // may run the new-record dialog modally
  virtual void ShowStatistics() {}                   // modal
  virtual void Free() {}                             // Options, records, enter, in this order
};

// Everything outside the window that it talks to.
struct FormServices {
  Platform& platform;
  SoundControl& sound;
  Dialogs& dialogs;
  std::function<void(Settings&)> loadSettings;
  std::function<void(const Settings&, int32_t windowLeft, int32_t windowTop)> saveSettings;
  // The unfinished game's file (saved_game_file.h); empty: no game is kept.
  std::string savedGamePath = {};
  // Who else hears every position and game result, after the session's own
  // keeper and par (in production the statistics and today's runs).
  std::vector<GameListener*> listeners = {};
  // Where saves report, and what the window tells the player; none: nothing is told.
  SaveNotices* notices = nullptr;
  // The pause the game asks for between animation passes, as the player's
  // animation speed makes it; unset: as asked.
  std::function<int(int ms)> motionPause = {};
  // The size the window opens at, in percent (one of kZoomSteps); see SetZoom.
  int zoomPercent = 100;
  // Where the pars found are kept (par.dat); none: searched again each time.
  ParCache* parCache = nullptr;
  // Today's date, for today's board; unset: the local date now.
  DateClock today = {};
  // The par search; unset: ParSearch with its fixed budget.
  ParRunner::Search parSearch = {};
  // The hint's search; unset: HintSearch.
  HintRunner::Search hintSearch = {};
};

class TGameForm : public QWidget, public GameView {
  Q_OBJECT

 public:
  // Runs FormCreate; the game's view is this window from then on.
  TGameForm(Game& game, Settings& settings, FormServices services);
  // Runs FormDestroy, which writes the settings with the window's place.
  ~TGameForm() override;

  // Handlers, public so tests can drive them without a real pointer.
  void FormMouseDown(Qt::MouseButtons buttons);
  void FormMouseUp(int32_t x, int32_t y);
  void FormPaint();
  void Timer1Timer();
  void TrackPointer(int32_t x, int32_t y);
  bool DragZoneTest(int32_t screenY);  // true: the pointer is in the drag zone
  void AppActivation(bool active);

  // GameView
  void DrawBoard() override { draw_.DrawBoard(); }
  void DrawScore() override { draw_.DrawScore(); }
  void DrawGameOver() override { draw_.DrawGameOver(); }
  void PlayEffect(int effect) override;
  void Pause(int ms) override;
  void CheckNewRecord(int32_t score) override;  // over the frozen picture
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void ExitProgram(int code) override;
  // Both go to the session, which hands them on to its listeners.
  void PositionChanged(bool newDeal) override;
  void GameEnded(const GameOutcome& outcome) override;

  // What was drawn reaches the screen before a modal dialog covers the
  // window: the dialog's own loop would otherwise show the old picture under
  // it until the next timer tick. No box ever stands over the tooltip: it
  // comes down first.
  void FreezeScreen() {
    draw_.HideBonusTip();
    Present();
    draw_.FreezeScreen();
  }
  void ThawScreen() { draw_.ThawScreen(); }
  // A dialog holds the picture (between FreezeScreen and ThawScreen).
  bool PictureHeld() const { return draw_.Frozen; }

  // Shows what was drawn since the last call (asynchronously), and tells a
  // listening screen reader what changed.
  void Present();
  // Brings the surfaces to the device pixels of the window's screen at the
  // window's zoom; true when they changed and the whole picture has to be
  // drawn again.
  bool ScaleToScreen();

  // The game's size on top of the screen's own scale, in percent (one of
  // kZoomSteps): the window, its pictures, the hit areas, the drag zone, the
  // tooltip and the dialogs all grow by it. At 100 the window is the game's
  // own 400 x 400, and every game pixel one window pixel.
  int ZoomPercent() const { return zoomPercent_; }
  // The game at `percent`, or at the largest step below it at which the
  // window fits the available area of its screen; where the desktop lets the
  // game place its window, the whole window is kept on that screen. Drawn
  // anew; the dialogs follow.
  void SetZoom(int percent);
  // The window pixels that show the game pixels of `area`, rounded outward.
  QRect ToWindow(const QRect& area) const;
  // The game pixel a position in the window lies in (see PixelOf).
  QPoint ToGame(QPointF position) const;

  KeyboardPlay& Keys() { return *keys_; }
  // The command table: every command the buttons, the keys and a screen
  // reader trigger.
  Commands& Actions() { return *commands_; }
  FormServices& Services() { return services_; }
  // Every act of play, and what it shows (play/session.h).
  Session& Play() { return *session_; }
  const Session& Play() const { return *session_; }
  const Scene& View() const { return session_->View(); }
  // The unfinished game: saved after each command, offered at start.
  // The offer of the unfinished game, with the player's key for Continue;
  // empty when none is on offer.
  QString OfferText() const;
  SavedGameKeeper& Keeper() { return session_->Keeper(); }
  const SavedGameKeeper& Keeper() const { return session_->Keeper(); }
  // The par of the board on the window and the line under the board.
  BoardPar& Par() { return session_->Par(); }
  // Result codes copied, and pasted ones played again.
  ResultCodes& Codes() { return *codes_; }

  // The selection and the bonus for the pointer at window pixel (x, y); the
  // tooltip beside it.
  void SelectAt(int32_t x, int32_t y);
  // After the session lit a group: the tooltip down, the bonus field where
  // it changed, the changed cells, and the tooltip up beside window pixel
  // (x, y): every act that lights a group ends here.
  void ShowLit(bool bonusChanged, int32_t x, int32_t y);
  // After a modal dialog of the window's own closes: live picture again,
  // drawn whole, as the desktop's repaint of the uncovered window would.
  void ThawAfterDialog();
  // The whole picture drawn anew where it stands (the board instead of the
  // title): the pixels the tooltip saved are drawn over, so it comes down first.
  void RedrawAll() {
    draw_.HideBonusTip();
    draw_.RepaintAll();
  }
  // The changed cells drawn now, the tooltip put back over them as it stood.
  void RedrawBoard();
  // The scene's line under the board drawn and shown now.
  void ShowBoardLine();
  // The tooltip's text in the darker blue, its box grown for wide digits.
  void SetHighContrast(bool high) { draw_.HighContrast = high; }

  // One act of the player's or of the window's own, from its input to its
  // last drawing: a release, a command, a move of a code played again, the
  // title's return. The tooltip comes down as an act begins, unless the act
  // keeps it standing (Commands knows which do), and a repaint inside an act
  // (after a dialog) leaves it down: the act puts it up where the player
  // looks as its last step (ShowLit). Acts nest: a skin button's command
  // runs inside its release, which reselects, saves and shows for both.
  class [[nodiscard]] Act {
   public:
    Act(const Act&) = delete;
    Act& operator=(const Act&) = delete;
    ~Act() { --form_.acts_; }

   private:
    friend class TGameForm;
    explicit Act(TGameForm& form) : form_(form) { ++form_.acts_; }
    TGameForm& form_;
  };
  Act BeginAct(bool keepTip = false) {
    if (!keepTip) draw_.HideBonusTip();
    return Act(*this);
  }
  // An act runs: a repaint leaves the tooltip down, for the act to put up.
  bool InAct() const { return acts_ > 0; }
  // The act running is inside another (a button's command in its release),
  // which takes the last steps for both.
  bool InNestedAct() const { return acts_ > 1; }

  // What was drawn and what the drawing holds, to read.
  const Drawing& Picture() const { return draw_; }
  bool MusicRestartPending() const { return musicRestartPending_; }
  // The help control is loaded: help can be opened.
  bool HelpAvailable() const { return helpAvailable_; }
  int32_t IdleTicks() const { return idleTicks_; }

  Game& game;
  Settings& settings;

  static constexpr int kDragZoneHeight = 95;  // rows 0..94 act as a title bar
  static constexpr int kTimerMs = 500;
  static constexpr int kIdleTicksForSplash = 30;

 private:
  // Tests reach the window's own state through this (tests/ui/form_access.h).
  friend struct FormTestAccess;
  std::unique_ptr<Session> session_;  // made before the drawing, which reads its scene
  Drawing draw_;
  bool musicRestartPending_ = false;
  bool helpAvailable_ = false;  // stands for the loaded help control
  QTimer Timer1;
  int32_t idleTicks_ = 0;  // Timer1's count since the game ended; the splash comes at 30

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The keys: the command table's (keyboard.cpp).
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Touches go to the touch play (touch_play.cpp).
  bool event(QEvent* event) override;

 private:
  void FormCreate();
  void FormDestroy();
  // Measures the desktop's font for the texts and sizes the tooltip's save
  // area from it; once, at the first paint.
  void MeasureFont();
  // target from `picture`, read from `file`; a picture that could not be read
  // is told with `message`.
  void LoadImage(Surface& target, const QImage& picture, const QString& file, int w, int h,
                 const char* message);
  QStringList toldPictures_;  // pictures whose failure was told, when told once
  void RepaintNow();          // the whole picture, drawn and shown
  // The window pixel under the pointer for a mouse event of this widget, from
  // the exact position the window received where there is one.
  // Call once per event: it uses up the kept exact position.
  QPoint PointerPixel(const QMouseEvent& event);
  // The screen row of window pixel p, as DragZoneTest takes it.
  int32_t ScreenRow(QPoint p) const;
  // What a pointer event says: whether the pointer is over the circle, and
  // where the window really is (the event carries both the screen position
  // and the window position of the same point).
  void NotePointer(QPointF local, QPointF global);
  // Where the window is now, as config.cfg keeps it: the place read at start
  // where the desktop places windows itself.
  QPoint Place() const;
  // The available area of the screen at `place` (of the window's own screen
  // where no screen is there); empty where none is known.
  QRect AreaOfScreenAt(QPoint place) const;
  // `place`, moved so that a window of side x side pixels there lies whole on
  // that screen where it fits.
  QPoint WholeOnScreen(QPoint place, int side) const;

 public:
  // config.cfg written now, with the window's place: after Options, and when a
  // continued game brings its own difficulty and mode.
  void SaveSettingsNow();

 private:
  FormServices services_;
  // Keyboard play: the cursor's steps and which of pointer and keys has the board.
  std::unique_ptr<KeyboardPlay> keys_;
  std::unique_ptr<Commands> commands_;
  std::unique_ptr<ResultCodes> codes_;
  std::unique_ptr<TouchPlay> touch_;
  void TakeKeyboardFocus();   // when shown and after each dialog
  bool clientPress_ = false;  // a press that began outside the drag zone is held
  bool dragging_ = false;     // moving the window ourselves (no window manager)
  QPoint dragOffset_;
  // The pointer is over the circle, by the window's own enter, leave and
  // move events: a desktop may move the window without telling Qt, and then
  // the global pointer position no longer matches the window's idea of its place.
  bool pointerOver_ = false;
  // Where the last pointer event found the window, and where Qt had it then.
  QPoint pointerPlace_, qtPlaceThen_;
  bool pointerPlaceKnown_ = false;
  // How many acts run, one inside the other (see Act).
  int acts_ = 0;
  bool fontMeasured_ = false;
  // The last mouse event as the window received it. Qt hands the widget a
  // copy rounded to whole pixels, which at a ratio of 2 moves every edge by
  // half a pixel; the exact position is kept here until the copy arrives.
  struct ExactPointer {
    bool valid = false;
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    QPointF position;
  } exactPointer_;
  int zoomPercent_ = 100;
  ZoomFollower* zoomFollower_ = nullptr;  // a child of this window: the dialogs follow the zoom
};

}  // namespace quorvale
