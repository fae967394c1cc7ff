// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_form.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTouchEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/platform.h"
#include "play/language.h"
#include "settings/preferences_file.h"
#include "ui/accessibility.h"
#include "ui/commands.h"
#include "ui/error_text.h"
#include "ui/file_notices.h"
#include "ui/keyboard.h"
#include "ui/plate_words.h"
#include "ui/result_codes.h"
#include "ui/splash_keys.h"
#include "ui/touch_play.h"
#include "ui/window_zoom.h"

namespace quorvale {

namespace {
SessionServices SessionServicesOf(const FormServices& services) {
  return {.savedGamePath = services.savedGamePath,
          .listeners = services.listeners,
          .notices = services.notices,
          .parCache = services.parCache,
          .today = services.today,
          .parSearch = services.parSearch,
          .hintSearch = services.hintSearch};
}

// Device pixels per game pixel for a window at `zoom` (percent): its
// device-pixel ratio times the zoom, rounded up, so a fractional ratio never
// leaves a game pixel short of a whole block.
int ScaleOf(const QWindow* window, int zoom) {
  if (window == nullptr) return std::max(1, (zoom + 99) / 100);
  // The ratio may come back a hair above a whole number.
  const double ratio = window->devicePixelRatio() * zoom / 100.0 - 1e-6;
  constexpr int kLargestScale = 8;  // a sane bound on surface memory
  return std::clamp(static_cast<int>(std::ceil(ratio)), 1, kLargestScale);
}

// Far beyond any screen, and far enough from the int range that the
// handlers' small offsets cannot overflow.
constexpr double kFarthestPixel = 1e9;

int PixelCoordinate(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::floor(v), -kFarthestPixel, kFarthestPixel));
}
}  // namespace

QPoint PixelOf(QPointF position) {
  return {PixelCoordinate(position.x()), PixelCoordinate(position.y())};
}

TGameForm::TGameForm(Game& game, Settings& settings, FormServices services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      game(game),
      settings(settings),
      session_(std::make_unique<Session>(game, settings, SessionServicesOf(services))),
      draw_(game, session_->View()),
      services_(std::move(services)),
      keys_(std::make_unique<KeyboardPlay>(*this)),
      commands_(std::make_unique<Commands>(*this, *keys_)) {
  // What changes on its own reaches the screen at once.
  session_->lineChanged = [this] { ShowBoardLine(); };
  session_->pictureHeld = [this] { return draw_.Frozen; };
  session_->hintShown = [this](bool bonusChanged) { keys_->ShowHint(bonusChanged); };
  session_->rulesAdopted = [this] { SaveSettingsNow(); };
  // The title's offer names the player's key for Continue.
  session_->offerText = [this] { return OfferText(); };
  session_->offerGivenUp = [this](const GameOutcome& outcome) { GameEnded(outcome); };
  codes_ = std::make_unique<ResultCodes>(*this);
  // The splash names today's board's key as the player has it.
  QAction& todaysBoard = commands_->Action(Command::TodaysBoard);
  const auto dailyLine = [this, &todaysBoard] { draw_.SplashDaily = TodaysBoardLine(todaysBoard); };
  connect(&todaysBoard, &QAction::changed, this, dailyLine);
  dailyLine();
  // So do its call to play and the offer of an unfinished game.
  const auto keyLines = [this] {
    draw_.SplashCall = SplashCallLine(commands_->Action(Command::NewGame));
    session_->OfferWordingChanged();
  };
  for (const Command command : {Command::NewGame, Command::Continue})
    connect(&commands_->Action(command), &QAction::changed, this, keyLines);
  keyLines();
  // The window has no title bar; the task bar shows the application's title.
  setWindowTitle(QStringLiteral("Quorvale"));
  setFixedSize(kWindowSize, kWindowSize);
  setMouseTracking(true);  // pointer moves without a button pressed reach TrackPointer
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Per-pixel alpha for the corners: a compositing desktop shows a window's
  // alpha but may ignore its X11 shape, and Wayland has no shape at all.
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::StrongFocus);  // the keys play too
  // Fingers come as touches, not as clicks Qt would make of them (touch_play.h).
  setAttribute(Qt::WA_AcceptTouchEvents);
  touch_ = std::make_unique<TouchPlay>(*this);
  zoomFollower_ = new ZoomFollower(*this, [this] { return zoomPercent_ / 100.0; });
  FormCreate();
  Timer1.setInterval(kTimerMs);
  connect(&Timer1, &QTimer::timeout, this, &TGameForm::Timer1Timer);
  Timer1.start();
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { AppActivation(state == Qt::ApplicationActive); });
}

TGameForm::~TGameForm() {
  Timer1.stop();
  FormDestroy();
}

void TGameForm::LoadImage(Surface& target, const QImage& picture, const QString& file, int w, int h,
                          const char* message) {
  if (PlaceSurface(target, picture, w, h, draw_.WindowDC.scale)) return;
  // A message that names its file is told once, though the file is read twice.
  if (FailuresNameTheirFiles()) {
    if (toldPictures_.contains(file)) return;
    toldPictures_ << file;
  }
  services_.platform.ShowMessage(PictureFailureText(tr(message), QDir::current().filePath(file)),
                                 tr("Ошибка"), Platform::Icon::None, nullptr);
}

void TGameForm::FormCreate() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kFormColor);
  setPalette(pal);

  if (services_.loadSettings) services_.loadSettings(settings);
  // Where the desktop places windows itself (Wayland), a move would be
  // ignored; the place read from config.cfg is kept for the next run.
  QPoint place(settings.WindowLeft, settings.WindowTop);
  // The size the player chose, where the screen the window opens on has room
  // for it; taken before the window exists, so it is made at that size.
  zoomPercent_ = FittingZoom(services_.zoomPercent, kWindowSize, AreaOfScreenAt(place).size());
  const int side = kWindowSize * zoomPercent_ / 100;
  setFixedSize(side, side);
  if (services_.platform.PlacesWindows()) {
    const QRect dragZone = QRegion(0, 0, side, side, QRegion::Ellipse)
                               .intersected(ToWindow(QRect(0, 0, kWindowSize, kDragZoneHeight)))
                               .boundingRect();
    place = PlaceOnScreens(place, QSize(side, side), dragZone, AvailableScreenAreas(),
                           QPoint(kDefaultWindowLeft, kDefaultWindowTop));
    // Larger than the game's own size, the whole window stays on the screen.
    if (zoomPercent_ != 100) place = WholeOnScreen(place, side);
    move(place);
  }

  // The window's own picture, held for the window's whole life.
  // Sharp on a high-density screen: every surface holds the device pixels of
  // the screen the window opens on.
  winId();
  QWindow* handle = windowHandle();
  if (handle != nullptr) {
    handle->installEventFilter(this);
    connect(handle, &QWindow::screenChanged, this, [this] {
      if (ScaleToScreen()) RepaintNow();
    });
  }
  draw_.WindowDC = MakeSurface(kWindowSize, kWindowSize, kFormColor, ScaleOf(handle, zoomPercent_));

  // Only the circle belongs to the window: the corners neither show nor take
  // the mouse. Qt carries the mask over to the screen's device pixels.
  setMask(QRegion(0, 0, side, side, QRegion::Ellipse));

  const QString boxes = QStringLiteral("images/boxes.bmp"),
                skin = QStringLiteral("images/skin.bmp"),
                splash = SplashPictureName(PlayerLanguage(), QDir::current());
  // Each file is decoded once, however many surfaces it fills.
  const QImage boxesPicture = ReadPicture(boxes), skinPicture = SkinPicture(skin);
  // The tooltip's save area takes its size from the font, measured at the
  // first paint (MeasureFont); until then it holds one box.
  LoadImage(draw_.TipSaveDC, boxesPicture, boxes, kCell, kCell,
            QT_TR_NOOP("Не могу загрузить boxes"));
  draw_.TipPen = kTipColor;
  draw_.TipBrush = kTipColor;
  LoadImage(draw_.SplashDC, ReadPicture(splash), splash, kSplashWidth, kSplashHeight,
            QT_TR_NOOP("Не могу загрузить сплеш"));
  LoadImage(draw_.BackBufferDC, skinPicture, skin, kWindowSize, kWindowSize,
            QT_TR_NOOP("Не могу загрузить скин"));
  LoadImage(draw_.SkinDC, skinPicture, skin, kWindowSize, kWindowSize,
            QT_TR_NOOP("Не могу загрузить скин"));
  LoadImage(draw_.BoxesDC, boxesPicture, boxes, kBoxesWidth, kBoxesHeight,
            QT_TR_NOOP("Не могу загрузить boxes"));

  for (int i = 0; i < kButtonCount; ++i)
    draw_.Buttons[i] = std::make_unique<TButton>(
        this, &draw_.WindowDC, kButtonPlaces[i].left, kButtonTop, kButtonWidth, kButtonHeight,
        QString::fromUtf8(kButtonPlaces[i].file), services_.platform);

  services_.dialogs.Create(*this, place.x(), place.y());

  game.AttachView(*this);
  session_->Start();

  helpAvailable_ = services_.platform.HelpAvailable();
  if (helpAvailable_) {
    services_.sound.InitSound();
    // On, unless the player keeps the sound settings and left it off.
    if (settings.MusicOn) services_.sound.StartBackgroundSound();
  }
}

void TGameForm::FormDestroy() {
  // A code played again is never kept as an unfinished game.
  codes_->SkipToEnd();
  session_->Close();
  services_.sound.ShutdownSound();
  helpAvailable_ = false;
  draw_.SkinDC.Release();
  draw_.BoxesDC.Release();
  draw_.TipSaveDC.Release();
  draw_.SplashDC.Release();
  draw_.BackBufferDC.Release();
  for (auto& button : draw_.Buttons) button.reset();
  draw_.WindowDC.Release();
  services_.dialogs.Free();
  // The window's place now, not the one read at start: a dragged window
  // opens where it was left. Where the desktop places windows itself, the
  // place read at start is written back: the game never had another.
  if (services_.saveSettings) {
    const QPoint place = Place();
    services_.saveSettings(settings, place.x(), place.y());
  }
}

// ---- drawing onto the screen -------------------------------------------------

void TGameForm::Present() {
  const QRect damage = draw_.WindowDC.TakeDamage();
  if (!damage.isEmpty()) update(ToWindow(damage));
  commands_->Refresh();
  AnnounceChanges(*this);
}

void TGameForm::paintEvent(QPaintEvent* event) {
  if (draw_.WindowDC.isNull()) return;
  QPainter painter(this);
  // The picture already holds the screen's device pixels: shown one to one.
  // Should the ratio be fractional, the nearest pixel is taken, never a blend.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect r = event->rect();
  const int s = draw_.WindowDC.scale;
  // Outside the circle the window is see-through, painted anew every time;
  // inside it, the picture. The same region as the mask, so no pixel the X11
  // shape keeps is ever left transparent.
  const QRegion circle = mask().isEmpty() ? QRegion(rect()) : mask();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setClipRegion(QRegion(r).subtracted(circle));
  painter.fillRect(r, Qt::transparent);
  painter.setClipRegion(QRegion(r).intersected(circle));
  // Picture pixels per window pixel: the screen's pixels at the window's
  // zoom. Source and target both follow the painted part, so the picture's
  // pixel each screen pixel takes never depends on which part is painted.
  const double k = s * 100.0 / zoomPercent_;
  painter.drawImage(QRectF(r), draw_.WindowDC.image,
                    QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
}

QRect TGameForm::ToWindow(const QRect& area) const {
  if (zoomPercent_ == 100) return area;
  const double z = zoomPercent_ / 100.0;
  const int left = static_cast<int>(std::floor(area.x() * z));
  const int top = static_cast<int>(std::floor(area.y() * z));
  return QRect(QPoint(left, top),
               QPoint(static_cast<int>(std::ceil((area.x() + area.width()) * z)) - 1,
                      static_cast<int>(std::ceil((area.y() + area.height()) * z)) - 1));
}

QPoint TGameForm::ToGame(QPointF position) const {
  return PixelOf(zoomPercent_ == 100 ? position : position * (100.0 / zoomPercent_));
}

QRect TGameForm::AreaOfScreenAt(QPoint place) const {
  const QScreen* display = QGuiApplication::screenAt(place);
  if (display == nullptr) display = screen();
  return display != nullptr ? display->availableGeometry() : QRect();
}

QPoint TGameForm::WholeOnScreen(QPoint place, int side) const {
  const QRect area = AreaOfScreenAt(place);
  if (!area.isValid()) return place;
  return {std::max(area.left(), std::min(place.x(), area.right() + 1 - side)),
          std::max(area.top(), std::min(place.y(), area.bottom() + 1 - side))};
}

void TGameForm::SetZoom(int percent) {
  const QPoint at = frameGeometry().topLeft();
  percent = FittingZoom(percent, kWindowSize, AreaOfScreenAt(at).size());
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  const int side = kWindowSize * percent / 100;
  setFixedSize(side, side);
  setMask(QRegion(0, 0, side, side, QRegion::Ellipse));
  // Where the game places its window, the whole of it stays on its screen:
  // a larger window may reach past the screen's right or bottom edge.
  if (services_.platform.PlacesWindows()) {
    const QPoint place = WholeOnScreen(at, side);
    if (place != at) move(place);
  }
  ScaleToScreen();
  zoomFollower_->ZoomAll();
  RepaintNow();
}

bool TGameForm::ScaleToScreen() {
  const int scale = ScaleOf(windowHandle(), zoomPercent_);
  if (draw_.WindowDC.isNull() || scale == draw_.WindowDC.scale) return false;
  draw_.Rescale(scale);
  return true;
}

void TGameForm::RepaintNow() {
  FormPaint();
  draw_.WindowDC.TakeDamage();
  update();
}

void TGameForm::ThawAfterDialog() {
  draw_.ThawScreen();
  // A dialog may have changed the game (Options deals anew) without drawing
  // it; only a whole repaint brings every field up to date.
  RepaintNow();
  TakeKeyboardFocus();
}

void TGameForm::NotePointer(QPointF local, QPointF global) {
  const QPoint p = PixelOf(local);
  pointerOver_ = rect().contains(p) && (mask().isEmpty() || mask().contains(p));
  // While we move the window ourselves, events still on their way carry the
  // place it had before the last move.
  if (!dragging_) {
    pointerPlace_ = (global - local).toPoint();
    qtPlaceThen_ = frameGeometry().topLeft();
    pointerPlaceKnown_ = true;
  }
}

void TGameForm::SaveSettingsNow() {
  if (services_.saveSettings) services_.saveSettings(settings, Place().x(), Place().y());
}

QPoint TGameForm::Place() const {
  if (!services_.platform.PlacesWindows()) return {settings.WindowLeft, settings.WindowTop};
  // Qt's idea of the place, unless the desktop moved the window without
  // telling Qt since the last pointer event. The pointer gives the client
  // area's corner; config.cfg, like move(), holds the frame's.
  const QPoint qtPlace = frameGeometry().topLeft();
  if (!pointerPlaceKnown_ || qtPlace != qtPlaceThen_) return qtPlace;
  return pointerPlace_ - (geometry().topLeft() - qtPlace);
}

bool TGameForm::eventFilter(QObject* watched, QEvent* event) {
  // The window was uncovered or restored, or came to a screen of another
  // density: redraw the whole picture before Qt shows it.
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
    ScaleToScreen();
    RepaintNow();
  }
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      if (watched == windowHandle()) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        exactPointer_ = {true, mouse->type(), mouse->timestamp(), mouse->position()};
      }
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

// ---- GameView ------------------------------------------------------------------

void TGameForm::PlayEffect(int effect) { services_.sound.PlayEffect(effect); }

void TGameForm::Pause(int ms) {
  // No events are handled during a move, so each step must reach the screen now.
  const QRect damage = draw_.WindowDC.TakeDamage();
  if (!damage.isEmpty() && isVisible()) repaint(ToWindow(damage));
  services_.platform.Sleep(services_.motionPause ? services_.motionPause(ms) : ms);
}

void TGameForm::CheckNewRecord(int32_t score) {
  if (session_->ReplayGame()) return;  // a code played again is nobody's record
  FreezeScreen();
  services_.dialogs.CheckNewRecord(score);
  TakeKeyboardFocus();
  ThawScreen();
}

void TGameForm::ShowMessage(const std::string& text, const std::string& caption) {
  // Once the window is up, every box stands over it: a box of its own floats
  // wherever the desktop likes (on Wayland, anywhere at all). Before that
  // (a board file that cannot be read at start) there is nothing to stand over.
  const bool owned = isVisible();
  services_.platform.ShowMessage(QCoreApplication::translate("Game", text.c_str()),
                                 QCoreApplication::translate("Game", caption.c_str()),
                                 Platform::Icon::None, owned ? this : nullptr);
}

void TGameForm::ExitProgram(int code) { std::exit(code); }

void TGameForm::PositionChanged(bool newDeal) { session_->PositionChanged(newDeal); }

QString TGameForm::OfferText() const {
  const std::optional<GameSnapshot>& offered = session_->Keeper().OfferedGame();
  return offered ? ContinueLine(offered->Score(), commands_->Action(Command::Continue)) : QString();
}

void TGameForm::GameEnded(const GameOutcome& outcome) {
  if (outcome.kind == GameOutcome::Kind::Finished) idleTicks_ = 0;
  session_->GameEnded(outcome);
}

// ---- handlers --------------------------------------------------------------------

void TGameForm::SelectAt(int32_t x, int32_t y) { ShowLit(session_->PointAt(CellAt(x, y)), x, y); }

void TGameForm::ShowBoardLine() {
  draw_.DrawBoardLine();
  Present();
}

void TGameForm::RedrawBoard() {
  const bool tip = draw_.TipShown;
  draw_.HideBonusTip();
  draw_.DrawBoard();
  if (tip) draw_.ShowBonusTip(draw_.TipX, draw_.TipY);
  Present();
}

void TGameForm::ShowLit(bool bonusChanged, int32_t x, int32_t y) {
  // The one place the tooltip goes up after an act; the old one comes down
  // first wherever it still stands.
  draw_.HideBonusTip();
  if (bonusChanged) draw_.DrawBonus();
  draw_.DrawBoard();
  draw_.ShowBonusTip(x - kTipOffsetX, y - kTipOffsetY);
}

void TGameForm::TrackPointer(int32_t x, int32_t y) {
  // The pointer is not what the player plays with now.
  if (keys_->HoldsSelection() || touch_->HoldsSelection()) return;
  // The buttons lie below wherever the tooltip can be: it comes down in SelectAt.
  for (auto& button : draw_.Buttons) button->MouseMove(x, y);
  SelectAt(x, y);
}

void TGameForm::FormMouseDown(Qt::MouseButtons buttons) {
  if (!(buttons & Qt::LeftButton)) return;
  for (auto& button : draw_.Buttons) button->MouseDown();
}

void TGameForm::FormMouseUp(int32_t x, int32_t y) {
  auto& b = draw_.Buttons;
  // The tooltip comes down; whatever a dialog below lets run, it stays down
  // until the last step.
  const Act release = BeginAct();

  // The buttons only trigger their commands; the program ends once this
  // release is handled.
  Commands& command = *commands_;
  if (b[kCloseButton]->Clicked()) command.Run(Command::Close);
  b[kCloseButton]->MouseUp();

  if (b[kNewGameButton]->Clicked() && !command.Run(Command::NewGame)) {
    // The game goes on; no button keeps a pressed look.
    b[kNewGameButton]->MouseUp();
    b[kNewGameButton]->MouseMove(0, 0);
    b[kOptionsButton]->MouseUp();
    b[kRecordsButton]->MouseUp();
    b[kUndoButton]->MouseUp();
    b[kHelpButton]->MouseUp();
    return;
  }
  b[kNewGameButton]->MouseUp();

  if (b[kOptionsButton]->Clicked()) command.Run(Command::Options);
  b[kOptionsButton]->MouseUp();

  if (b[kRecordsButton]->Clicked()) command.Run(Command::Records);
  b[kRecordsButton]->MouseUp();

  if (b[kUndoButton]->Clicked()) command.Run(Command::Undo);
  b[kUndoButton]->MouseUp();

  if (b[kHelpButton]->Clicked() && !command.Run(Command::Help)) {
    // No help to open: the click ends here.
    b[kHelpButton]->MouseUp();
    return;
  }
  b[kHelpButton]->MouseUp();

  const bool onSplash = View().SplashShown && x >= kSplashLeft && x < kSplashLeft + kSplashWidth &&
                        y >= kSplashTop && y < kSplashTop + kSplashHeight;
  if (onSplash && command.Run(Command::Continue)) {
    // The click was the continue command's; it takes no group.
  } else {
    session_->TakeLit();
  }
  SelectAt(x, y);
  session_->Save();
}

void TGameForm::MeasureFont() {
  if (fontMeasured_) return;
  fontMeasured_ = true;
  draw_.SetFont(QApplication::font());
  draw_.TipSaveDC =
      MakeSurface(draw_.TipSaveWidth(), draw_.TipSaveHeight(), kFormColor, draw_.WindowDC.scale);
}

void TGameForm::FormPaint() {
  // The font database is read here rather than before the window is shown:
  // nothing before the first paint draws text.
  MeasureFont();
  draw_.HideBonusTip();
  if (musicRestartPending_ && settings.MusicOn) {
    musicRestartPending_ = false;
    services_.sound.StartBackgroundSound();
  }
  draw_.RepaintAll();
  // Inside a release the tooltip's save area would take pixels the release
  // is about to draw over (a new board's score); the release shows it last.
  if (!InAct()) draw_.ShowBonusTip(draw_.TipX, draw_.TipY);
}

void TGameForm::Timer1Timer() {
  if (services_.notices) TellFileNotices(*services_.notices, services_.platform, this);
  // A replay lights each group it is about to take, wherever the pointer is.
  if (!pointerOver_ && !session_->Replaying()) TrackPointer(0, 0);
  // Idle ticks count only after a game and never while a dialog holds the picture.
  if (!game.GameOver() || draw_.Frozen) {
    Present();
    return;
  }
  idleTicks_ += 1;
  if (idleTicks_ <= kIdleTicksForSplash) {
    Present();
    return;
  }
  idleTicks_ -= 1;
  if (!View().SplashShown) {
    const Act title = BeginAct();  // the tooltip goes with the game
    session_->ShowTitle();
    draw_.ShowSplash();
  }
  Present();
}

bool TGameForm::DragZoneTest(int32_t screenY) {
  const int32_t d = screenY - frameGeometry().top();
  if (d < kDragZoneHeight) {
    draw_.Buttons[kCloseButton]->MouseMove(0, 0);
    return true;
  }
  return false;
}

void TGameForm::AppActivation(bool active) {
  if (settings.MusicOn) {
    if (active)
      services_.sound.StartBackgroundSound();
    else
      services_.sound.StopBackgroundSound();
  }
  if (!active && settings.BossKey) {
    musicRestartPending_ = true;
    showMinimized();
  }
}

// ---- Qt events -----------------------------------------------------------------------

QPoint TGameForm::PointerPixel(const QMouseEvent& event) {
  const ExactPointer exact = std::exchange(exactPointer_, ExactPointer{});
  // Only the rounded copy of that same event may take its position.
  if (exact.valid && exact.type == event.type() && exact.timestamp == event.timestamp() &&
      exact.position.toPoint() == event.position().toPoint())
    return ToGame(exact.position);
  return ToGame(event.position());
}

int32_t TGameForm::ScreenRow(QPoint p) const {
  // From the window's own row, not the global position, which Qt rounds as
  // well. Widened: a window placed at the far end of the int range by its
  // config.cfg must not overflow.
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{frameGeometry().top()} + p.y(), INT32_MIN, INT32_MAX));
}

void TGameForm::mousePressEvent(QMouseEvent* event) {
  NotePointer(event->position(), event->globalPosition());
  const QPoint p = PointerPixel(*event);
  if (!clientPress_ && DragZoneTest(ScreenRow(p))) {
    if (event->button() == Qt::LeftButton) {
      // The window manager moves the window where one runs; without one, we do.
      QWindow* handle = windowHandle();
      if (handle == nullptr || !handle->startSystemMove()) {
        dragging_ = true;
        dragOffset_ = PixelOf(event->globalPosition()) - frameGeometry().topLeft();
      }
    }
    Present();
    return;
  }
  keys_->PointerPressed(p);
  if (touch_->HoldsSelection()) {
    // A click is the pointer's: what a finger lit gives way to what lies under it.
    touch_->Release();
    TrackPointer(p.x(), p.y());
  }
  clientPress_ = true;
  FormMouseDown(event->buttons());
  Present();
}

void TGameForm::mouseMoveEvent(QMouseEvent* event) {
  NotePointer(event->position(), event->globalPosition());
  const QPoint p = PointerPixel(*event);
  if (dragging_) {
    move(PixelOf(event->globalPosition()) - dragOffset_);
    return;
  }
  // A press held from the client area keeps the pointer: its moves are tracked everywhere.
  if (!clientPress_ && DragZoneTest(ScreenRow(p))) {
    Present();
    return;
  }
  keys_->PointerMoved(p);
  touch_->PointerMoved(p);
  TrackPointer(p.x(), p.y());
  Present();
}

bool TGameForm::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return touch_->Touch(*static_cast<QTouchEvent*>(event));
    default: return QWidget::event(event);
  }
}

void TGameForm::mouseReleaseEvent(QMouseEvent* event) {
  NotePointer(event->position(), event->globalPosition());
  const QPoint p = PointerPixel(*event);
  const bool lastButton = event->buttons() == Qt::NoButton;
  if (dragging_) {
    if (lastButton) dragging_ = false;
    return;
  }
  if (!clientPress_ && DragZoneTest(ScreenRow(p))) {
    Present();
    return;
  }
  if (lastButton) clientPress_ = false;
  FormMouseUp(p.x(), p.y());
  Present();
}

void TGameForm::enterEvent(QEnterEvent* event) {
  NotePointer(event->position(), event->globalPosition());
  QWidget::enterEvent(event);
}

void TGameForm::leaveEvent(QEvent* event) {
  pointerOver_ = false;
  QWidget::leaveEvent(event);
}

}  // namespace quorvale
