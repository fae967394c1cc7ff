// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the application, the one game state, the sound, and the
// main window GameForm, alive until the message loop ends.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#ifdef QUORVALE_TEST_TODAY_VARIABLE
#include <fcntl.h>
#include <unistd.h>
#endif

#include "game/daily.h"
#include "game/game.h"
#include "game/par.h"
#include "game/random.h"
#include "platform/platform.h"
#include "play/daily_counter.h"
#include "play/folder_lock.h"
#include "play/game_listener.h"
#include "play/language.h"
#include "play/launcher_failure.h"
#include "records/daily_file.h"
#include "records/exact_names.h"
#include "records/par_cache.h"
#include "settings/buttons_file.h"
#include "settings/preferences_file.h"
#include "settings/save_notices.h"
#include "settings/saved_game_file.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "sound/fp_environment.h"
#include "sound/mymusic.h"
#include "sound/sdl_sound_library.h"
#include "ui/accessibility.h"
#include "ui/error_text.h"
#include "ui/file_notices.h"
#include "ui/game_dialogs.h"
#include "ui/game_form.h"
#include "ui/gamepad.h"
#include "ui/key_map.h"
#include "ui/keys_windows.h"
#include "ui/pad_map.h"
#include "ui/pad_play.h"
#include "ui/player_keys.h"

namespace {

// The sound module behind the window. Opening the mixer and decoding the
// thirteen samples is the dearest part of the start, so it waits until the
// window has first been shown (Begin); a sound asked for before that opens
// everything first, so no effect is ever lost.
class ModuleSound : public quorvale::SoundControl {
 public:
  explicit ModuleSound(quorvale::SoundModule& module) : module_(module) {}
  void InitSound() override { wanted_ = true; }
  void PlayEffect(int effect) override {
    Begin();
    module_.PlayEffect(effect);
  }
  void StartBackgroundSound() override {
    if (!ready_ && wanted_) {
      music_ = true;  // starts with the module
      return;
    }
    module_.StartBackgroundSound();
  }
  void StopBackgroundSound() override {
    music_ = false;
    if (ready_) module_.StopBackgroundSound();
  }
  void ShutdownSound() override {
    wanted_ = music_ = false;
    module_.ShutdownSound();
  }
  void SetVolumes(int effectsPercent, int backgroundPercent) override {
    module_.SetVolumes(effectsPercent, backgroundPercent);
  }
  // Opens the sound, when it was asked for, and starts the music it waited with.
  void Begin() {
    if (ready_ || !wanted_) return;
    ready_ = true;
    module_.InitSound();
    if (music_) module_.StartBackgroundSound();
    music_ = false;
  }

 private:
  quorvale::SoundModule& module_;
  bool wanted_ = false, ready_ = false, music_ = false;
};

// What the main window's first picture does not need waits until that
// picture is on the screen: `later` runs once the window has first been
// exposed and painted. The window's icon waits too (looking it up reads the
// desktop's whole icon theme), but any other window shown before then (a
// message at the start) gets it before it maps.
class AfterFirstShow : public QObject {
 public:
  explicit AfterFirstShow(std::function<void()> setIcon) : setIcon_(std::move(setIcon)) {
    qApp->installEventFilter(this);
  }
  // `window` is about to be shown; `later` runs after its first expose.
  void Watch(const QWidget& window, std::function<void()> later) {
    main_ = &window;
    later_ = std::move(later);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched != main_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      SetIcon();
    } else if (event->type() == QEvent::Expose && main_ != nullptr &&
               watched == main_->windowHandle() && main_->windowHandle()->isExposed()) {
      qApp->removeEventFilter(this);
      // After the expose has been painted and shown.
      QTimer::singleShot(0, this, [this] {
        SetIcon();
        if (later_) later_();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void SetIcon() {
    if (iconSet_) return;
    iconSet_ = true;
    setIcon_();
  }
  std::function<void()> setIcon_;
  const QWidget* main_ = nullptr;
  std::function<void()> later_;
  bool iconSet_ = false;
};

// The game's own icon, built into the program. Looking a name up in the
// desktop's icon theme parses the theme's whole index (thousands of folders)
// on every start; the task bar and the menu find the themed icon through the
// desktop entry, which names it, and this one only fills the window's own
// icon property.
QIcon GameIcon() { return QIcon(QStringLiteral(":/icon/quorvale-64.png")); }

// Today's date. A build with the test suites (BUILD_TESTING) takes it from
// QUORVALE_TEST_TODAY ("2026-12-15") when that is set and a valid date, so
// the end-to-end tests can fix the day; a player's build has no such door
// and always reads the clock.
quorvale::DateClock TodayClock() {
#ifdef QUORVALE_TEST_TODAY_VARIABLE
  const QByteArray fixed = qgetenv("QUORVALE_TEST_TODAY");
  if (const auto date = quorvale::ParseDate(fixed.toStdString())) return [d = *date] { return d; };
#endif
  return quorvale::TodayLocal;
}

#ifdef QUORVALE_TEST_TODAY_VARIABLE
// A build with the test suites plays from a controller of SDL's own when
// QUORVALE_TEST_PAD names a pipe: each line written to it is an input of
// pad_map.h's texts, tapped ("a", "lt+start", "dpad_down"), or "stick X Y"
// for the left stick; "play " before an input taps it only while a game
// runs, so a script may send sweeps over the board past the game's end. One
// line is tapped and handed to the game at a time, in order.
class PipedPad : public QObject {
 public:
  PipedPad(const QByteArray& path, quorvale::Gamepad& pads, const quorvale::Game& game)
      : pads_(pads), game_(game) {
    // Opened for writing too, so the pipe never reads as ended between writers.
    fd_ = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    pads_.Poll();  // the pads open the controller before its first tap
  }
  ~PipedPad() override {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  void Read() {
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd_, chunk, sizeof chunk)) > 0) pending_.append(chunk, n);
    Schedule();
  }
  void Schedule() {
    if (scheduled_ || !pending_.contains('\n')) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &PipedPad::Next, Qt::QueuedConnection);
  }
  // One line: tapped, and seen by the pads, whose hand-over comes before the next line.
  void Next() {
    scheduled_ = false;
    const qsizetype end = pending_.indexOf('\n');
    if (end < 0) return;
    QByteArray line = pending_.left(end).trimmed();
    pending_.remove(0, end + 1);
    const bool whilePlaying = line.startsWith("play ");
    if (whilePlaying) line.remove(0, 5);
    const QList<QByteArray> words = line.split(' ');
    if (whilePlaying && game_.GameOver()) {
      // the game is over: the rest of the sweep is not meant for what comes next
    } else if (words.size() == 3 && words[0] == "stick") {
      pad_.SetStick(words[1].toInt(), words[2].toInt());
    } else if (const auto input = quorvale::PadInputFromText(line.toStdString())) {
      if (input->withLeftTrigger) pad_.Set(quorvale::PadButton::LeftTrigger, true);
      pad_.Tap(input->button);
      if (input->withLeftTrigger) pad_.Set(quorvale::PadButton::LeftTrigger, false);
    }
    pads_.Poll();
    Schedule();
  }
  quorvale::Gamepad& pads_;
  const quorvale::Game& game_;
  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  QByteArray pending_;
  bool scheduled_ = false;
  quorvale::VirtualPad pad_;
};
#endif

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvale;
  // Floating-point faults stay masked for the whole run, the mixer's included.
  FloatingPointEnvironment fpEnvironment;

  // Whole device pixels per game pixel: at a ratio of 1.5 the pixel art
  // would otherwise get uneven rows (some one, some two device pixels high).
  // Rounding to the nearest (2 at 1.5) keeps the game at least as large as
  // the desktop asks, so its small numbers stay readable.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  // One game per player folder, taken before anything there is read. Before
  // the title below, too: the lock names this program by its file name, the
  // name by which the next start tells whether the lock's maker still runs.
  FolderLock folderLock(QDir::currentPath());
  // The application title. Not the display name: Qt would append that to
  // every caption ("!!!", "Ошибка", "New game" ...), which must read as given.
  QApplication::setApplicationName(QStringLiteral("Quorvale"));
  // Ties the window to its menu entry (<app id>.desktop), whose name and icon
  // the task bar then shows; Wayland desktops match them by this alone.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUORVALE_APP_ID));
  InstallTranslations(app, PlayerLanguage());
  AfterFirstShow afterFirstShow([] { QApplication::setWindowIcon(GameIcon()); });
  // The launcher could not prepare the player's folder: say why, and end.
  if (const LauncherFailure failure = LauncherFailureOfThisStart(); !failure.text.isEmpty()) {
    QtPlatform().ShowMessage(failure.text, failure.caption, Platform::Icon::Error, nullptr);
    return 1;
  }
  // A screen reader finds the buttons, the board and the score in the window.
  InstallAccessibility();

  // Something that is no lock file stands at the lock's place: it is left
  // as it is, and so is every other file.
  if (folderLock.state() == FolderLock::State::InTheWay) {
    QtPlatform().ShowMessage(LockInTheWayText(folderLock.inTheWay()), QStringLiteral("Quorvale"),
                             Platform::Icon::Error, nullptr);
    return 1;
  }
  // A copy on another computer sharing the folder cannot be seen from here.
  if (folderLock.state() == FolderLock::State::OtherHost) {
    if (!QtPlatform().AskYesNoDefaultNo(LockOtherHostQuestion(folderLock.otherHost()),
                                        QStringLiteral("Quorvale"), nullptr))
      return 0;
    folderLock.TakeOver();
  }
  if (folderLock.state() == FolderLock::State::HeldElsewhere) {
    // The running copy keeps its game; this one touches none of the files.
    QtPlatform().ShowMessage(QCoreApplication::translate("Main", "Quorvale is already running."),
                             QStringLiteral("Quorvale"), Platform::Icon::None, nullptr);
    return 0;
  }
  SaveNotices notices;

  Settings settings;
  Random random;
  NullView noView;
  Game game(settings, random, noView);
  QtPlatform platform;

  SdlSoundLibrary soundLibrary;
  // The callback runs only from the module's own calls, once it is built.
  SoundModule soundModule(
      soundLibrary, [&platform, &soundModule](const std::string& text, const std::string& caption,
                                              bool errorIcon) {
        platform.ShowMessage(
            SoundMessageText(text, soundModule.FailedFile, {kInitFailure, kLoadFailure}),
            QCoreApplication::translate("Sound", caption.c_str()),
            errorIcon ? Platform::Icon::Error : Platform::Icon::None, nullptr);
      });
  ModuleSound sound(soundModule);
  // Every game that ends is counted in statistics.dat in the working folder.
  StatisticsStore statistics;
  statistics.Load();
  notices.SetAside(statistics.Path(), statistics.SetAsideAs());
  notices.NotRead(statistics.Path(), statistics.UnreadError());
  StatisticsCounter countGames(statistics, game, &notices);
  // The runs of today's boards (daily.dat) and the pars found (par.dat).
  const DateClock today = TodayClock();
  DailyStore daily;
  daily.Load();
  notices.SetAside(daily.Path(), daily.SetAsideAs());
  notices.NotRead(daily.Path(), daily.UnreadError());
  DailyCounter countDays(daily, game, today, &notices);
  ParCache pars(ParSearch::kRevision);
  pars.Load();
  notices.SetAside(pars.Path(), pars.SetAsideAs());
  notices.NotRead(pars.Path(), pars.UnreadError());
  // names.dat is read by the records' dialogs; a damaged one is set aside and
  // told now, with the other files.
  {
    StoredLoadDetail names;
    LoadExactNames(kExactNamesFile, &names);
    notices.SetAside(kExactNamesFile, names.setAsideAs);
    notices.NotRead(kExactNamesFile, names.unread ? names.error : 0);
  }
  GameDialogs dialogs(settings, game, random, sound, statistics);
  dialogs.notices = &notices;
  dialogs.daily = &daily;
  dialogs.today = today;

  // The player's keys, animation speed and contrast, in a file of their own.
  PreferencesStore preferences;
  preferences.Load();
  notices.SetAside(preferences.Path(), preferences.SetAsideAs());
  notices.NotRead(preferences.Path(), preferences.UnreadError());
  KeyMap keyMap(CommandKeysOfTable(), preferences);
  keyMap.Load();
  // The player's gamepad buttons, in a file of their own.
  ButtonsStore buttons;
  StoredLoadDetail buttonsLoad;
  if (buttons.Load(&buttonsLoad) == StoredLoad::SetAside)
    notices.SetAside(buttons.Path(), buttonsLoad.setAsideAs);
  ButtonMap buttonMap(buttons);
  // SDL's controllers are opened only once the window is shown.
  Gamepad pads;
  // A first start looks at the desktop's wishes once, after config.cfg is
  // read: reduced motion turns both animations off, higher contrast the
  // tooltip's. The switches are the player's from then on.
  // config.cfg, then the desktop's wishes at a first start; a change they make
  // is kept at once. Returns the error of the last write, 0 when none failed.
  const auto loadSettings = [&preferences](Settings& s) {
    int error = LoadSettings(s).error;
    // The sound boxes as the player left them, when they asked to keep them.
    ApplyKeptSound(preferences.Values(), s);
    const bool vert = s.VertAnimation, horiz = s.HorizAnimation;
    LookAtTheDesktopOnFirstStart(preferences, s);
    if (s.VertAnimation != vert || s.HorizAnimation != horiz)
      error = SaveSettings(s, s.WindowLeft, s.WindowTop).error;
    return error;
  };

  int result = 0;
  {
    TGameForm GameForm(game, settings,
                       FormServices{platform,
                                    sound,
                                    dialogs,
                                    [&notices, &loadSettings](Settings& s) {
                                      notices.Saved(kSettingsFile, loadSettings(s));
                                    },
                                    [&notices](const Settings& s, int32_t left, int32_t top) {
                                      notices.Saved(kSettingsFile,
                                                    SaveSettings(s, left, top).error);
                                    },
                                    kSavedGameFile,
                                    {&countGames, &countDays},
                                    &notices,
                                    {},
                                    preferences.Values().ZoomPercent,
                                    &pars,
                                    today});
    WirePlayerPreferences(GameForm, keyMap, preferences, &buttonMap);
    PadPlay padPlay(GameForm, buttonMap, pads);
    std::unique_ptr<QObject> pipedPad;
    const auto afterShow = [&sound, &pads, &pipedPad, &game] {
      sound.Begin();
      pads.Start();
#ifdef QUORVALE_TEST_TODAY_VARIABLE
      if (const QByteArray pipe = qgetenv("QUORVALE_TEST_PAD"); !pipe.isEmpty() && pads.Started())
        pipedPad = std::make_unique<PipedPad>(pipe, pads, game);
#else
      (void)pipedPad;
      (void)game;
#endif
    };
    if (GameForm.windowHandle() != nullptr) {
      afterFirstShow.Watch(GameForm, afterShow);
      GameForm.show();
    } else {
      GameForm.show();
      QApplication::setWindowIcon(GameIcon());
      afterShow();
    }
    result = QApplication::exec();
  }  // FormDestroy runs here, before the sound and the game state go
  // What the close could not save (config.cfg with the window's place, the
  // unfinished game) is told now: the window is gone, and nothing is tried again.
  TellFileNotices(notices, platform, nullptr, NoticeTime::AtClose);
  game.AttachView(noView);
  return result;
}
