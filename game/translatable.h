// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a text for Qt Linguist in code that has no Qt: lupdate reads the
// macro as QT_TRANSLATE_NOOP (scripts/update-translations tells it so), and
// the text stays exactly as written here. The window translates it in the
// given context when it shows it.
#define QUORVALE_TRANSLATE_NOOP(context, text) text
