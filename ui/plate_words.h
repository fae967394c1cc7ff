// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words on the skin's two number plates, SCORE and BONUS, are part of the
// picture. In a language with words of its own for them, those words are
// lettered over the picture's, in its colours, on the game's own skin only: a
// skin.bmp the player made stays as it is, and so does the game's in a
// language that keeps the words.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>

namespace quorvale {

inline constexpr const char* kScorePlateWord = QT_TRANSLATE_NOOP("Drawing", "SCORE");
inline constexpr const char* kBonusPlateWord = QT_TRANSLATE_NOOP("Drawing", "BONUS");

// Where each plate's word lies in the skin, in the picture's pixels: the
// plate's tab above its number field.
inline constexpr QRect kScoreWordBand(88, 63, 47, 13);
inline constexpr QRect kBonusWordBand(178, 63, 47, 13);

// True when `bytes` are the skin.bmp the game ships.
bool IsShippedSkin(const QByteArray& bytes);

// Letters `score` and `bonus` over the plates' words of `skin` (the game's own
// skin, 400 x 400), each fitted to its band in the picture's colours; an empty
// word leaves its plate as it is.
void LetterPlates(QImage& skin, const QString& score, const QString& bonus);

// The skin picture from the file at `path` (null when it cannot be read),
// with the plates' words in the player's language where the game's own skin
// has other words.
QImage SkinPicture(const QString& path);

}  // namespace quorvale
