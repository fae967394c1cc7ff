// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a player's folder after the game was killed, through the game's own
// readers: every file there is whole.
//   e2e_check_files <folder>
// Prints the number of games the statistics have counted (0 without the file)
// and exits 0; exits 1 naming the first damaged file; 2 on bad arguments.
// game.sav and statistics.dat may be missing; config.cfg must be the seven
// lines the game writes, records.dat the 84 scrambled lines; nothing may lie
// set aside.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/safe_read.h"
#include "records/records_file.h"
#include "records/statistics_file.h"
#include "settings/saved_game_file.h"
#include "settings/settings_file.h"

using namespace quorvale;

namespace {

int Damaged(const std::string& file, const char* why) {
  std::printf("damaged %s: %s\n", file.c_str(), why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  const auto read = [&](const char* name) {
    return ReadFileCapped((folder / name).string(), 64 * 1024);
  };
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(".bad") != std::string::npos)
      return Damaged(entry.path().filename().string(), "set aside");

  const FileBytes config = read(kSettingsFile);
  Settings settings;
  if (config.status != FileBytes::Status::Read) return Damaged(kSettingsFile, "missing");
  ReadSettings(settings, config.bytes);
  if (SettingsText(settings, settings.WindowLeft, settings.WindowTop) != config.bytes)
    return Damaged(kSettingsFile, "not the seven lines the game writes");

  const FileBytes records = read(kRecordsFile);
  if (records.status != FileBytes::Status::Read ||
      records.bytes.size() != static_cast<size_t>(kRecordLines) * 33)
    return Damaged(kRecordsFile, "not 84 whole lines");

  const FileBytes saved = read(kSavedGameFile);
  if (saved.status != FileBytes::Status::Missing &&
      (saved.status != FileBytes::Status::Read || !ParseSavedGame(saved.bytes)))
    return Damaged(kSavedGameFile, "not a game that proves itself");

  int64_t counted = 0;
  const FileBytes statistics = read(kStatisticsFile);
  if (statistics.status != FileBytes::Status::Missing) {
    const auto figures = statistics.status == FileBytes::Status::Read
                             ? ParseStatistics(statistics.bytes)
                             : std::nullopt;
    if (!figures) return Damaged(kStatisticsFile, "not whole");
    for (const StatisticsRow& row : figures->rows) counted += row.started + row.hinted;
  }
  std::printf("%lld\n", static_cast<long long>(counted));
  return 0;
}
