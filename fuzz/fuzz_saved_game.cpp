// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game reader on arbitrary bytes. Properties: it never crashes;
// whatever it accepts is a game that can be continued, is exactly what the
// writer writes for that game (so a save, once read, is written back byte for
// byte), and resumes into a Game whose snapshot is the same game again.
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "game/game.h"
#include "game/snapshot.h"
#include "settings/saved_game_file.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<GameSnapshot> s = ParseSavedGame(text);

  // The file path: a save the settings do not fit is set aside, never read as a game.
  const std::string path = fuzz::WriteScratch("game.sav", data, size);
  Settings settings;
  if (s) {
    settings.Difficulty = s->Difficulty;
    settings.AdvancedMode = s->Advanced;
  }
  const std::string source = s && s->BoardNumber < 0 ? s->BoardSource : "random";
  const std::optional<GameSnapshot> loaded = LoadSavedGame(settings, source, path);
  fuzz::Check(loaded == s, "the file and the text read differently");
  fuzz::Check(std::filesystem::exists(path) == s.has_value(), "a bad save was not set aside");
  if (!s) return 0;

  fuzz::Check(IsPlayable(*s), "a game that cannot be continued was accepted");
  fuzz::Check(SavedGameText(*s) == text, "an accepted save does not write back the same");
  Random random([] { return 0u; });
  NullView view;
  Game game(settings, random, view);
  game.SetBoardSource(source);
  game.Resume(*s);
  fuzz::Check(game.Snapshot() == *s, "the resumed game is not the saved one");
  fuzz::Check(game.AnyMoveLeft(), "a resumed game has no move");
  return 0;
}
