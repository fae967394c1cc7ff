// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title picture's design, shared by the art tools that draw
// images/splash*.bmp and the window that lays the offer of an unfinished
// game into it: its words, its colours and the band the offer takes.
#include <QRect>
#include <QRgb>
#include <QtGlobal>

namespace quorvale {

// The words on the picture, one picture per language (tools/art draws
// splash.<language>.bmp from the catalogues; splash.bmp has them as written).
inline constexpr const char* kSplashTagline =
    QT_TRANSLATE_NOOP("Splash", "clear the board, one colour at a time");
inline constexpr const char* kSplashCall = QT_TRANSLATE_NOOP("Splash", "Click New game or press N");

// The picture's palette.
inline constexpr QRgb kSplashPlate = qRgb(8, 14, 36);  // the lettering's shadow, the offer's plate
inline constexpr QRgb kSplashFrame = qRgb(120, 164, 230);    // the picture's and the offer's frame
inline constexpr QRgb kSplashCallInk = qRgb(255, 240, 184);  // the call to play, the offer's words

// The offer's band, in the picture's pixels: the room the picture leaves
// between its tagline and the little landscape of boxes below it.
inline constexpr QRect kSplashOfferBand(10, 94, 280, 26);
// The band of the call to play, under the landscape: a call naming another
// key than the picture's is laid over it.
inline constexpr QRect kSplashCallBand(6, 164, 288, 28);
// The band above the title, between the picture's frame and the title's
// letters: today's board's key.
inline constexpr QRect kSplashDailyBand(10, 4, 280, 22);

}  // namespace quorvale
