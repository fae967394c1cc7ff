// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of every command: the game's own, with the player's changes on top,
// kept in the preferences file. The Keys dialog changes them here and the
// shortcuts window lists them from here; the command table takes each
// command's keys from Keys() and follows KeysChanged.
//
// Rules:
// - A command has at most kKeysPerCommand keys; a key belongs to one command.
// - A key another command holds is refused, naming that command.
// - Only the commands whose keys differ from the game's own are stored; a
//   command the file names that this game does not have is kept there as it is.
// - On loading, the player's keys win: a stored key that another command has
//   by default is taken from that command. A stored key Qt cannot read is left out.
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include "settings/preferences_file.h"
#include "ui/command_group.h"

namespace quorvale {

struct CommandKeys {
  QString id;  // stable across versions and languages: the file's name for it
  CommandGroup group = CommandGroup::Game;
  QString name;                  // translated, as the player reads it
  QList<QKeySequence> defaults;  // the game's own keys, at most kKeysPerCommand
};

class KeyMap : public QObject {
  Q_OBJECT

 public:
  // `commands`: every command of the game, ids unique, no key twice among the
  // defaults. `store` holds the preferences and outlives the map.
  KeyMap(QList<CommandKeys> commands, PreferencesStore& store, QObject* parent = nullptr);

  const QList<CommandKeys>& Commands() const { return commands_; }
  // The command's current keys, first key first; empty for an unknown id.
  QList<QKeySequence> Keys(const QString& id) const;
  // The id of the command that holds `key`, or an empty text.
  QString Holder(const QKeySequence& key) const;
  QString Name(const QString& id) const;

  struct Change {
    enum class Outcome {
      Done,   // changed and saved (or nothing to change)
      Taken,  // another command holds the key: holderId, holderName
      UnknownCommand,
      NoKey,       // an empty sequence, one the file cannot keep, or a slot out of range
      Full,        // the command has kKeysPerCommand keys already
      SaveFailed,  // changed for this run, but the file could not be written
    };
    Outcome outcome = Outcome::Done;
    QString holderId, holderName;
  };
  // Puts `key` in place of the command's key number `slot` (0 or 1); a slot
  // past its last key adds the key as its next one.
  Change SetKey(const QString& id, int slot, const QKeySequence& key);
  // Adds `key` as the command's next key (second, when it has one).
  Change AddKey(const QString& id, const QKeySequence& key);
  // Takes away the command's key number `slot`; its later key moves up.
  Change ClearKey(const QString& id, int slot);
  // Every command's own keys back, and no change stored.
  Change RestoreDefaults();

  // The keys from the store's preferences (as loaded) over the game's own.
  void Load();

 signals:
  // The command's keys changed: a command table sets its action's shortcuts.
  void KeysChanged(const QString& id);

 private:
  int IndexOf(const QString& id) const;
  Change Store();  // records every command's keys in the store, and saves
  Change Saved();

  QList<CommandKeys> commands_;
  QList<QList<QKeySequence>> keys_;  // by command, as commands_
  PreferencesStore& store_;
};

// A key sequence as the file writes it, and back; an empty sequence when the
// text is not one Qt reads.
std::string KeyText(const QKeySequence& key);
QKeySequence KeyFromText(const std::string& text);

}  // namespace quorvale
