// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player_keys.h"

#include <QCoreApplication>

#include "ui/desktop_motion.h"

namespace quorvale {

// Links the command table with the key map and the first-start preferences. The table is handed
// out as a list of commands with their keys, the map's keys are put on the actions at once and
// again at each change, and refused changes become messages for the player.
QList<CommandKeys> CommandKeysOfTable() {
  QList<CommandKeys> list;
  for (const CommandInfo& info : CommandTable())
    list.append({QString::fromLatin1(info.id), info.group,
                 QCoreApplication::translate("Commands", info.text), info.keys});
  return list;
}

void FollowKeyMap(KeyMap& map, Commands& commands) {
  // setShortcuts replaces an action's whole list, so removed keys go too. An id not in the table
  // changes nothing.
  const auto apply = [&map, &commands](const QString& id) {
    for (const CommandInfo& info : CommandTable())
      if (id == QLatin1String(info.id)) commands.Action(info.command).setShortcuts(map.Keys(id));
  };
  for (const CommandInfo& info : CommandTable()) apply(QString::fromLatin1(info.id));
  // With `commands` as context the connection ends when either object is destroyed, so the
  // references held by the lambda are not used after that.
  QObject::connect(&map, &KeyMap::KeysChanged, &commands, apply);
}

QString ChangeMessage(const KeyMap::Change& change) {
  using O = KeyMap::Change::Outcome;
  switch (change.outcome) {
    case O::Done: return {};
    case O::Taken:
      return QCoreApplication::translate("Keys", "This key already belongs to \"%1\".")
          .arg(change.holderName);
    case O::Full: return QCoreApplication::translate("Keys", "A command has two keys at most.");
    case O::NoKey:
    case O::UnknownCommand: return QCoreApplication::translate("Keys", "This key cannot be used.");
    case O::SaveFailed:
      return QCoreApplication::translate(
          "Keys", "The keys could not be saved; they hold until the game is closed.");
  }
  return {};
}

void LookAtTheDesktopOnFirstStart(PreferencesStore& store, Settings& settings) {
  if (store.Values().FirstStartDone) return;
  // Set before ApplyFirstStart, which is given these same values.
  store.Values().HighContrast = DesktopWantsHighContrast();
  ApplyFirstStart(store.Values(), settings, [] { return DesktopWantsReducedMotion(); });
  store.Save();
}

}  // namespace quorvale
