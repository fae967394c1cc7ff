// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game reader on arbitrary bytes, in memory. Properties: it never
// crashes; whatever it accepts is a game that can be continued, proves its
// history, is exactly what the writer writes for that game (so a save, once
// read, is written back byte for byte), and resumes into a Game whose
// snapshot is the same game again. One board file is known, "fuzz": the deal
// of board 31415 for "easy" (fuzz/corpus/saved_game/board_file.sav plays on it).
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/game.h"
#include "game/snapshot.h"
#include "settings/saved_game_file.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const PlayColors board = NumberedDeal(31415, "easy");
  const std::optional<GameSnapshot> s =
      ParseSavedGame(text, [](const std::string& name) -> std::optional<PlayColors> {
        if (name == "fuzz") return board;
        return std::nullopt;
      });
  if (!s) return 0;

  fuzz::Check(IsPlayable(*s, s->BoardNumber < 0 ? std::optional(board) : std::nullopt),
              "a game that cannot be continued was accepted");
  const std::string source = s->BoardNumber < 0 ? s->BoardSource : "random";
  Settings settings;
  settings.Difficulty = s->Difficulty;
  settings.AdvancedMode = s->Advanced;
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
