// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command table's keys as the player set them: the key map over every
// command of the table, and the actions' shortcuts following it.
#include <QList>
#include <QString>

#include "settings/preferences_file.h"
#include "settings/settings.h"
#include "ui/commands.h"
#include "ui/key_map.h"

namespace quorvale {

// Every command of the table as the key map knows it: id, group, translated
// name and the game's own keys.
QList<CommandKeys> CommandKeysOfTable();

// Gives every action of `commands` the map's keys now and after each change.
// The map outlives `commands` (the connection ends with it).
void FollowKeyMap(KeyMap& map, Commands& commands);

// The player's message for a change the key map refused or could not save;
// empty when it went through.
QString ChangeMessage(const KeyMap::Change& change);

// A first start's look at the desktop, once config.cfg is read into
// `settings`: reduced motion turns both animations off, a wish for higher
// contrast turns the tooltip's on; the preferences are saved with the first
// start marked done. Later starts leave both to the player.
void LookAtTheDesktopOnFirstStart(PreferencesStore& store, Settings& settings);

}  // namespace quorvale
