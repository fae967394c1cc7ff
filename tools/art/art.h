// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, drawn with QPainter so that they can be regenerated and
// tuned in code instead of being edited by hand. Everything here is
// deterministic: the same build draws the same pixels on every run.
//
// The geometry mirrors what the main window expects from the files under
// images/: the skin is shown pixel for pixel under everything, empty cells and
// the number fields are restored from it, and the box sprites and button cells
// are copied over it without transparency. So the sprites are painted on top of
// the very tile the skin uses for an empty cell, and every button cell on top
// of the piece of skin it will cover.
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "game/game.h"
#include "ui/drawing.h"

namespace art {

// Window and its parts, in window pixels: the game's own places, so the
// pictures cannot drift from where the window draws over them.
inline constexpr int kWindowSize = quorvale::kWindowSize;
inline constexpr int kCell = quorvale::kCell;
inline constexpr int kWellLeft = quorvale::CellLeft(1);  // play cells x 1..15 start here
inline constexpr int kWellTop = quorvale::CellTop(1);    // play cells y 1..10 start here
inline constexpr int kWellCols = quorvale::kPlayCols;
inline constexpr int kWellRows = quorvale::kPlayRows;
inline constexpr int kScoreLeft = quorvale::kScoreLeft, kScoreTop = quorvale::kFieldTop;
inline constexpr int kBonusLeft = quorvale::kBonusLeft, kBonusTop = quorvale::kFieldTop;
inline constexpr int kFieldWidth = quorvale::kFieldWidth, kFieldHeight = quorvale::kFieldHeight;
inline constexpr int kDragZoneHeight = 95;

// Box sprite sheet: colour c normal at (0, 20c), selected at (20, 20c).
inline constexpr int kColours = 6;
inline constexpr int kSheetWidth = 2 * kCell, kSheetHeight = kColours * kCell;

// Skin buttons: cells on one row, where the window puts them; strips hold the
// normal, hover and pressed cells side by side.
inline constexpr int kButtonTop = quorvale::kButtonTop;
inline constexpr int kButtonWidth = quorvale::kButtonWidth, kButtonHeight = quorvale::kButtonHeight;
inline constexpr int kStripWidth = 3 * kButtonWidth;

enum class Icon { NewGame, Undo, Options, Records, Help, Close };

struct ButtonSpec {
  Icon icon;
  int left;          // left edge on the window
  const char* file;  // name under images/
};

constexpr int LeftOf(quorvale::ButtonIndex button) { return quorvale::kButtonPlaces[button].left; }

// Left to right as they stand on the skin.
inline constexpr std::array<ButtonSpec, 6> kButtons{{
    {Icon::NewGame, LeftOf(quorvale::kNewGameButton), "newbut.bmp"},
    {Icon::Undo, LeftOf(quorvale::kUndoButton), "undobut.bmp"},
    {Icon::Options, LeftOf(quorvale::kOptionsButton), "optbut.bmp"},
    {Icon::Records, LeftOf(quorvale::kRecordsButton), "recbut.bmp"},
    {Icon::Help, LeftOf(quorvale::kHelpButton), "helpbut.bmp"},
    {Icon::Close, LeftOf(quorvale::kCloseButton), "clbutton.bmp"},
}};

inline constexpr int kSplashWidth = quorvale::kSplashWidth;
inline constexpr int kSplashHeight = quorvale::kSplashHeight;

// The picture of one empty play cell; the skin tiles the well with it.
QImage EmptyCell();

// 400 x 400, the whole window background.
QImage Skin();

// 40 x 120 sprite sheet.
QImage Boxes();

// 300 x 200, covers the well before the first game and after a finished one;
// its words in the language of the installed translator.
QImage Splash();
// The splash's two lines of text: their colours, and the rows of the picture
// (inclusive) that hold each, glyphs and shadow.
inline constexpr QRgb kSplashTagColour = 0xFFAACCF6;   // (170, 204, 246)
inline constexpr QRgb kSplashCallColour = 0xFFFFF0B8;  // (255, 240, 184)
inline constexpr int kSplashTagRows[2] = {77, 87}, kSplashCallRows[2] = {171, 184};

// 96 x 42: normal, hover and pressed cells for the button at `left`, each
// painted over that part of `skin`.
QImage ButtonStrip(const QImage& skin, Icon icon, int left);

// Writes every picture into `imagesDir` as 24-bit BMP files. Returns false
// (and names the file in `error`) when one cannot be written.
bool WriteAll(const QString& imagesDir, QString* error);

// Writes splash.<language>.bmp into `imagesDir` for every catalogue
// (quorvale_<language>.qm) in `catalogueDir` whose words differ from the ones
// written; the game picks the picture by the player's language. Returns false
// (and names the file in `error`) when one cannot be read or written.
bool WriteTranslatedSplashes(const QString& imagesDir, const QString& catalogueDir, QString* error);

// A composed screen for eyeballing the art: skin, a board in play with one
// group lit, the buttons with one of them hovered, score and bonus numbers.
// With `splash` set the splash covers the well instead, as at start.
QImage Preview(bool splash);

}  // namespace art
