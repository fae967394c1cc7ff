// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// records.dat round trip (read the whole table, write it back crash-safely)
// and the scrambling of one full-length name.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "game/snapshot.h"
#include "records/kodirovka.h"
#include "records/records_file.h"
#include "settings/background_save.h"
#include "settings/saved_game_file.h"

namespace {

using namespace quorvale;

RecordTable FullTable() {
  RecordTable recs;
  for (int s = 1; s <= kSections; ++s)
    for (int e = 1; e <= kEntries; ++e) {
      recs.Name(s, e) = std::string(30, static_cast<char>('A' + e));
      recs.Points(s, e) = std::to_string(1000 - 10 * e);
    }
  return recs;
}

// base: a directory on the file system to measure; the write syncs to it.
void ReadWriteRecords(benchmark::State& state, const char* base) {
  std::string dir = std::string(base) + "/quorvale-bench-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("cannot create a directory");
    return;
  }
  const std::string path = dir + "/records.dat";
  Random random;
  WriteRecords(FullTable(), random, path);
  for (auto _ : state) {
    RecordTable recs = ReadRecords(path);
    WriteRecords(recs, random, path);
    benchmark::DoNotOptimize(recs);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(ReadWriteRecords, disk_tmp, "/tmp")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadWriteRecords, ram_devshm, "/dev/shm")->Unit(benchmark::kMicrosecond);

void EncodeDecodeName(benchmark::State& state) {
  const std::string name = "Abcdefghij\xC8\xE2\xE0\xED klmnopqrst 0123";
  Random random;
  for (auto _ : state) {
    std::string line = EncodeLine(name, random);
    benchmark::DoNotOptimize(line);
    std::string text = DecodeLine(line);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(EncodeDecodeName);

// A long game on "easy", twenty moves in with their undo history, and a
// scratch folder for its save under `base`, a directory on the file system to
// measure. ready() is false, and the benchmark skipped, when either fails.
class SavedGameBench {
 public:
  SavedGameBench(benchmark::State& state, const char* base)
      : state_(state),
        dir_(std::string(base) + "/quorvale-bench-XXXXXX"),
        game_(settings_, random_, view_) {
    settings_.SoundOn = settings_.VertAnimation = settings_.HorizAnimation = false;
    if (mkdtemp(dir_.data()) == nullptr) {
      dir_.clear();
      state.SkipWithError("cannot create a directory");
      return;
    }
    game_.BeginGame({.from = Game::NewDeal::From::Number, .number = 4242}, "easy");
    for (int moves = 0; moves < 20; ++moves) {
      bool moved = false;
      for (int x = 1; x <= kPlayCols && !moved; ++x)
        for (int y = kPlayRows; y >= 1 && !moved; --y) {
          const Group group = game_.GroupAt(x, y);
          if (group.Count < 2) continue;
          game_.ResolveMove(group);
          moved = true;
        }
    }
    if (game_.GameOver()) state.SkipWithError("the game ended before the save");
  }
  ~SavedGameBench() {
    state_.counters["entries"] = game_.UndoTop();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  bool ready() const { return !dir_.empty() && !game_.GameOver(); }
  const Game& game() const { return game_; }
  std::string path() const { return dir_ + "/" + kSavedGameFile; }

 private:
  benchmark::State& state_;
  std::string dir_;
  Settings settings_;
  Random random_{[] { return 0u; }};
  NullView view_;
  Game game_;
};

// What the window does after a move: the running game's snapshot as the
// file's text, handed to the thread that saves it. The player waits for this
// much; the sync to disk (BM_SaveGameWritten) runs beside the next move.
void BM_SaveGame(benchmark::State& state, const char* base) {
  SavedGameBench bench(state, base);
  if (!bench.ready()) return;
  BackgroundSave saver(bench.path());
  for (auto _ : state) saver.Write(SavedGameText(bench.game().Snapshot()));
  saver.Wait();
  if (!saver.LastWriteSucceeded()) state.SkipWithError("the save failed");
}
BENCHMARK_CAPTURE(BM_SaveGame, disk_tmp, "/tmp")->Unit(benchmark::kMicrosecond);

// The save itself, as the saving thread does it: crash-safely, synced to
// disk, over the previous save. On a disk the sync is most of the time.
void BM_SaveGameWritten(benchmark::State& state, const char* base) {
  SavedGameBench bench(state, base);
  if (!bench.ready()) return;
  for (auto _ : state) {
    if (!WriteSavedGame(bench.game().Snapshot(), bench.path()))
      state.SkipWithError("the save failed");
  }
}
BENCHMARK_CAPTURE(BM_SaveGameWritten, disk_tmp, "/tmp")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveGameWritten, ram_devshm, "/dev/shm")->Unit(benchmark::kMicrosecond);

}  // namespace
