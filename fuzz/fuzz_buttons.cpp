// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// buttons.cfg reader on arbitrary bytes. Properties: whatever it accepts
// keeps the file's rules (command and button names of the file's spelling,
// no button on two commands) and reads back the same after being written.
#include <cstdint>
#include <set>

#include "fuzz/fuzz_support.h"
#include "settings/buttons_file.h"
#include "settings/preferences_file.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<StoredButtons> parsed = ParseButtons(bytes);
  if (!parsed) return 0;
  std::set<std::string> held;
  for (const auto& [command, button] : *parsed) {
    fuzz::Check(!command.empty() && command.size() <= kLongestCommandId, "a command's length");
    if (button.empty()) continue;
    fuzz::Check(IsStorableButtonText(button), "a button the file cannot keep");
    fuzz::Check(held.insert(button).second, "one button on two commands");
  }
  fuzz::Check(ParseButtons(FormatButtons(*parsed)) == parsed, "a rewrite changed it");
  return 0;
}
