// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/buttons_file.h"

#include <algorithm>
#include <set>
#include <vector>

#include "settings/preferences_file.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

// Far above a real file (a few hundred bytes); anything larger is not ours.
constexpr size_t kLargestFile = 16 * 1024;

}  // namespace

// The alphabet has no space or line break, so a stored button cannot upset the layout of its line.
bool IsStorableButtonText(std::string_view text) {
  if (text.empty() || text.size() > kLongestButtonText) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '+';
  });
}

// The map is sorted by command, so equal contents give equal bytes.
std::string FormatButtons(const StoredButtons& buttons) {
  std::string out = std::string(kButtonsVersionLine) + "\n";
  for (const auto& [command, button] : buttons)
    out +=
        button.empty() ? "nobutton " + command + "\n" : "button " + command + " " + button + "\n";
  return out;
}

std::optional<StoredButtons> ParseButtons(std::string_view bytes) {
  // The final LF is required: it shows that the last line is complete, and it means the search for
  // '\n' below finds one for every line.
  if (bytes.size() > kLargestFile || bytes.empty() || bytes.back() != '\n') return std::nullopt;
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find('\n', start);
    std::string_view line = bytes.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  if (lines.empty() || lines.front() != kButtonsVersionLine) return std::nullopt;
  StoredButtons buttons;
  // Buttons already given to a command. "nobutton" lines add nothing here, so any number of
  // commands may go without one.
  std::set<std::string_view> held;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.starts_with("nobutton ")) {
      const std::string_view command = line.substr(9);
      if (!IsCommandId(command) || buttons.contains(std::string(command))) return std::nullopt;
      buttons[std::string(command)] = {};
      continue;
    }
    if (!line.starts_with("button ")) return std::nullopt;
    const std::string_view rest = line.substr(7);
    // Splits at the first space. A further space ends up in the button's text, which
    // IsStorableButtonText then refuses.
    const size_t space = rest.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view command = rest.substr(0, space), button = rest.substr(space + 1);
    if (!IsCommandId(command) || !IsStorableButtonText(button) ||
        buttons.contains(std::string(command)) || !held.insert(button).second)
      return std::nullopt;
    buttons[std::string(command)] = std::string(button);
  }
  return buttons;
}

StoredLoad ButtonsStore::Load(StoredLoadDetail* detail) {
  std::optional<StoredButtons> read;
  const StoredLoad loaded = LoadStoredFile(path_, kLargestFile, ParseButtons, read, detail);
  // Without a usable file the store starts out empty, meaning no changed buttons.
  buttons_ = read.value_or(StoredButtons{});
  // After Kept, Save refuses to write, so the file on disk is not replaced.
  mayWrite_ = loaded != StoredLoad::Kept;
  return loaded;
}

bool ButtonsStore::Save() {
  // Reset first, so that a false result with error 0 means that no write was tried, and with
  // another number that the write failed.
  saveError_ = 0;
  if (!mayWrite_) return false;
  saveError_ = WriteFileReplacing(path_, FormatButtons(buttons_)).error;
  return saveError_ == 0;
}

}  // namespace quorvale
