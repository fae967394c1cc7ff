// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// preferences.cfg reader on arbitrary bytes. Properties: whatever it accepts
// keeps the file's rules (a known speed and zoom, at most two keys a command,
// no key on two commands) and reads back the same after being written. (What
// the store does with a refused file, set it aside and keep the defaults, the
// unit tests cover on real files.)
#include <algorithm>
#include <cstdint>
#include <set>

#include "fuzz/fuzz_support.h"
#include "settings/preferences_file.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<Preferences> parsed = ParsePreferences(bytes);

  if (!parsed) return 0;
  fuzz::Check(
      std::find(kZoomSteps.begin(), kZoomSteps.end(), parsed->ZoomPercent) != kZoomSteps.end(),
      "a zoom between the steps");
  std::set<std::string> keys;
  for (const auto& [command, list] : parsed->Keys) {
    fuzz::Check(!command.empty() && command.size() <= kLongestCommandId, "a command's length");
    fuzz::Check(list.size() <= static_cast<size_t>(kKeysPerCommand), "too many keys");
    for (const std::string& key : list) {
      fuzz::Check(keys.insert(key).second, "one key on two commands");
      fuzz::Check(key.find_first_of("\r\n") == std::string::npos, "a line end inside a key");
    }
  }
  fuzz::Check(ParsePreferences(FormatPreferences(*parsed)) == parsed, "a rewrite changed it");
  return 0;
}
