// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// config.cfg reader on arbitrary bytes, in memory. Property: whatever a file holds, the
// settings read from it, saved and read again are the same settings, so one
// run's save never changes what the next run starts with.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "settings/settings_file.h"

using namespace quorvale;

namespace {
bool SameStored(const Settings& a, const Settings& b) {
  return a.WindowLeft == b.WindowLeft && a.WindowTop == b.WindowTop &&
         a.AdvancedMode == b.AdvancedMode && a.Difficulty == b.Difficulty &&
         a.VertAnimation == b.VertAnimation && a.HorizAnimation == b.HorizAnimation &&
         a.BossKey == b.BossKey;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Settings first;
  first.SoundOn = false;  // never stored: must come through untouched
  first.MusicOn = false;
  ReadSettings(first, std::string(reinterpret_cast<const char*>(data), size));
  fuzz::Check(!first.SoundOn && !first.MusicOn, "loading touched SoundOn or MusicOn");

  const std::string saved = SettingsText(first, first.WindowLeft, first.WindowTop);
  Settings second;
  ReadSettings(second, saved);
  fuzz::Check(SameStored(first, second), "settings changed on a save and reload");

  // And the saved text is stable from then on, byte for byte.
  fuzz::Check(SettingsText(second, second.WindowLeft, second.WindowTop) == saved,
              "a second save differs");
  return 0;
}
