#pragma once
// The Options dialog (TOptions) and the small base the game's three dialogs
// share: a fixed-size, stay-on-top modal window with only a close box, laid
// out in pixels, that centres itself over the main window the first time it
// is shown and afterwards reopens wherever it was last closed.
#include <QDialog>
#include <QPoint>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace quorvale {

class Game;
struct Settings;

class TFixedDialog : public QDialog {
  Q_OBJECT
 public:
  // centreOver is the main window: only its geometry is read, it is not made
  // the Qt parent (a parent would drag the dialog along and own its lifetime).
  TFixedDialog(const QString& caption, int clientWidth, int clientHeight, QWidget* centreOver);

  void SetCentreOver(QWidget* centreOver) { centreOver_ = centreOver; }
  bool shownBefore() const { return shownBefore_; }

  // The first showing's place: centred over the main window's outer rectangle,
  // each coordinate raised to 0 when negative. Sizes are outer sizes.
  static QPoint CentredPlace(const QRect& mainOuter, const QSize& dialogOuter);

 protected:
  // Runs on every showing, before the dialog becomes visible.
  virtual void FormShow() {}

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* centreOver_ = nullptr;
  bool shownBefore_ = false;
  QPoint lastPlace_;
};

// Applies the player's choices to the settings. Everything but the background
// sound waits for "Ok"; a change of difficulty or of advanced mode deals a new
// board and starts a new game without asking.
class TOptions : public TFixedDialog {
  Q_OBJECT
 public:
  struct MusicHooks {
    std::function<void()> StartBackgroundSound;
    std::function<void()> StopBackgroundSound;
  };

  static constexpr int kClientWidth = 219;
  static constexpr int kClientHeight = 367;

  TOptions(Settings& settings, Game& game, MusicHooks music, QWidget* centreOver = nullptr);

  // Called once by the main window right after creating the dialog. The place
  // holds only until the first showing centres the dialog.
  void Prepare(std::function<void()> startGame, int32_t mainLeft, int32_t mainTop);

  // Handlers, named after their controls and events.
  void FormCreate();
  void difficultChange();
  void alignmentClick();
  void soundboxEnter();
  void musicboxClick();
  void BOkClick();
  void BCancelClick();

  // True once the difficulty list or the advanced-mode box changed since the
  // dialog was last shown; cleared at every showing and after a rules change.
  bool RulesChanged = false;
  std::function<void()> StartGameProc;

  QPushButton* BOk = nullptr;
  QPushButton* BCancel = nullptr;
  QGroupBox* diff = nullptr;
  QComboBox* difficult = nullptr;
  QCheckBox* alignment = nullptr;
  QGroupBox* snd = nullptr;
  QCheckBox* soundbox = nullptr;
  QCheckBox* musicbox = nullptr;
  QGroupBox* anm = nullptr;
  QCheckBox* AnimVertBox = nullptr;
  QCheckBox* AnimHorisBox = nullptr;
  QGroupBox* fchs = nullptr;
  QCheckBox* BossBox = nullptr;

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Settings* settings_;
  Game* game_;
  MusicHooks music_;
};

// Shared by the dialogs: the four difficulty words in list order (index 0..3).
inline constexpr const char* kDifficultyWords[4] = {"easy", "normal", "hard", "expert"};

}  // namespace quorvale
