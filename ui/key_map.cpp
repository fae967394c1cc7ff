// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_map.h"

#include <set>
#include <utility>

namespace quorvale {

// Keeps two lists side by side, commands_ with the defaults and keys_ with the current keys,
// matched by index. Load lays the stored texts over the defaults; the changing methods check
// first, alter keys_, emit KeysChanged and then save. Listeners thus hear of a change before it is
// known whether the file could be written, and a failed save leaves the change in force for this
// run.
std::string KeyText(const QKeySequence& key) {
  return key.toString(QKeySequence::PortableText).toStdString();
}

QKeySequence KeyFromText(const std::string& text) {
  if (!IsStorableKeyText(text)) return {};
  const QKeySequence key =
      QKeySequence::fromString(QString::fromStdString(text), QKeySequence::PortableText);
  // A sequence can hold several key strokes; one that Qt could not read spoils the whole text,
  // since keeping the rest would give a different key.
  for (int i = 0; i < key.count(); ++i)
    if (key[i].key() == Qt::Key_unknown) return {};
  return key;
}

KeyMap::KeyMap(QList<CommandKeys> commands, PreferencesStore& store, QObject* parent)
    : QObject(parent), commands_(std::move(commands)), store_(store) {
  for (const CommandKeys& c : commands_) keys_.append(c.defaults);
}

int KeyMap::IndexOf(const QString& id) const {
  for (int i = 0; i < commands_.size(); ++i)
    if (commands_[i].id == id) return i;
  return -1;
}

QList<QKeySequence> KeyMap::Keys(const QString& id) const {
  const int i = IndexOf(id);
  return i < 0 ? QList<QKeySequence>() : keys_[i];
}

QString KeyMap::Holder(const QKeySequence& key) const {
  for (int i = 0; i < commands_.size(); ++i)
    if (keys_[i].contains(key)) return commands_[i].id;
  return {};
}

QString KeyMap::Name(const QString& id) const {
  const int i = IndexOf(id);
  return i < 0 ? QString() : commands_[i].name;
}

void KeyMap::Load() {
  std::set<int> changed;  // the commands the player's keys come from
  QList<QKeySequence> claimed;
  for (int i = 0; i < commands_.size(); ++i) {
    const auto stored = store_.Values().Keys.find(commands_[i].id.toStdString());
    if (stored == store_.Values().Keys.end()) {
      keys_[i] = commands_[i].defaults;
      continue;
    }
    // An entry that is there but empty means the command has no keys, so the defaults do not come
    // back.
    keys_[i].clear();
    for (const std::string& text : stored->second) {
      const QKeySequence key = KeyFromText(text);
      // Two commands' texts may still name one key ("ctrl+z", "Ctrl+Z"): the first keeps it.
      if (!key.isEmpty() && !claimed.contains(key) && keys_[i].size() < kKeysPerCommand) {
        keys_[i].append(key);
        claimed.append(key);
      }
    }
    changed.insert(i);
  }
  // A second pass, because a command with default keys may stand before the one that claims its
  // key. If the file gives Ctrl+Z to command 5, command 2 loses it here, though its own list was
  // set earlier.
  for (int i = 0; i < commands_.size(); ++i)
    if (!changed.contains(i))
      keys_[i].removeIf([&](const QKeySequence& key) { return claimed.contains(key); });
  // Told only now, when keys_ is settled: a listener reading midway could find one key under two
  // commands.
  for (const CommandKeys& c : commands_) emit KeysChanged(c.id);
}

KeyMap::Change KeyMap::SetKey(const QString& id, int slot, const QKeySequence& key) {
  const int i = IndexOf(id);
  if (i < 0) return {Change::Outcome::UnknownCommand, {}, {}};
  // A key must survive being written and read back, or the next start would lose it.
  if (key.isEmpty() || KeyFromText(KeyText(key)) != key || slot < 0)
    return {Change::Outcome::NoKey, {}, {}};
  const QString holder = Holder(key);
  if (holder == id && keys_[i].indexOf(key) == slot) return {};
  // The holder may be this very command: with keys A and B, putting B in slot 0 is answered Taken,
  // so the command does not list a key twice.
  if (!holder.isEmpty()) return {Change::Outcome::Taken, holder, Name(holder)};
  if (slot < keys_[i].size()) {
    keys_[i][slot] = key;
  } else {
    if (keys_[i].size() >= kKeysPerCommand) return {Change::Outcome::Full, {}, {}};
    keys_[i].append(key);
  }
  emit KeysChanged(id);
  return Store();
}

KeyMap::Change KeyMap::AddKey(const QString& id, const QKeySequence& key) {
  const int i = IndexOf(id);
  if (i < 0) return {Change::Outcome::UnknownCommand, {}, {}};
  // One past the last key, so SetKey appends it or answers Full.
  return SetKey(id, static_cast<int>(keys_[i].size()), key);
}

KeyMap::Change KeyMap::ClearKey(const QString& id, int slot) {
  const int i = IndexOf(id);
  if (i < 0) return {Change::Outcome::UnknownCommand, {}, {}};
  if (slot < 0 || slot >= keys_[i].size()) return {Change::Outcome::NoKey, {}, {}};
  keys_[i].removeAt(slot);
  emit KeysChanged(id);
  return Store();
}

KeyMap::Change KeyMap::RestoreDefaults() {
  // Every stored change goes, those of commands this game lacks too: the
  // player asked for the game's own keys.
  store_.Values().Keys.clear();
  for (int i = 0; i < commands_.size(); ++i) {
    if (keys_[i] == commands_[i].defaults) continue;
    keys_[i] = commands_[i].defaults;
    emit KeysChanged(commands_[i].id);
  }
  return Saved();
}

KeyMap::Change KeyMap::Store() {
  auto& stored = store_.Values().Keys;
  std::set<std::string> held;  // every key of a command of this game
  for (int i = 0; i < commands_.size(); ++i) {
    const std::string id = commands_[i].id.toStdString();
    std::vector<std::string> texts;
    for (const QKeySequence& key : keys_[i]) texts.push_back(KeyText(key));
    held.insert(texts.begin(), texts.end());
    // Keys equal to the defaults leave no entry, so the command goes on following the game's own
    // keys.
    if (keys_[i] == commands_[i].defaults)
      stored.erase(id);
    else
      stored[id] = std::move(texts);
  }
  // A key now in use here leaves a command of another version, so that the
  // file never gives one key to two commands.
  for (auto& [id, texts] : stored) {
    if (IndexOf(QString::fromStdString(id)) >= 0) continue;
    std::erase_if(texts, [&](const std::string& text) { return held.contains(text); });
  }
  return Saved();
}

KeyMap::Change KeyMap::Saved() {
  return store_.Save() ? Change{} : Change{Change::Outcome::SaveFailed, {}, {}};
}

}  // namespace quorvale
