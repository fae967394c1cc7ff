// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling the player about their files (settings/save_notices.h): each
// notice a message over the game, which goes on behind it.
#include <QString>

#include "settings/save_notices.h"

class QWidget;

namespace quorvale {

class Platform;

// The text of one notice in the player's language.
QString FileNoticeText(const FileNotice& notice);

// Shows every notice that is due, one message each, over `window`. Safe to
// call from anywhere, often: while its messages are up, a further call returns
// at once and the notices wait for the next.
void TellFileNotices(SaveNotices& notices, Platform& platform, QWidget* window);

}  // namespace quorvale
