// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "settings/settings_file.h"
#include "settings/text_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::FileTest;
using test::ReadBytes;
using test::WriteBytes;

constexpr const char* kDefaultsFile = "277\r\n128\r\nTRUE\r\neasy\r\nTRUE\r\nTRUE\r\nTRUE\r\n";

// Every stored field set away from its default, so a load that skips a line shows.
Settings Scrambled() {
  Settings s;
  s.WindowLeft = 1;
  s.WindowTop = 2;
  s.AdvancedMode = false;
  s.Difficulty = "junk";
  s.VertAnimation = false;
  s.HorizAnimation = false;
  s.BossKey = false;
  s.SoundOn = false;
  s.MusicOn = false;
  return s;
}

struct Stored {
  int32_t left, top;
  bool advanced;
  std::string difficulty;
  bool vert, horiz, boss;
};

void ExpectStored(const Settings& s, const Stored& want) {
  EXPECT_EQ(s.WindowLeft, want.left);
  EXPECT_EQ(s.WindowTop, want.top);
  EXPECT_EQ(s.AdvancedMode, want.advanced);
  EXPECT_EQ(s.Difficulty, want.difficulty);
  EXPECT_EQ(s.VertAnimation, want.vert);
  EXPECT_EQ(s.HorizAnimation, want.horiz);
  EXPECT_EQ(s.BossKey, want.boss);
}

using SettingsFileTest = FileTest;

TEST_F(SettingsFileTest, MissingFile_WritesTheDefaultsWholeButNotSoundFlags) {
  Settings s = Scrambled();
  EXPECT_TRUE(LoadSettings(s, Path("config.cfg")));

  ExpectStored(s, {277, 128, true, "easy", true, true, true});
  EXPECT_FALSE(s.SoundOn);  // sound flags belong to the start of the run, not to the file
  EXPECT_FALSE(s.MusicOn);
  // The seven lines a close would write, at once: a first session that ends
  // without a close leaves the settings it was played with.
  EXPECT_EQ(ReadBytes(Path("config.cfg")), kDefaultsFile);
  s = Scrambled();
  LoadSettings(s, Path("config.cfg"));
  ExpectStored(s, {277, 128, true, "easy", true, true, true});
}

// A pipe, a device or a huge file at the file's place never stops the start:
// anything but a regular file reads as empty lines, and of a huge one only the
// first few KiB are read.
TEST_F(SettingsFileTest, HostileFiles_ReadSafely) {
  ASSERT_EQ(::mkfifo(Path("pipe.cfg").c_str(), 0644), 0);
  Settings s = Scrambled();
  LoadSettings(s, Path("pipe.cfg"));
  ExpectStored(s, {277, 128, false, "", false, false, false});

  std::filesystem::create_symlink("/dev/zero", Path("zero.cfg"));
  s = Scrambled();
  LoadSettings(s, Path("zero.cfg"));
  ExpectStored(s, {277, 128, false, "", false, false, false});

  // Seven good lines, then a gigabyte that is never read (a sparse file).
  WriteBytes(Path("huge.cfg"), "10\r\n20\r\nTRUE\r\nhard\r\nTRUE\r\nFALSE\r\nTRUE\r\n");
  std::filesystem::resize_file(Path("huge.cfg"), uintmax_t{1} << 30);
  s = Scrambled();
  LoadSettings(s, Path("huge.cfg"));
  ExpectStored(s, {10, 20, true, "hard", true, false, true});
}

TEST_F(SettingsFileTest, Save_WritesSevenCrLfLinesAndReadsBack) {
  SaveSettings(Settings{}, 277, 128, Path("config.cfg"));
  EXPECT_EQ(ReadBytes(Path("config.cfg")), kDefaultsFile);

  Settings odd = Scrambled();
  odd.Difficulty = "Hard";  // not one of the four words: kept byte for byte
  odd.AdvancedMode = true;
  odd.BossKey = true;
  SaveSettings(odd, -1200, -2147483647 - 1, Path("config.cfg"));
  EXPECT_EQ(ReadBytes(Path("config.cfg")),
            "-1200\r\n-2147483648\r\nTRUE\r\nHard\r\nFALSE\r\nFALSE\r\nTRUE\r\n");

  Settings back;
  LoadSettings(back, Path("config.cfg"));
  ExpectStored(back, {-1200, -2147483647 - 1, true, "Hard", false, false, true});
}

TEST_F(SettingsFileTest, Save_PositionComesFromCallerNotFromSettings) {
  Settings s;
  s.WindowLeft = 5;
  s.WindowTop = 6;
  SaveSettings(s, 640, 480, Path("config.cfg"));
  Settings back;
  LoadSettings(back, Path("config.cfg"));
  EXPECT_EQ(back.WindowLeft, 640);
  EXPECT_EQ(back.WindowTop, 480);
}

struct LoadCase {
  const char* name;
  std::string bytes;
  Stored want;
};
// Without a printer GoogleTest dumps the raw bytes, padding included, which
// memcheck rightly reports as uninitialised.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SettingsLoadTest : public FileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoadTest, ReadsLinesByTheRules) {
  WriteBytes(Path("config.cfg"), GetParam().bytes);
  Settings s = Scrambled();
  LoadSettings(s, Path("config.cfg"));
  ExpectStored(s, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLoadTest,
    ::testing::Values(
        LoadCase{"Defaults", kDefaultsFile, {277, 128, true, "easy", true, true, true}},
        LoadCase{"TrueOnlyInCapitalsAndWhole",
                 "1\r\n2\r\ntrue\r\nnormal\r\nTrue\r\n TRUE\r\nTRUE \r\n",
                 {1, 2, false, "normal", false, false, false}},
        LoadCase{"DifficultyTakenAsWritten",
                 "1\r\n2\r\nTRUE\r\n Hard \r\nTRUE\r\nTRUE\r\nTRUE\r\n",
                 {1, 2, true, " Hard ", true, true, true}},
        LoadCase{"TwoLines", "300\r\n400\r\n", {300, 400, false, "", false, false, false}},
        LoadCase{"LastLineWithoutEnding",
                 "300\r\n400\r\nTRUE\r\nexpert\r\nTRUE\r\nTRUE\r\nTRUE",
                 {300, 400, true, "expert", true, true, true}},
        LoadCase{"ExtraLinesIgnored",
                 std::string(kDefaultsFile) + "FALSE\r\n999\r\n",
                 {277, 128, true, "easy", true, true, true}},
        // An LF alone is part of the line: the whole text is line 1, no number.
        LoadCase{"LfOnlyEndings",
                 "300\n400\nTRUE\neasy\nTRUE\nTRUE\nTRUE\n",
                 {277, 128, false, "", false, false, false}},
        LoadCase{"CrOnlyEndings",
                 "300\r400\rTRUE\rhard\rFALSE\rTRUE\rTRUE\r",
                 {300, 400, true, "hard", false, true, true}},
        LoadCase{"CrCrLfGivesAnEmptyLine",
                 "300\r\r\nTRUE\r\n",
                 {300, 128, true, "", false, false, false}},
        LoadCase{"CtrlZEndsTheFile",
                 "10\r\n20\r\nTRUE\r\nnor\x1Amal\r\nTRUE\r\nTRUE\r\nTRUE\r\n",
                 {10, 20, true, "nor", false, false, false}},
        LoadCase{"HexAndSignedPositions",
                 "$1F\r\n-0x20\r\nTRUE\r\neasy\r\nTRUE\r\nTRUE\r\nTRUE\r\n",
                 {31, -32, true, "easy", true, true, true}},
        LoadCase{"NegativeAndBlankLedPositions",
                 "  -15\r\n+0\r\nFALSE\r\neasy\r\nTRUE\r\nTRUE\r\nTRUE\r\n",
                 {-15, 0, false, "easy", true, true, true}},
        LoadCase{"BadPositionsFallBackOneByOne",
                 "12px\r\n99\r\n",
                 {277, 99, false, "", false, false, false}},
        LoadCase{"OutOfRangePosition",
                 "2147483648\r\n-2147483649\r\n",
                 {277, 128, false, "", false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, UnreadableOrUnwritableFile_IsSilent) {
  // A directory where the file should be: it exists, cannot be read as lines,
  // cannot be written. Loading reads empty lines; saving quietly does nothing.
  std::filesystem::create_directory(Path("config.cfg"));
  Settings s = Scrambled();
  LoadSettings(s, Path("config.cfg"));
  ExpectStored(s, {277, 128, false, "", false, false, false});
  SaveSettings(s, 1, 2, Path("config.cfg"));
  EXPECT_TRUE(std::filesystem::is_directory(Path("config.cfg")));
}

// A save that fails half way (disk full, a kill) must not leave a cut-off
// config.cfg: the previous settings stay whole, and no temporary file is left.
TEST_F(SettingsFileTest, FailedSave_LeavesOldFileWhole) {
  Settings s = Scrambled();
  s.Difficulty = std::string(200, 'x');  // long enough that the limit cuts the new text
  WriteBytes(Path("config.cfg"), kDefaultsFile);
  test::WithFileSizeLimit(20, [&] { SaveSettings(s, 1, 2, Path("config.cfg")); });
  EXPECT_EQ(ReadBytes(Path("config.cfg")), kDefaultsFile);
  EXPECT_EQ(DirEntries(), std::vector<std::string>{"config.cfg"});
}

TEST(ParseInt32Test, AcceptsAndRejects) {
  struct Case {
    const char* text;
    std::optional<int32_t> want;
  };
  const Case cases[] = {
      {"277", 277},
      {"007", 7},
      {"  -5", -5},
      {"+12", 12},
      {"$1F", 31},
      {"$ff", 255},
      {"0x1f", 31},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-0x80000000", -2147483647 - 1},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"12 ", std::nullopt},
      {"1a", std::nullopt},
      {"--1", std::nullopt},
      {"- 5", std::nullopt},
      {"\t5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"$-1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt32(c.text), c.want) << '"' << c.text << '"';

  EXPECT_EQ(ParseDecimal32("-12"), -12);
  EXPECT_EQ(ParseDecimal32("$10"), std::nullopt);
  EXPECT_EQ(ParseDecimal32("0x10"), std::nullopt);
}

}  // namespace
}  // namespace quorvale
