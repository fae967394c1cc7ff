// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module against the scripted library: what it loads and in which
// order, what it shows when something fails, and that an inactive module
// never reaches the library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "sound/mymusic.h"
#include "tests/sound/fake_sound_library.h"

namespace quorvale {
namespace {

using ::testing::ElementsAre;
using testing::FakeSoundLibrary;
using ::testing::IsEmpty;

// One call of the module's message callback, kept so that tests can check text, caption and icon
// after the run.
struct Message {
  std::string text, caption;
  bool errorIcon;
};

// Load order and sample index in one: entry 0 is the background, entries 1 to 12 are the effects.
// The tests rely on kFiles[i] belonging to Samples[i], so reordering this list changes what they
// demand.
const std::vector<std::string> kFiles = {
    "sounds/m_surf.wav",  "sounds/delbox1.wav", "sounds/delbox2.wav", "sounds/delbox3.wav",
    "sounds/delbox4.wav", "sounds/delbox5.wav", "sounds/delbox6.wav", "sounds/delbox7.wav",
    "sounds/delbox8.wav", "sounds/new.wav",     "sounds/opt.wav",     "sounds/rec.wav",
    "sounds/undo.wav"};

// The module holds on to the library and a callback that writes to both other members, so `sound`
// is declared last: it is built after them and destroyed before them.
class SoundModuleTest : public ::testing::Test {
 protected:
  FakeSoundLibrary library;
  std::vector<Message> messages;
  SoundModule sound{library,
                    [this](const std::string& text, const std::string& caption, bool icon) {
                      // Besides keeping the message, the callback puts an entry in the library's
                      // own log, which lets a test see where a box falls between library calls.
                      messages.push_back({text, caption, icon});
                      library.log.push_back("Message");
                    }};

  // Everything a caller can do to an inactive module; none of it may reach the library.
  void PokeEverything() {
    // The range runs one past the effects at both ends: -1 and 0 lie below the first effect, 13
    // just above the last.
    for (int n = -1; n <= 13; ++n) sound.PlayEffect(n);
    sound.StartBackgroundSound();
    sound.StopBackgroundSound();
  }
};

TEST_F(SoundModuleTest, AllFilesPresent_LoadsTheTableSilentlyAndLoopsTheBackground) {
  sound.InitSound();
  sound.StartBackgroundSound();

  EXPECT_THAT(messages, IsEmpty());
  EXPECT_TRUE(sound.active());
  EXPECT_EQ(library.loadedFiles, kFiles);
  ASSERT_GE(library.log.size(), 8u);
  // Eight entries reach just into the second load. That shows the looping mode being set on handle
  // 101, the background, right after its load, with no volume call in between.
  EXPECT_THAT(std::vector<std::string>(library.log.begin(), library.log.begin() + 8),
              ElementsAre("GetVersion", "SetOutput 1", "SetDriver 0", "SetMixer 4",
                          "Init 44100 64 0", "Load -1 sounds/m_surf.wav 8192 0", "SetMode 101 2",
                          "Load -1 sounds/delbox1.wav 8192 0"));
  // The fake adds the file to its list before it returns 100 plus the list's size, so file 0 gets
  // handle 101 and file 12 gets 113.
  for (size_t i = 0; i < kFiles.size(); ++i)
    EXPECT_EQ(sound.Samples[i], static_cast<SampleHandle>(101 + i));
  EXPECT_EQ(library.played, std::vector<SampleHandle>{sound.Samples[0]});
  // The fake counts its channels up from 0 before returning, so the first play of a run yields 1.
  EXPECT_EQ(sound.BackgroundChannel, 1);
  EXPECT_EQ(library.misuse, 0);
}

TEST_F(SoundModuleTest, OldLibrary_ShowsOnlyTheVersionWarningAndStaysSilent) {
  // 3.5 is exact in a float and prints as it is, while 3.6f is not: widened to double and shown
  // with 15 significant digits it reads 3.59999990463257, as in the text below.
  library.version = 3.5f;
  sound.InitSound();
  PokeEverything();
  sound.ShutdownSound();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "Error: You are using FMOD version 3.5.  You should be using version 3.59999990463257");
  EXPECT_EQ(messages[0].caption, "Warning");
  EXPECT_FALSE(messages[0].errorIcon);
  // The whole log is compared, so a single call made by PokeEverything or ShutdownSound, even a
  // Close, would fail here.
  EXPECT_THAT(library.log,
              ElementsAre("GetVersion", "Message"));  // nothing opened, so nothing closed
}

TEST_F(SoundModuleTest, VersionRule_AcceptsTheRequiredLevelAndAboveOnly) {
  // 3.6f checks that equality is enough. NAN compares false with every number, so a test for "less
  // than required" would let it through; the rule has to be written so that NAN is refused.
  const struct {
    float version;
    bool accepted;
  } cases[] = {{3.6f, true},   {3.61f, true}, {4.0f, true},
               {3.59f, false}, {0.0f, false}, {NAN, false}};
  for (const auto& c : cases) {
    // Each row needs its own library and module, because a second InitSound on the same module
    // does nothing.
    FakeSoundLibrary lib;
    lib.version = c.version;
    int shown = 0;
    SoundModule module(lib, [&](const std::string&, const std::string&, bool) { ++shown; });
    module.InitSound();
    EXPECT_EQ(module.active(), c.accepted) << c.version;
    EXPECT_EQ(shown, c.accepted ? 0 : 1) << c.version;
  }
  EXPECT_EQ(SoundVersionWarning(NAN),
            "Error: You are using FMOD version NAN.  You should be using version 3.59999990463257");
}

// Only the decimal points inside the two numbers change; the full stop after the first version
// stays. A whole number such as 2 shows no separator at all.
TEST(SoundVersionWarning, ShowsBothVersionsWithTheGivenDecimalSeparator) {
  EXPECT_EQ(SoundVersionWarning(3.5f, ","),
            "Error: You are using FMOD version 3,5.  You should be using version 3,59999990463257");
  // A separator of more than one byte (e.g. U+066B in a UTF-8 locale) goes in whole.
  EXPECT_EQ(
      SoundVersionWarning(2.0f, "\u066B"),
      "Error: You are using FMOD version 2.  You should be using version 3\u066B59999990463257");
}

// InitSound counts as done whatever its outcome, so the rows cover success and each of the three
// ways to fail.
TEST_F(SoundModuleTest, SecondInitSound_NeitherReloadsNorRepeatsItsMessage) {
  const struct {
    const char* name;
    float version;
    bool initSucceeds;
    int failLoadAt;
    // The total after both calls: a repeated box would make it 2 in the failing rows.
    int messages;
  } cases[] = {
      {"loaded", sound_lib::kRequiredVersion, true, 0, 0},
      {"version warning", 3.5f, true, 0, 1},
      {"init failed", sound_lib::kRequiredVersion, false, 0, 1},
      {"load failed", sound_lib::kRequiredVersion, true, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSoundLibrary lib;
    lib.version = c.version;
    lib.initSucceeds = c.initSucceeds;
    lib.failLoadAt = c.failLoadAt;
    int shown = 0;
    SoundModule module(lib, [&](const std::string&, const std::string&, bool) { ++shown; });
    module.InitSound();
    // A copy, since the log itself would go on growing. Equality afterwards means that the second
    // call did not even ask for the version again.
    const std::vector<std::string> firstCall = lib.log;
    const bool activeAfterFirst = module.active();
    module.InitSound();
    EXPECT_EQ(lib.log, firstCall);
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(module.active(), activeAfterFirst);
  }
}

TEST_F(SoundModuleTest, InitFailure_OneErrorMessageThenTheLibraryIsClosed) {
  library.initSucceeds = false;
  sound.InitSound();
  PokeEverything();
  sound.ShutdownSound();

  ASSERT_EQ(messages.size(), 1u);
  // The fixed text and the library's error text are joined with nothing between them, hence
  // "soundError".
  EXPECT_EQ(messages[0].text, "Error! Initializing soundError initializing output device");
  EXPECT_EQ(messages[0].caption, "!!!");
  EXPECT_TRUE(messages[0].errorIcon);
  EXPECT_THAT(library.loadedFiles, IsEmpty());
  EXPECT_FALSE(sound.active());
  // A failed Init is still followed by one Close, unlike the version warning, where Init is never
  // tried. The later ShutdownSound must not add a second.
  EXPECT_EQ(library.closes, 1);
  EXPECT_EQ(library.log.back(), "Close");
  // The fake never opened, so a play, stop or free that got through from PokeEverything would be
  // counted here.
  EXPECT_EQ(library.misuse, 0);
}

TEST_F(SoundModuleTest, LoadFailure_StopsAtTheFirstBadFileAndSilencesTheRun) {
  const struct {
    // Counted from 1, as in failLoadAt, so file 4 is kFiles[3]. The rows take a file in the
    // middle, the very first and the very last.
    int failAt;
    int error;
    const char* text;
  } cases[] = {
      {4, sound_lib::kErrFileNotFound, "Error! Loading soundFile not found"},  // delbox3.wav
      {1, sound_lib::kErrFileFormat, "Error! Loading soundUnknown file format"},
      {13, sound_lib::kErrFileBad, "Error! Loading soundError loading file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    FakeSoundLibrary lib;
    lib.failLoadAt = c.failAt;
    lib.loadError = c.error;
    std::vector<Message> shown;
    SoundModule module(lib, [&](const std::string& text, const std::string& caption, bool icon) {
      shown.push_back({text, caption, icon});
      lib.log.push_back("Message");
    });
    module.InitSound();
    module.StartBackgroundSound();
    for (int n = 1; n <= 12; ++n) module.PlayEffect(n);
    module.StopBackgroundSound();
    module.ShutdownSound();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_EQ(shown[0].caption, "!!!");
    EXPECT_TRUE(shown[0].errorIcon);
    // The fake records a file before it reports the failure, so the bad one is included: failAt 4
    // gives four entries, the last being delbox3.wav.
    EXPECT_EQ(lib.loadedFiles.size(), static_cast<size_t>(c.failAt));  // later files not tried
    EXPECT_EQ(lib.loadedFiles.back(), kFiles[static_cast<size_t>(c.failAt - 1)]);
    EXPECT_EQ(module.FailedFile, kFiles[static_cast<size_t>(c.failAt - 1)]);  // for the message
    // The box is closed before the library is; nothing happens after that.
    EXPECT_THAT(std::vector<std::string>(lib.log.end() - 3, lib.log.end()),
                ElementsAre("GetError", "Message", "Close"));
    EXPECT_EQ(lib.closes, 1);
    EXPECT_THAT(lib.played, IsEmpty());
    // Samples loaded before the failure, twelve of them when failAt is 13, are not freed one by
    // one; the only cleanup call is Close.
    EXPECT_THAT(lib.freed, IsEmpty());
    EXPECT_EQ(lib.misuse, 0);
    EXPECT_FALSE(module.active());
  }
}

TEST(SoundErrorText, KnownCodesAndEverythingOutside) {
  EXPECT_EQ(SoundErrorText(0), "No errors");
  EXPECT_EQ(SoundErrorText(1),
            "Cannot call this command after FSOUND_Init.  Call FSOUND_Close first");
  EXPECT_EQ(SoundErrorText(9), "File not found");
  EXPECT_EQ(SoundErrorText(16), "Failed to allocate a new channel");
  EXPECT_EQ(SoundErrorText(18), "Required Mediaplayer codec is not installed");
  // 19 is the first code past the known ones. The extreme values check that the range test comes
  // before any use of the code as an index.
  for (int code : {19, -1, INT_MIN, INT_MAX})
    EXPECT_EQ(SoundErrorText(code), "Unknown error") << code;
}

TEST_F(SoundModuleTest, PlayEffect_PlaysOnlyEffectsOneToTwelve) {
  sound.InitSound();
  // 0 is a valid index into Samples but belongs to the background, so a plain bounds check would
  // not be enough.
  for (int n : {0, 13, -1, 1, 12}) sound.PlayEffect(n);
  // 0 must not start the background sample.
  EXPECT_EQ(library.played, (std::vector<SampleHandle>{sound.Samples[1], sound.Samples[12]}));
}

TEST_F(SoundModuleTest, Background_OnlyTheNewestStartSounds) {
  sound.InitSound();
  sound.StopBackgroundSound();  // before any start: no channel to stop
  EXPECT_THAT(library.stopped, IsEmpty());

  sound.StartBackgroundSound();
  const int first = sound.BackgroundChannel;
  sound.StartBackgroundSound();
  const int second = sound.BackgroundChannel;
  EXPECT_NE(first, second);
  // The second start stops the channel of the first, so two copies of the loop never go on
  // together.
  EXPECT_EQ(library.stopped, std::vector<int>{first});

  sound.StopBackgroundSound();
  EXPECT_EQ(library.stopped, (std::vector<int>{first, second}));
  EXPECT_EQ(library.played, (std::vector<SampleHandle>{sound.Samples[0], sound.Samples[0]}));
}

TEST_F(SoundModuleTest, Shutdown_FreesBackgroundThenEffectsThenClosesOnce) {
  sound.InitSound();
  sound.StartBackgroundSound();
  // Copied before the shutdown, so the expected handles do not depend on what Samples holds
  // afterwards.
  const auto samples = sound.Samples;
  sound.ShutdownSound();
  sound.ShutdownSound();
  PokeEverything();

  // The comparison is by order too: 101 for the background, then 102 to 113 for the effects.
  EXPECT_EQ(library.freed, std::vector<SampleHandle>(samples.begin(), samples.end()));
  EXPECT_EQ(library.closes, 1);
  EXPECT_EQ(library.log.back(), "Close");
  EXPECT_FALSE(sound.active());
  // The one play is the background start before the shutdown; PokeEverything added none.
  EXPECT_EQ(library.played.size(), 1u);
}

// The volumes reach the samples as the library loads them or at once: the
// background's to sample 0, the effects' to 1..12; full volume is never set,
// so the library's calls stay the game's own until a volume is lowered.
TEST(SoundModuleVolumes, ReachTheSamplesWhetherSetBeforeOrAfterLoading) {
  // Picks the volume calls out of the log in their order, so the loads and mode calls around them
  // do not matter.
  const auto volumes = [](const FakeSoundLibrary& library) {
    std::vector<std::string> set;
    for (const std::string& entry : library.log)
      if (entry.starts_with("Volume ")) set.push_back(entry);
    return set;
  };
  // The calls for one full pass over the samples. expected(30, 100) is "Volume 101 100" followed
  // by "Volume 102 30" up to "Volume 113 30".
  const auto expected = [](int effects, int background) {
    std::vector<std::string> set = {"Volume 101 " + std::to_string(background)};
    for (int i = 2; i <= 13; ++i)
      set.push_back("Volume " + std::to_string(100 + i) + " " + std::to_string(effects));
    return set;
  };
  // Lowering one of the two volumes sends all thirteen, the full one included. Setting the same
  // pair again sends nothing, but going from 20 and 40 back to 100 must be sent, as the samples
  // still hold the lower values. In the last row -10 becomes 0 and 250 becomes 100.
  const struct {
    int effects, background;    // set before InitSound
    int effects2, background2;  // set after it
    std::vector<std::string> atLoad, later;
  } cases[] = {
      {100, 100, 100, 100, {}, {}},
      {30, 100, 30, 100, expected(30, 100), {}},
      {100, 0, 100, 0, expected(100, 0), {}},
      {100, 100, 50, 70, {}, expected(50, 70)},
      {20, 40, 100, 100, expected(20, 40), expected(100, 100)},
      // Outside 0..100: held at either end.
      {-10, 250, -10, 250, expected(0, 100), {}},
  };
  for (const auto& c : cases) {
    FakeSoundLibrary library;
    // The empty callback will do because the fake's default script succeeds, so no message is due.
    SoundModule module(library, {});
    module.SetVolumes(c.effects, c.background);
    EXPECT_EQ(volumes(library), std::vector<std::string>{}) << "nothing is loaded yet";
    module.InitSound();
    EXPECT_EQ(volumes(library), c.atLoad) << c.effects << " " << c.background;
    // Cleared so that `later` is matched against the calls of the second SetVolumes alone.
    library.log.clear();
    module.SetVolumes(c.effects2, c.background2);
    EXPECT_EQ(volumes(library), c.later) << c.effects2 << " " << c.background2;
    module.ShutdownSound();
    library.log.clear();
    module.SetVolumes(10, 10);  // a closed library is never reached
    EXPECT_EQ(volumes(library), std::vector<std::string>{});
    // The counter is separate from the log, so clearing the log does not hide a call made while
    // the library was closed.
    EXPECT_EQ(library.misuse, 0);
  }
}

}  // namespace
}  // namespace quorvale
