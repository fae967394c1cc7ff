// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gamepad buttons the player gave the commands, a file of its own beside
// preferences.cfg. Only the commands whose button differs from the game's
// own are written; a player who never changes one has no such file.
//
// The file, one line each, LF (a CR before it is accepted):
//   Quorvale buttons 1
// then, for each command whose button the player changed, either
//   button <command> <button>
// or
//   nobutton <command>          the player took its button away
// A command is 1..64 of A-Z a-z 0-9 . _ -, named at most once; a button is
// 1..32 of a-z 0-9 _ + and belongs to one command only. A file that breaks
// any rule is damaged as a whole.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "settings/stored_file.h"

namespace quorvale {

inline constexpr const char* kButtonsFile = "buttons.cfg";
inline constexpr const char* kButtonsVersionLine = "Quorvale buttons 1";
inline constexpr size_t kLongestButtonText = 32;

// command -> its button's text; an empty text: no button at all.
using StoredButtons = std::map<std::string, std::string>;

std::string FormatButtons(const StoredButtons& buttons);
// nullopt when the bytes are damaged in any way.
std::optional<StoredButtons> ParseButtons(std::string_view bytes);
bool IsStorableButtonText(std::string_view text);

// The file, loaded once and saved whole (crash-safe) after every change.
class ButtonsStore {
 public:
  explicit ButtonsStore(std::string path = kButtonsFile) : path_(std::move(path)) {}

  // As every store of the player's state: Kept means nothing is saved this run.
  StoredLoad Load(StoredLoadDetail* detail = nullptr);
  bool Save();
  int SaveError() const { return saveError_; }

  StoredButtons& Values() { return buttons_; }
  const StoredButtons& Values() const { return buttons_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  StoredButtons buttons_;
  bool mayWrite_ = true;
  int saveError_ = 0;
};

}  // namespace quorvale
