// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offer of an unfinished game, drawn into the title picture in the
// picture's own style: a dark plate with the picture's frame across its band,
// and the words in the call's warm ink, smoothed at the screen's resolution
// so they read at every scale.
#include <QRect>
#include <QString>

#include "platform/surface.h"

namespace quorvale {

// Draws `text` in the offer's band of the picture whose top left corner lies
// at `pictureLeft`, `pictureTop` of `target`. The words shrink to fit the band
// (down to a least size, then cut with "…"). Returns the area drawn.
QRect DrawSplashOffer(Surface& target, int pictureLeft, int pictureTop, const QString& text);
// The same for any band of the picture (in the picture's pixels): the plate
// and its letters as high as the band lets them be.
QRect DrawSplashLine(Surface& target, int pictureLeft, int pictureTop, const QRect& band,
                     const QString& text);

// The call to play in the picture's call band, on a plate across the whole
// band that hides the picture's own call.
QRect DrawSplashCall(Surface& target, int pictureLeft, int pictureTop, const QString& text);

// The pixel size of the offer's letters for `text` (in `band`); 0 when even
// the least size does not fit the band whole and the words are cut.
int SplashOfferLetterSize(const QString& text);
int SplashLineLetterSize(const QString& text, const QRect& band);

}  // namespace quorvale
