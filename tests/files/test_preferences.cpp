// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file: what it reads and writes, what counts as damaged, what
// the store does with a damaged or unreadable file, the animation pace and the
// first start's rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "settings/preferences_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Checks the text format of the player's preferences, the rules applied to them at the start of
// the game, and the store that keeps them in a file. ParsePreferences is strict: it gives either a
// whole Preferences or nothing, and FormatPreferences writes the one form of each value that it
// accepts. KeepSoundOf and ApplyKeptSound carry the sound boxes from one run to the next through
// that text, while ApplyFirstStart adjusts the animation switches once. PreferencesStore loads
// first, and what it found decides whether Save may write. This sample text and ChangedPreferences
// describe the same values and must be changed together.
const char* const kChanged =
    "Quorvale preferences 1\n"
    "speed slow\n"
    "zoom 150\n"
    "first-start-done TRUE\n"
    "contrast high\n"
    "nokeys hint\n"
    "key new-game Ctrl+Shift+N\n"
    "key undo Backspace\n"
    "key undo Ctrl+\xc3\x84\n";  // Ctrl+Ä

// The same values as kChanged, built field by field. An empty key list is not the same as no
// entry: it stands for "nokeys hint", a command left without keys, while a command missing from
// Keys gets no line at all.
Preferences ChangedPreferences() {
  Preferences p;
  p.Speed = AnimationSpeed::Slow;
  p.ZoomPercent = 150;
  p.FirstStartDone = true;
  p.HighContrast = true;
  p.Keys["hint"] = {};
  p.Keys["new-game"] = {"Ctrl+Shift+N"};
  p.Keys["undo"] = {"Backspace", "Ctrl+\xc3\x84"};
  return p;
}

TEST(PreferencesText, WritesAndReadsEveryField) {
  EXPECT_EQ(FormatPreferences(ChangedPreferences()), kChanged);
  EXPECT_EQ(ParsePreferences(kChanged), ChangedPreferences());
  // Defaults give just the four lines that must be there. Contrast, sound, volume and key lines
  // are written only when they differ from the default, so a new optional line must not appear
  // here.
  EXPECT_EQ(FormatPreferences(Preferences{}),
            "Quorvale preferences 1\nspeed normal\nzoom 100\nfirst-start-done FALSE\n");
  // Goes through speed and zoom in combination, so a step added to kZoomSteps is covered without a
  // change here.
  for (AnimationSpeed speed : {AnimationSpeed::Slow, AnimationSpeed::Normal, AnimationSpeed::Fast})
    for (int zoom : kZoomSteps) {
      Preferences p;
      p.Speed = speed;
      p.ZoomPercent = zoom;
      EXPECT_EQ(ParsePreferences(FormatPreferences(p)), p) << zoom;
    }
}

TEST(PreferencesText, AcceptsCrLfAndAMissingLastLineEnd) {
  std::string crlf;
  // Puts a CR before each line end, as an editor on Windows would save the file.
  for (char c : std::string(kChanged)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ParsePreferences(crlf), ChangedPreferences());
  std::string cut = kChanged;
  // Drops the final line end, so the last key line ends with the text itself.
  cut.pop_back();
  EXPECT_EQ(ParsePreferences(cut), ChangedPreferences());
  // Key lines in any order; the keys of one command keep theirs.
  EXPECT_EQ(
      ParsePreferences("Quorvale preferences 1\nspeed slow\nzoom 150\nfirst-start-done TRUE\n"
                       "contrast high\nkey undo Backspace\nkey new-game Ctrl+Shift+N\nnokeys hint\n"
                       "key undo Ctrl+\xc3\x84\n"),
      ChangedPreferences());
}

TEST(PreferencesText, RefusesADamagedFile) {
  // The four required lines in their fixed order. Cases that add to this head are refused for the
  // added part alone, since the head by itself is valid.
  const std::string head =
      "Quorvale preferences 1\nspeed normal\nzoom 100\nfirst-start-done FALSE\n";
  // The cases guard the rule that a setting has one spelling and one place. A value that equals
  // the default, such as "volume 100 100", is refused because the writer leaves it out. The NUL
  // case passes its length, 13, because a string built from the plain literal would stop at the
  // NUL and become a valid "key undo A" without its line end.
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another version",
       "Quorvale preferences 2\nspeed normal\nzoom 100\nfirst-start-done FALSE\n"},
      {"cut short", "Quorvale preferences 1\nspeed normal\nzoom 100\n"},
      {"lines out of order",
       "Quorvale preferences 1\nzoom 100\nspeed normal\nfirst-start-done FALSE\n"},
      {"unknown speed", "Quorvale preferences 1\nspeed Normal\nzoom 100\nfirst-start-done FALSE\n"},
      {"zoom between steps",
       "Quorvale preferences 1\nspeed normal\nzoom 110\nfirst-start-done FALSE\n"},
      {"zoom with a leading zero",
       "Quorvale preferences 1\nspeed normal\nzoom 0100\nfirst-start-done FALSE\n"},
      {"mark neither word",
       "Quorvale preferences 1\nspeed normal\nzoom 100\nfirst-start-done yes\n"},
      {"a blank line", head + "\n"},
      {"an unknown line", head + "colour red\n"},
      {"contrast normal (left out, never written)", head + "contrast normal\n"},
      {"contrast twice", head + "contrast high\ncontrast high\n"},
      {"contrast after the keys", head + "key undo A\ncontrast high\n"},
      {"a key without one", head + "key undo\n"},
      {"a key without one, but a blank", head + "key undo \n"},
      {"a blank after the key", head + "key undo Ctrl+Z \n"},
      {"three keys", head + "key undo A\nkey undo B\nkey undo C\n"},
      {"one key twice on a command", head + "key undo A\nkey undo A\n"},
      {"one key on two commands", head + "key undo A\nkey redo A\n"},
      {"keys and no keys", head + "nokeys undo\nkey undo A\n"},
      {"no keys and keys", head + "key undo A\nnokeys undo\n"},
      {"no keys twice", head + "nokeys undo\nnokeys undo\n"},
      {"a command with a slash", head + "key un/do A\n"},
      {"a command too long", head + "key " + std::string(65, 'c') + " A\n"},
      {"a key too long", head + "key undo " + std::string(101, 'A') + "\n"},
      {"a control character", head + "key undo Ctrl+\tA\n"},
      {"a CR inside", head + "key undo Ctrl+\rA\n"},
      {"a NUL", head + std::string("key undo A\0B\n", 13)},
      {"cut UTF-8", head + "key undo Ctrl+\xc3\n"},
      {"an overlong form", head + "key undo \xc0\xaf\n"},
      {"a surrogate", head + "key undo \xed\xa0\x80\n"},
      {"a C1 control", head + "key undo \xc2\x85\n"},
      {"larger than any real file", head + std::string(70'000, '\n')},
      {"keep-sound with one box", head + "keep-sound TRUE\n"},
      {"keep-sound in lower case", head + "keep-sound true false\n"},
      {"keep-sound after the volume", head + "volume 50 50\nkeep-sound TRUE TRUE\n"},
      {"keep-sound before the contrast", head + "keep-sound TRUE TRUE\ncontrast high\n"},
      {"keep-sound twice", head + "keep-sound TRUE TRUE\nkeep-sound TRUE TRUE\n"},
      {"a volume between steps", head + "volume 55 100\n"},
      {"a volume above full", head + "volume 110 100\n"},
      {"a negative volume", head + "volume -10 100\n"},
      {"a volume with a leading zero", head + "volume 050 100\n"},
      {"one volume", head + "volume 50\n"},
      {"three volumes", head + "volume 50 50 50\n"},
      {"both volumes full (left out, never written)", head + "volume 100 100\n"},
      {"the volume after the keys", head + "key undo A\nvolume 50 50\n"},
  };
  // Without the reason in the message a failure would not tell which case it was, as they share
  // this one line.
  for (const auto& c : cases) EXPECT_EQ(ParsePreferences(c.text), std::nullopt) << c.why;
  // The edges that are still fine.
  EXPECT_NE(ParsePreferences(head + "key " + std::string(64, 'c') + " " + std::string(100, 'A') +
                             "\nkey a.b_C-9 Ctrl+X, Ctrl+C\nkey x \xf4\x8f\xbf\xbf\n"),
            std::nullopt);
}

// Two settings with separate rules: the keep-sound line appears only when the player asked for it,
// the volume line as soon as either volume is below full. With effects at 100 and background at 30
// the line names both, "volume 100 30".
TEST(PreferencesText, KeepsTheSoundBoxesAndVolumesOnlyWhenAskedFor) {
  const std::string head =
      "Quorvale preferences 1\nspeed normal\nzoom 100\nfirst-start-done TRUE\n";
  const struct {
    bool keep, soundOn, musicOn;
    int effects, background;
    std::string lines;  // after the head
  } cases[] = {
      {false, true, true, 100, 100, ""},
      // Not kept: the boxes' last state is not written.
      {false, false, false, 100, 100, ""},
      {true, true, true, 100, 100, "keep-sound TRUE TRUE\n"},
      {true, false, true, 100, 100, "keep-sound FALSE TRUE\n"},
      {true, true, false, 100, 100, "keep-sound TRUE FALSE\n"},
      {true, false, false, 0, 100, "keep-sound FALSE FALSE\nvolume 0 100\n"},
      {false, true, true, 100, 30, "volume 100 30\n"},
      {false, true, true, 70, 0, "volume 70 0\n"},
  };
  for (const auto& c : cases) {
    Preferences p;
    p.FirstStartDone = true;
    p.KeepSound = c.keep;
    p.KeptSoundOn = c.soundOn;
    p.KeptMusicOn = c.musicOn;
    p.EffectsVolume = c.effects;
    p.BackgroundVolume = c.background;
    EXPECT_EQ(FormatPreferences(p), head + c.lines) << c.lines;
    // The expected value is changed only after formatting. With keeping off, the boxes' state
    // never reached the file, so reading gives both as on, whatever they were before.
    if (!c.keep) p.KeptSoundOn = p.KeptMusicOn = true;  // what a file without the line reads
    EXPECT_EQ(ParsePreferences(head + c.lines), p) << c.lines;
  }
  // Every step is read back; the new lines sit between the contrast and the keys.
  for (int volume = 0; volume <= kFullVolume; volume += kVolumeStep) {
    // Starts from the changed preferences so that contrast and key lines surround the sound lines
    // in the text being read back.
    Preferences p = ChangedPreferences();
    p.KeepSound = true;
    p.KeptMusicOn = false;
    p.EffectsVolume = volume;
    p.BackgroundVolume = kFullVolume - volume;
    // At the halfway step the two volumes would be equal, and a reader that swapped them would go
    // unnoticed.
    if (volume == kFullVolume / 2) p.BackgroundVolume = 0;
    EXPECT_EQ(ParsePreferences(FormatPreferences(p)), p) << volume;
  }
  EXPECT_NE(ParsePreferences(head + "contrast high\nkeep-sound TRUE FALSE\nvolume 10 20\n"
                                    "key undo A\n"),
            std::nullopt);
}

// Follows the boxes through a whole cycle: KeepSoundOf copies them into the preferences, the text
// is written and read, and ApplyKeptSound sets them in fresh settings. With keeping on and only
// effects left off, the file says "keep-sound FALSE TRUE" and the next start has effects off and
// background on.
TEST(Preferences, KeptSoundBoxesComeBackAtTheNextStartOnlyWhenKept) {
  const struct {
    bool keep;
    bool leftSound, leftMusic;  // the boxes as the player left them
    bool changed;               // the file is to be saved
    bool nextSound, nextMusic;  // the boxes at the next start
  } cases[] = {
      {false, false, false, false, true, true},  // the game's own: on at every start
      {false, true, false, false, true, true},   // the same
      {true, true, true, false, true, true},     // kept, and as a default file has them
      {true, false, true, true, false, true},    // effects off
      {true, true, false, true, true, false},    // background off
      {true, false, false, true, false, false},  // both off
  };
  for (const auto& c : cases) {
    Preferences p;
    p.KeepSound = c.keep;
    Settings left;
    left.SoundOn = c.leftSound;
    left.MusicOn = c.leftMusic;
    // The result tells the caller whether saving is needed. Keeping both boxes on gives false,
    // since that is what the preferences held already.
    EXPECT_EQ(KeepSoundOf(p, left), c.changed) << c.keep << c.leftSound << c.leftMusic;
    EXPECT_FALSE(KeepSoundOf(p, left));  // nothing new the second time
    const auto read = ParsePreferences(FormatPreferences(p));
    // Stops here if the text was refused; the value is dereferenced below.
    ASSERT_TRUE(read);
    Settings next;  // as config.cfg leaves them
    // Changes the settings only when the boxes are kept. Otherwise the defaults of Settings stand,
    // which is why the first two rows expect both on.
    ApplyKeptSound(*read, next);
    EXPECT_EQ(next.SoundOn, c.nextSound) << c.keep << c.leftSound << c.leftMusic;
    EXPECT_EQ(next.MusicOn, c.nextMusic) << c.keep << c.leftSound << c.leftMusic;
  }
}

// Slow doubles the normal pause and Fast halves it: 80 becomes 160 or 40, and 50 becomes 100 or
// 25.
TEST(Preferences, AnimationSpeedScalesTheGamesPauses) {
  EXPECT_EQ(MotionPauseMs(AnimationSpeed::Normal, kFallPauseMs), 80);
  EXPECT_EQ(MotionPauseMs(AnimationSpeed::Normal, kClosePauseMs), 50);
  EXPECT_EQ(MotionPauseMs(AnimationSpeed::Slow, kFallPauseMs), 160);
  EXPECT_EQ(MotionPauseMs(AnimationSpeed::Slow, kClosePauseMs), 100);
  EXPECT_EQ(MotionPauseMs(AnimationSpeed::Fast, kFallPauseMs), 40);
  EXPECT_EQ(MotionPauseMs(AnimationSpeed::Fast, kClosePauseMs), 25);
}

// A positive direction goes to the next larger size, a negative one to the next smaller, and zero
// returns to 100 from wherever the zoom is. At 200 and at 100 a further step leaves the zoom as it
// is instead of wrapping round.
TEST(Preferences, ZoomStepsThroughItsSizesAndStopsAtEitherEnd) {
  struct Case {
    int from, direction, to;
  };
  for (const Case& c : {Case{100, +1, 125}, Case{125, +1, 150}, Case{150, +1, 200},
                        Case{200, +1, 200}, Case{200, -1, 150}, Case{125, -1, 100},
                        Case{100, -1, 100}, Case{150, 0, 100}, Case{100, 0, 100}})
    EXPECT_EQ(NextZoom(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

// The result speaks of the animation switches alone. In the third and fourth rows it is false
// although FirstStartDone goes from false to true, so a caller cannot tell from it that the mark
// is new.
TEST(Preferences, FirstStartTurnsAnimationsOffOnlyWhenTheDesktopAsks) {
  const struct {
    bool done, reduced, vert, horiz;
    bool changed, vertAfter, horizAfter;
  } cases[] = {
      {false, true, true, true, true, false, false},     // first start, reduced motion asked
      {false, true, true, false, true, false, false},    // one switch on is one too many
      {false, true, false, false, false, false, false},  // already off: nothing to save
      {false, false, true, true, false, true, true},     // the desktop has no such wish
      {true, true, true, true, false, true, true},       // a later start: the player's choice wins
  };
  for (const auto& c : cases) {
    Preferences p;
    p.FirstStartDone = c.done;
    Settings s;
    s.VertAnimation = c.vert;
    s.HorizAnimation = c.horiz;
    // Counts the calls, because the wish is passed as a function and not as a value: it must not
    // be asked on a later start, nor when both animations are off already.
    int asked = 0;
    EXPECT_EQ(ApplyFirstStart(p, s,
                              [&] {
                                ++asked;
                                return c.reduced;
                              }),
              c.changed);
    // The desktop is asked only when its answer matters.
    EXPECT_EQ(asked, !c.done && (c.vert || c.horiz) ? 1 : 0);
    // The mark is set whatever the outcome, even when the desktop had no wish, so the rule is not
    // applied a second time.
    EXPECT_TRUE(p.FirstStartDone);
    EXPECT_EQ(s.VertAnimation, c.vertAfter);
    EXPECT_EQ(s.HorizAnimation, c.horizAfter);
  }
}

class PreferencesStoreTest : public test::FileTest {};

// A missing file is no error: the defaults stand, with FirstStartDone still false so that the
// first start's rule can run. Values gives access to the stored preferences themselves, so
// assigning to it is enough before Save. The second store shows that the values come from the file
// and not from the first store's memory.
TEST_F(PreferencesStoreTest, MissingFileIsAFirstStartWithTheDefaults) {
  PreferencesStore store(Path("preferences.cfg"));
  EXPECT_EQ(store.Load(), PreferencesStore::Loaded::Missing);
  EXPECT_EQ(store.Values(), Preferences{});
  store.Values() = ChangedPreferences();
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadBytes(Path("preferences.cfg")), kChanged);
  PreferencesStore again(Path("preferences.cfg"));
  EXPECT_EQ(again.Load(), PreferencesStore::Loaded::Read);
  EXPECT_EQ(again.Values(), ChangedPreferences());
}

TEST_F(PreferencesStoreTest, DamagedFileIsSetAsideAndTheDefaultsUsed) {
  // The sample already has two keys for undo, the most a command may have. The one line too many
  // discards the whole file, so none of its other values survive in the expected result below.
  const std::string damaged = std::string(kChanged) + "key undo Ctrl+Z\n";  // a third key
  WriteBytes(Path("preferences.cfg"), damaged);
  PreferencesStore store(Path("preferences.cfg"));
  EXPECT_EQ(store.Load(), PreferencesStore::Loaded::SetAside);
  EXPECT_EQ(ReadBytes(Path("preferences.cfg.bad")), damaged);
  EXPECT_EQ(store.SetAsideAs(), Path("preferences.cfg.bad"));  // what the player is told
  EXPECT_FALSE(std::filesystem::exists(Path("preferences.cfg")));
  // The defaults, but the game has been here before: no first start again.
  Preferences expected;
  // Left at false, the mark would let ApplyFirstStart turn animations off again for a player who
  // had turned them back on.
  expected.FirstStartDone = true;
  EXPECT_EQ(store.Values(), expected);
  // Saving is allowed here, unlike after Kept, because the damaged bytes lie under the .bad name
  // and nothing can be overwritten.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(ParsePreferences(ReadBytes(Path("preferences.cfg"))), expected);
}

// A file that cannot be read may still hold good preferences, so it is neither moved nor replaced.
// The store goes on with usable values for this run, the first start counted as done, but refuses
// to save them.
TEST_F(PreferencesStoreTest, UnreadableFileIsKeptAndNeverWritten) {
  MakeUnreadable(Path("preferences.cfg"));
  PreferencesStore store(Path("preferences.cfg"));
  EXPECT_EQ(store.Load(), PreferencesStore::Loaded::Kept);
  EXPECT_TRUE(store.Values().FirstStartDone);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(std::filesystem::is_symlink(Path("preferences.cfg")));
  // Told as a file that could not be read, not as a damaged one.
  EXPECT_NE(store.UnreadError(), 0);
  // An empty name means that nothing was moved. Together with UnreadError it lets the caller tell
  // this case from SetAside.
  EXPECT_TRUE(store.SetAsideAs().empty());
}

}  // namespace
}  // namespace quorvale
