// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the window tests: generated pictures whose every pixel
// tells where it came from, a board written as ten strings, and recorders
// standing in for the desktop, the sound and the dialogs.
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "ui/game_form.h"

namespace quorvale::test {

// Skin pixel (x, y): no two pixels of a 256 x 256 square alike, so a copy
// from the wrong place shows.
QRgb SkinPixel(int x, int y);
QImage MakeSkin();
// Sprite sheet: normal look of colour c (200, 10c, 0), selected look (0, 10c, 200).
QRgb SpriteNormal(int color);
QRgb SpriteSelected(int color);
QImage MakeBoxes();
inline constexpr QRgb kSplashPixel = 0xFFFAFA00;
QImage MakeSplash();
// Button i of Buttons: cell 0 (i*20, 1, 50), cell 1 (i*20, 1, 100), cell 2 (i*20, 1, 150).
QRgb ButtonFace(int button, int cell);
QImage MakeStrip(int button);

// A key press sent to `to`, as the keyboard gives it.
void PressKey(QWidget& to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool autoRepeat = false);
// A click at window point p: the pointer moves there, the button goes down and up.
void ClickAt(TGameForm& form, QPoint p, Qt::MouseButton button = Qt::LeftButton);

// The picture a surface of that scale holds for img: each pixel an s x s block.
QImage Enlarged(const QImage& img, int scale);
// How many scale x scale blocks of device pixels under `area` (game pixels)
// hold more than one colour: none for a picture that was merely enlarged.
int MixedBlocks(const QImage& device, QRect area, int scale);
// The bounding box, in device pixels, of the pixels of one colour.
QRect ColourBox(const QImage& img, QColor colour);

// Writes every picture the window loads under dir/images/.
void WriteImages(const QString& dir);

// Ten rows of fifteen characters ('0'..'5' a box of that colour, '.' empty).
PlayColors PositionOf(const std::array<const char*, 10>& rows);
// A running game on ten rows of fifteen characters ('0'..'5' a box of that
// colour, '.' empty) at `score`, as a continued game would stand; its
// history holds that position alone.
void SetBoard(Game& game, const std::array<const char*, 10>& rows, int32_t score = 0);
QPoint CellCentre(int column, int row);

// The window tests' hint search, answering at once: the first box, column by
// column from the left and each from the bottom, that has a neighbour of its
// colour; {0, 0} when none has. The window shows any search's answer alike,
// so its tests need not wait on the game's own search (tests/play checks that one).
CellPos QuickHint(const TBoard& board, bool advanced, uint32_t seed,
                  const std::atomic<bool>* cancel);

// Everything the window asked of the outside, in order.
using Log = std::vector<std::string>;

class RecordingPlatform : public Platform {
 public:
  explicit RecordingPlatform(Log& log) : log_(log) {}
  void ShowMessage(const QString& text, const QString& caption, Icon icon, QWidget* owner) override;
  bool AskYesNo(const QString& text, const QString& caption, QWidget* owner) override;
  // Logged as AskYesNo's question, marked " [No default]".
  bool AskYesNoDefaultNo(const QString& text, const QString& caption, QWidget* owner) override;
  bool HelpAvailable() override { return helpAvailable; }
  // Logs "Open <path>"; with openFails set, the desktop finds no program for it.
  void OpenLocalFile(const QString& path, QWidget* owner, std::function<void()> failed) override;
  bool PlacesWindows() override { return placesWindows; }
  void Sleep(int ms) override;

  bool helpAvailable = false;
  bool placesWindows = true;  // false: as on Wayland
  bool answerYes = false;
  bool openFails = false;
  std::function<void()> onAsk;  // runs while the question is "open"

 private:
  Log& log_;
};

class RecordingSound : public SoundControl {
 public:
  explicit RecordingSound(Log& log) : log_(log) {}
  void InitSound() override { log_.push_back("InitSound"); }
  void PlayEffect(int effect) override { log_.push_back("PlayEffect " + std::to_string(effect)); }
  void StartBackgroundSound() override { log_.push_back("StartBackgroundSound"); }
  void StopBackgroundSound() override { log_.push_back("StopBackgroundSound"); }
  void ShutdownSound() override { log_.push_back("ShutdownSound"); }
  void SetVolumes(int effects, int background) override {
    log_.push_back("SetVolumes " + std::to_string(effects) + " " + std::to_string(background));
  }

 private:
  Log& log_;
};

class RecordingDialogs : public Dialogs {
 public:
  explicit RecordingDialogs(Log& log) : log_(log) {}
  void Create(QWidget&, int32_t left, int32_t top) override;
  bool ShowOptions() override;  // reports rulesChange
  void ShowRecords() override;
  void ShowStatistics() override;
  void CheckNewRecord(int32_t score) override;
  void Free() override { log_.push_back("FreeDialogs"); }

  std::function<void()> whileShown;  // runs inside every modal showing
  bool rulesChange = false;          // Options reports that the rules changed

 private:
  Log& log_;
};

// A fresh game and window in a temporary working directory holding the
// generated pictures (minus the files listed in `missing`).
class FormFixture {
 public:
  explicit FormFixture(std::vector<QString> missing = {}, bool helpAvailable = false,
                       bool placesWindows = true);
  ~FormFixture();

  TGameForm& form() { return *form_; }
  void DestroyForm() { form_.reset(); }
  // A running game on the given board; the undo history holds it.
  void StartGame(const std::array<const char*, 10>& rows, int32_t score = 0);
  // The board as a game that is over leaves it, the splash not yet back:
  // for a fresh window, whose first board is dealt under the splash.
  void ShowFinished(const std::array<const char*, 10>& rows);
  // Left-button click (press and release) at a window position, as the handlers see it.
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton);
  bool AnyButtonLit() const;

  Log log;
  Settings settings;
  Random random;
  NullView noView;
  Game game{settings, random, noView};
  RecordingPlatform platform{log};
  RecordingSound sound{log};
  RecordingDialogs dialogs{log};
  std::vector<std::pair<int32_t, int32_t>> saved;  // window places handed to SaveSettings

 private:
  QTemporaryDir dir_;
  QString oldCwd_;
  std::unique_ptr<TGameForm> form_;
};

}  // namespace quorvale::test
