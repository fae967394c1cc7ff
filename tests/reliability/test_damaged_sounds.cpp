// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Players replace and break the files under sounds/. Each of the thirteen,
// missing, empty, cut short or not a sound at all, must give the one "!!!"
// message and leave the game running silently, through the real SDL2_mixer
// library on the dummy driver.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sound/mymusic.h"
#include "sound/sdl_sound_library.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

namespace fs = std::filesystem;

fs::path ShippedSounds() {
  const char* dir = std::getenv("QUORVALE_SOURCE_DIR");
  return fs::path(dir ? dir : QUORVALE_SOURCE_DIR_DEFAULT) / "assets" / "sounds";
}

enum class Damage { kMissing, kEmpty, kHeaderCut, kDataCut, kPicture, kText, kFolder };

struct DamageCase {
  Damage damage;
  const char* name;
  const char* expected;  // the message, or nullptr: the file still plays
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// What each damage does to a file that was `good`.
void Apply(Damage damage, const fs::path& file, const std::string& good) {
  fs::remove(file);
  switch (damage) {
    case Damage::kMissing: return;
    case Damage::kEmpty: test::WriteBytes(file.string(), ""); return;
    case Damage::kHeaderCut: test::WriteBytes(file.string(), good.substr(0, 30)); return;
    case Damage::kDataCut: test::WriteBytes(file.string(), good.substr(0, good.size() / 2)); return;
    case Damage::kPicture:
      test::WriteBytes(file.string(),
                       std::string("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14) +
                           std::string(200, '\x40'));
      return;
    case Damage::kText:
      test::WriteBytes(file.string(), "RIFF? no, a note the player saved here\r\n");
      return;
    case Damage::kFolder: fs::create_directory(file); return;
  }
}

class DamagedSoundTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string pattern = (fs::temp_directory_path() / "quorvale-sounds-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directory(dir_ / "sounds");
    oldCwd_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(oldCwd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_, oldCwd_;
};

TEST_P(DamagedSoundTest, EveryFile_OneMessageAndTheGameGoesOnSilent) {
  const DamageCase& c = GetParam();
  for (const char* damaged : SoundModule::kSampleFiles) {
    SCOPED_TRACE(damaged);
    // The shipped set, with this one file damaged.
    for (const char* file : SoundModule::kSampleFiles) {
      const fs::path target = dir_ / file;
      fs::remove_all(target);
      const fs::path shipped = ShippedSounds() / fs::path(file).filename();
      if (file == damaged)
        Apply(c.damage, target, test::ReadBytes(shipped.string()));
      else
        fs::create_symlink(shipped, target);
    }

    struct Shown {
      std::string text, caption;
      bool errorIcon;
    };
    std::vector<Shown> shown;
    SdlSoundLibrary library;
    SoundModule sound(library, [&](const std::string& text, const std::string& caption, bool icon) {
      shown.push_back({text, caption, icon});
    });
    sound.InitSound();
    // The game goes on: everything it may call next must be harmless.
    sound.StartBackgroundSound();
    for (int effect = 0; effect <= 13; ++effect) sound.PlayEffect(effect);
    sound.StopBackgroundSound();
    sound.StartBackgroundSound();

    if (c.expected == nullptr) {
      EXPECT_TRUE(shown.empty()) << shown.front().text;
      EXPECT_TRUE(sound.active());
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, std::string("Error! Loading sound") + c.expected);
      EXPECT_EQ(shown[0].caption, "!!!");
      EXPECT_TRUE(shown[0].errorIcon);
      EXPECT_FALSE(sound.active());
      EXPECT_FALSE(library.isOpen());
    }
    sound.ShutdownSound();
    EXPECT_FALSE(library.isOpen());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, DamagedSoundTest,
    ::testing::Values(DamageCase{Damage::kMissing, "Missing", "File not found"},
                      DamageCase{Damage::kEmpty, "Empty", "Unknown file format"},
                      DamageCase{Damage::kHeaderCut, "HeaderCutShort", "Unknown file format"},
                      // The header is whole; SDL plays the samples that are there.
                      DamageCase{Damage::kDataCut, "DataCutInHalf", nullptr},
                      DamageCase{Damage::kPicture, "APictureRenamed", "Unknown file format"},
                      DamageCase{Damage::kText, "TextFile", "Unknown file format"},
                      DamageCase{Damage::kFolder, "AFolderInItsPlace", "Error loading file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvale
