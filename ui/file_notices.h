// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling the player about their files (settings/save_notices.h): each
// notice a message over the game, which goes on behind it.
#include <QString>

#include "settings/save_notices.h"

class QWidget;

namespace quorvale {

class Platform;

// When the player hears of a file: while the game goes on, or as it closes,
// when what could not be saved (config.cfg with the window's place, the
// unfinished game) is not tried again.
enum class NoticeTime { DuringPlay, AtClose };

// The text of one notice in the player's language.
QString FileNoticeText(const FileNotice& notice, NoticeTime when = NoticeTime::DuringPlay);

// Shows every notice that is due, one message each, over `window` (none: the
// window is gone). Safe to call from anywhere, often: while its messages are
// up, a further call returns at once and the notices wait for the next.
void TellFileNotices(SaveNotices& notices, Platform& platform, QWidget* window,
                     NoticeTime when = NoticeTime::DuringPlay);

}  // namespace quorvale
