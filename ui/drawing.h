// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's picture: the skin, the boxes, the score and bonus fields,
// "GAME OVER", the splash and the bonus tooltip. Everything is drawn straight
// onto WindowDC, the window's own picture; what has to be erased is copied
// back from the untouched SkinDC, so no background is ever recomputed.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>

#include "game/game.h"
#include "platform/surface.h"
#include "play/board_geometry.h"
#include "play/board_line.h"
#include "play/scene.h"
#include "ui/button.h"
#include "ui/cursor_frame.h"
#include "ui/hint_mark.h"

namespace quorvale {

inline constexpr int kWindowSize = 400;
inline constexpr int kSplashLeft = 50, kSplashTop = 100, kSplashWidth = 300, kSplashHeight = 200;
inline constexpr int kFieldWidth = 42, kFieldHeight = 15;
inline constexpr int kScoreLeft = 90, kBonusLeft = 180, kFieldTop = 80;
inline constexpr int kBoxesWidth = 40, kBoxesHeight = 120;
inline constexpr int kGameOverLeft = 155, kGameOverTop = 200;
// The strip of skin between the board and the buttons, where the line under
// the board goes: its board left of the middle screw, its status right of it.
inline constexpr QRect kBoardLineArea{56, 306, 288, 14};
inline constexpr int kBoardLineScrewGap = 8;  // each half ends this far from the middle
// The pixels each half has for its text.
inline constexpr int kBoardLineRoom = kBoardLineArea.width() / 2 - kBoardLineScrewGap - 1;
// Its letters: small enough for the strip, crisp like the fields.
QFont MakeBoardLineFont();
// The tooltip follows the pointer only inside this rectangle (inclusive).
inline constexpr int kTipAreaLeft = 30, kTipAreaTop = 80, kTipAreaRight = 350, kTipAreaBottom = 300;
// The tooltip's top left lies this far left of and above the pointer, clear of the cursor.
inline constexpr int kTipOffsetX = 5, kTipOffsetY = 30;
// The pixel in the middle of play cell `cell`: where the tooltip of a group
// that the keys or a code played again lit is put, as if the pointer were there.
constexpr QPoint CellMiddle(CellPos cell) {
  return {CellLeft(cell.column) + kCell / 2, CellTop(cell.row) + kCell / 2};
}

inline const QColor kFormColor{65, 100, 170};
inline const QColor kFieldShadow{67, 122, 179};
inline const QColor kFieldText{223, 243, 249};
inline const QColor kGameOverShadow{60, 84, 132};
inline const QColor kTipShadow{195, 229, 227};
inline const QColor kTipText{79, 132, 202};
// The tooltip's text for a player who asks for more contrast (and the splash
// note's): the art's blue stands out from the box at 3.6 : 1 only, this one at
// 5.8 : 1 from the box and 4.7 : 1 from the light shadow.
inline const QColor kTipTextHigh{50, 96, 166};
inline const QColor kTipColor{234, 250, 249};  // TipPen and TipBrush

// The order of Buttons, which is also the order they are tested in.
enum ButtonIndex {
  kCloseButton,
  kNewGameButton,
  kOptionsButton,
  kRecordsButton,
  kUndoButton,
  kHelpButton,
  kButtonCount
};

// The skin buttons: cells of kButtonWidth x kButtonHeight on one row.
inline constexpr int kButtonTop = 329;
inline constexpr int kButtonWidth = 32, kButtonHeight = 42;
struct ButtonPlace {
  const char* file;
  int left;
};
// In the order of Buttons.
inline constexpr ButtonPlace kButtonPlaces[kButtonCount] = {
    {"images/clbutton.bmp", 264}, {"images/newbut.bmp", 104},  {"images/optbut.bmp", 168},
    {"images/recbut.bmp", 200},   {"images/undobut.bmp", 136}, {"images/helpbut.bmp", 232},
};

struct TTextMetrics {
  int32_t tmHeight = 0;
  int32_t tmAveCharWidth = 0;
};

class Drawing {
 public:
  // The scene is what the session shows of play (play/scene.h): the drawing
  // only reads it, and keeps what it painted of it.
  Drawing(Game& game, const Scene& scene);

  // The font of every text; sets TextMetrics from it. Measuring a font reads
  // the desktop's font database, so nothing is measured until this is called
  // (the window calls it at its first paint).
  void SetFont(const QFont& font);
  int32_t TipWidth() const { return 7 * TextMetrics.tmAveCharWidth; }
  int32_t TipHeight() const { return TextMetrics.tmHeight + 2; }
  // TipSaveDC's size: the box, or the widest tooltip text where the font's
  // digits are wider than its average character (five of them are, often).
  int32_t TipSaveWidth() const;
  int32_t TipSaveHeight() const;

  // The play cells whose look (colour, lit, hint mark, cursor) differs from
  // what was last painted there; ends with DrawGameOver while GameOver.
  void DrawBoard();
  void DrawGameOver();
  void DrawScore();
  void DrawBonus();
  void ShowBonusTip(int32_t left, int32_t top);  // the pointer minus (kTipOffsetX, kTipOffsetY)
  void HideBonusTip();
  void FreezeScreen();
  void ShowFrozenScreen();
  void ThawScreen();
  void RepaintAll();
  void ShowSplash();  // the splash picture over the play area, with the scene's SplashNote
  // The line above the title on the splash picture (today's board's key);
  // empty: none.
  QString SplashDaily;
  // The call to play with the player's key, over the picture's own; empty:
  // the picture's call stands.
  QString SplashCall;
  // The scene's line under the board, drawn whole; empty texts leave the
  // skin there.
  void DrawBoardLine();
  QFont BoardLineFont;
  // Holds every surface, the buttons' strips included, at another number of
  // device pixels per game pixel; the pictures are kept, block for block.
  void Rescale(int scale);

  Game& game;
  const Scene& scene;
  Surface WindowDC;  // the window's own picture; the paint event shows it
  Surface SkinDC, BoxesDC, SplashDC, BackBufferDC, TipSaveDC;
  QFont Font;
  TTextMetrics TextMetrics;
  QColor TipPen = kTipColor, TipBrush = kTipColor;
  // The player asked for more contrast: the tooltip's text is kTipTextHigh and
  // its box grows to take in numbers wider than seven average characters.
  bool HighContrast = false;
  std::array<std::unique_ptr<TButton>, kButtonCount> Buttons;

  int32_t TipX = 0, TipY = 0;  // top left of the last tooltip
  bool TipShown = false;       // TipSaveDC holds what lies under (TipX, TipY)
  // What TipSaveDC holds: the box's area and whatever the text covers beyond it.
  QRect TipSaved;
  bool Frozen = false;  // repaints show BackBufferDC

 private:
  // Something other than DrawBoard drew over the play area (the skin, the
  // splash, a frozen picture): every cell is painted again next time.
  void ForgetBoard();
  void Restore(int x, int y, int w, int h);  // copy from the skin to the same place
  void ShadowedText(int x, int y, const QString& text, QColor shadow, QColor color,
                    const QRect& clip = QRect());
  // The pixels the tooltip text at (left, top) and its shadow cover.
  QRect TipTextArea(int left, int top, const QString& text) const;

  QFontMetrics metrics_;
  // The look each play cell was last painted with (see DrawBoard); kUnknown:
  // whatever it holds now, it must be painted.
  static constexpr uint8_t kUnknown = 0xFF;
  uint8_t painted_[kPlayCols][kPlayRows];
  bool gameOverShown_ = false;  // "GAME OVER" lies over the cells
};

}  // namespace quorvale
