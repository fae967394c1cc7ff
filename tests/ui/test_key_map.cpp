// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key map: changing, adding and clearing keys, refusing a key another
// command holds, restoring the game's own keys, and what it makes of the
// preferences file, damaged, changed by another version or hand-edited.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

#include "ui/key_map.h"

namespace quorvale {
namespace {

using Outcome = KeyMap::Change::Outcome;
using Keys = QList<QKeySequence>;

QKeySequence K(const char* text) {
  return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

QList<CommandKeys> Commands() {
  return {
      {QStringLiteral("undo"),
       CommandGroup::Game,
       QStringLiteral("Undo"),
       {K("Ctrl+Z"), K("Backspace")}},
      {QStringLiteral("redo"), CommandGroup::Game, QStringLiteral("Redo"), {K("Ctrl+Y")}},
      {QStringLiteral("hint"), CommandGroup::Play, QStringLiteral("Hint"), {K("H")}},
      {QStringLiteral("records"), CommandGroup::Windows, QStringLiteral("Records"), {K("F4")}},
  };
}

class KeyMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Restart();
  }
  // A new run: the file read again into a fresh store and map.
  void Restart() {
    map_.reset();
    store_ = std::make_unique<PreferencesStore>(path_);
    loaded_ = store_->Load();
    map_ = std::make_unique<KeyMap>(Commands(), *store_);
    map_->Load();
  }
  std::string FileText() const {
    QFile f(QString::fromStdString(path_));
    if (!f.open(QIODevice::ReadOnly)) return "(none)";
    return f.readAll().toStdString();
  }
  void WriteFile(const std::string& text) const {
    QFile f(QString::fromStdString(path_));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  std::string KeyLines() const {
    const std::string text = FileText();
    const size_t keys = text.find("first-start-done");
    return keys == std::string::npos ? text : text.substr(text.find('\n', keys) + 1);
  }

  QTemporaryDir dir_;
  std::string path_ = dir_.filePath(QStringLiteral("preferences.cfg")).toStdString();
  std::unique_ptr<PreferencesStore> store_;
  std::unique_ptr<KeyMap> map_;
  PreferencesStore::Loaded loaded_ = PreferencesStore::Loaded::Missing;
};

const char* const kHead = "Quorvale preferences 1\nspeed normal\nzoom 100\nfirst-start-done TRUE\n";

TEST_F(KeyMapTest, AChangedKeyIsKeptAcrossARestartAndOnlyItIsStored) {
  QSignalSpy changed(map_.get(), &KeyMap::KeysChanged);
  EXPECT_EQ(map_->SetKey(QStringLiteral("hint"), 0, K("Ctrl+H")).outcome, Outcome::Done);
  EXPECT_EQ(map_->Keys(QStringLiteral("hint")), Keys{K("Ctrl+H")});
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toString(), QStringLiteral("hint"));
  EXPECT_EQ(KeyLines(), "key hint Ctrl+H\n");

  Restart();
  EXPECT_EQ(loaded_, PreferencesStore::Loaded::Read);
  EXPECT_EQ(map_->Keys(QStringLiteral("hint")), Keys{K("Ctrl+H")});
  EXPECT_EQ(map_->Keys(QStringLiteral("undo")), (Keys{K("Ctrl+Z"), K("Backspace")}));
  EXPECT_EQ(map_->Holder(K("H")), QString());
  EXPECT_EQ(map_->Holder(K("Ctrl+H")), QStringLiteral("hint"));
}

TEST_F(KeyMapTest, ASecondKeyIsAddedAndKeysAreCleared) {
  const QString redo = QStringLiteral("redo");
  EXPECT_EQ(map_->AddKey(redo, K("Ctrl+Shift+Z")).outcome, Outcome::Done);
  EXPECT_EQ(map_->Keys(redo), (Keys{K("Ctrl+Y"), K("Ctrl+Shift+Z")}));
  EXPECT_EQ(map_->AddKey(redo, K("R")).outcome, Outcome::Full);
  // A slot past the keys adds, a slot inside replaces.
  EXPECT_EQ(map_->SetKey(redo, 1, K("R")).outcome, Outcome::Done);
  EXPECT_EQ(map_->Keys(redo), (Keys{K("Ctrl+Y"), K("R")}));
  EXPECT_EQ(map_->ClearKey(redo, 0).outcome, Outcome::Done);
  EXPECT_EQ(map_->Keys(redo), Keys{K("R")});
  EXPECT_EQ(map_->ClearKey(redo, 1).outcome, Outcome::NoKey);
  EXPECT_EQ(map_->ClearKey(redo, 0).outcome, Outcome::Done);
  EXPECT_TRUE(map_->Keys(redo).isEmpty());
  EXPECT_EQ(KeyLines(), "nokeys redo\n");
  // The freed key can go to another command.
  EXPECT_EQ(map_->SetKey(QStringLiteral("records"), 0, K("Ctrl+Y")).outcome, Outcome::Done);

  Restart();
  EXPECT_TRUE(map_->Keys(redo).isEmpty());
  EXPECT_EQ(map_->Keys(QStringLiteral("records")), Keys{K("Ctrl+Y")});
}

TEST_F(KeyMapTest, AKeyAnotherCommandHoldsIsRefusedWithItsName) {
  QSignalSpy changed(map_.get(), &KeyMap::KeysChanged);
  const KeyMap::Change taken = map_->SetKey(QStringLiteral("hint"), 0, K("Backspace"));
  EXPECT_EQ(taken.outcome, Outcome::Taken);
  EXPECT_EQ(taken.holderId, QStringLiteral("undo"));
  EXPECT_EQ(taken.holderName, QStringLiteral("Undo"));
  EXPECT_EQ(map_->AddKey(QStringLiteral("redo"), K("ctrl+z")).holderName, QStringLiteral("Undo"));
  // Its own other key is taken too; the same key in its own place is no change.
  EXPECT_EQ(map_->SetKey(QStringLiteral("undo"), 0, K("Backspace")).outcome, Outcome::Taken);
  EXPECT_EQ(map_->SetKey(QStringLiteral("undo"), 1, K("Backspace")).outcome, Outcome::Done);
  EXPECT_EQ(map_->SetKey(QStringLiteral("nothing"), 0, K("N")).outcome, Outcome::UnknownCommand);
  EXPECT_EQ(map_->SetKey(QStringLiteral("hint"), 0, QKeySequence()).outcome, Outcome::NoKey);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(map_->Keys(QStringLiteral("hint")), Keys{K("H")});
  EXPECT_EQ(FileText(), "(none)");  // nothing changed, nothing written
}

TEST_F(KeyMapTest, RestoreDefaultsPutsBackTheGamesKeys) {
  map_->SetKey(QStringLiteral("hint"), 0, K("Ctrl+H"));
  map_->ClearKey(QStringLiteral("undo"), 0);
  QSignalSpy changed(map_.get(), &KeyMap::KeysChanged);
  EXPECT_EQ(map_->RestoreDefaults().outcome, Outcome::Done);
  EXPECT_EQ(changed.count(), 2);  // the two that differed
  for (const CommandKeys& c : Commands())
    EXPECT_EQ(map_->Keys(c.id), c.defaults) << c.id.toStdString();
  EXPECT_EQ(KeyLines(), "");
  Restart();
  EXPECT_EQ(map_->Keys(QStringLiteral("hint")), Keys{K("H")});
}

TEST_F(KeyMapTest, ADamagedFileIsSetAsideAndTheGamesKeysUsed) {
  WriteFile(std::string(kHead) + "key hint Ctrl+H\nkey redo Ctrl+H\n");  // one key, two commands
  Restart();
  EXPECT_EQ(loaded_, PreferencesStore::Loaded::SetAside);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path_ + ".bad")));
  for (const CommandKeys& c : Commands())
    EXPECT_EQ(map_->Keys(c.id), c.defaults) << c.id.toStdString();
  EXPECT_EQ(map_->SetKey(QStringLiteral("hint"), 0, K("Ctrl+H")).outcome, Outcome::Done);
  EXPECT_EQ(KeyLines(), "key hint Ctrl+H\n");
}

TEST_F(KeyMapTest, ThePlayersKeysWinOverTheGamesAndOtherVersionsCommandsAreKept) {
  WriteFile(std::string(kHead) +
            "key hint Ctrl+Z\n"         // the undo key, taken by the player
            "key old-command Ctrl+K\n"  // a command of another version
            "key redo NoSuchKey\n");    // a key Qt cannot read: left out
  Restart();
  ASSERT_EQ(loaded_, PreferencesStore::Loaded::Read);
  EXPECT_EQ(map_->Keys(QStringLiteral("hint")), Keys{K("Ctrl+Z")});
  EXPECT_EQ(map_->Keys(QStringLiteral("undo")), Keys{K("Backspace")});
  EXPECT_TRUE(map_->Keys(QStringLiteral("redo")).isEmpty());

  // The other version's key goes to a command of this one: it leaves the
  // other command, so the file stays readable.
  EXPECT_EQ(map_->SetKey(QStringLiteral("records"), 0, K("Ctrl+K")).outcome, Outcome::Done);
  EXPECT_EQ(
      KeyLines(),
      "key hint Ctrl+Z\nnokeys old-command\nkey records Ctrl+K\nnokeys redo\nkey undo Backspace\n");
  Restart();
  EXPECT_EQ(loaded_, PreferencesStore::Loaded::Read);
  EXPECT_EQ(map_->Keys(QStringLiteral("records")), Keys{K("Ctrl+K")});
}

}  // namespace
}  // namespace quorvale
