// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/par_cache.h"

#include <algorithm>
#include <utility>

#include "game/game.h"
#include "records/statistics_file.h"
#include "records/stored_lines.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

// Keeps a bounded table of par figures in memory and mirrors it to a text file. ParCache::Load
// passes the bytes through ParseParTable and fixes whether saving is allowed; ParCache::Put
// updates the ParTable and then writes out what FormatParTable makes of it. The order of the
// entries is the only record of how recently each was used. Load has to come before Put, or the
// first save replaces the file without its old entries.
constexpr const char* kRevisionWord = "search";
constexpr size_t kHeaderLines = 2;
// The longest entry line ("expert advanced 86399999 21904") is 30 bytes with
// its LF; with room for CRs, anything larger is not ours.
constexpr size_t kLargestFile = 64 + kParCacheEntries * 40;

bool IsValidPar(int64_t par) { return par >= kLowestScore && par <= kHighestScore; }

}  // namespace

bool IsValidParKey(const ParKey& key) {
  return key.difficultyIndex >= 0 && key.difficultyIndex <= 3 && key.number >= 0 &&
         key.number <= kLastBoardNumber;
}

std::optional<int32_t> ParTable::Find(const ParKey& key) const {
  for (const ParEntry& entry : entries)
    if (entry.key == key) return entry.par;
  return std::nullopt;
}

bool ParTable::Put(const ParKey& key, int32_t par) {
  if (!IsValidParKey(key) || !IsValidPar(par)) return false;
  // Removing the old entry first moves a repeated key to the end, and keeps a full table from
  // dropping another board to replace one it already holds.
  std::erase_if(entries, [&](const ParEntry& entry) { return entry.key == key; });
  // Leaves room for the new entry: with 1000 entries, 1000 - 1000 + 1 = 1 goes from the front, and
  // the push brings the count back to 1000.
  if (entries.size() >= kParCacheEntries)
    entries.erase(entries.begin(),
                  entries.begin() + static_cast<ptrdiff_t>(entries.size() - kParCacheEntries + 1));
  entries.push_back({key, par});
  return true;
}

std::string FormatParTable(const ParTable& table) {
  std::string text = kParVersionLine;
  text += '\n';
  text += kRevisionWord;
  text += ' ';
  text += std::to_string(table.revision);
  text += '\n';
  for (const ParEntry& entry : table.entries) {
    text += RowWords(entry.key.difficultyIndex, entry.key.advanced);
    text += ' ';
    text += std::to_string(entry.key.number);
    text += ' ';
    text += std::to_string(entry.par);
    text += '\n';
  }
  return text;
}

std::optional<ParTable> ParseParTable(const std::string& bytes) {
  const std::vector<std::string_view> lines = FileLines(bytes);
  if (lines.size() < kHeaderLines || lines.size() > kHeaderLines + kParCacheEntries)
    return std::nullopt;
  if (lines[0] != kParVersionLine) return std::nullopt;
  const std::vector<std::string_view> header = SplitText(lines[1], ' ');
  if (header.size() != 2 || header[0] != kRevisionWord) return std::nullopt;
  const std::optional<int64_t> revision = ParseWholeNumber(header[1]);
  if (!revision || *revision < 0 || *revision > kLastParRevision) return std::nullopt;

  ParTable table;
  table.revision = *revision;
  for (size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::vector<std::string_view> words = SplitText(lines[i], ' ');
    if (words.size() != 4) return std::nullopt;
    const std::optional<RowKey> row = ParseRowWords(words[0], words[1]);
    const std::optional<int64_t> number = ParseWholeNumber(words[2]);
    const std::optional<int64_t> par = ParseWholeNumber(words[3]);
    // The ranges are checked on the 64-bit values, so the casts to int32_t below cannot cut a
    // large number down to one that looks valid.
    if (!row || !number || !par || *number < 0 || *number > kLastBoardNumber || !IsValidPar(*par))
      return std::nullopt;
    const ParKey key{row->difficultyIndex, row->advanced, static_cast<int32_t>(*number)};
    if (table.Find(key)) return std::nullopt;  // each board once
    // Appending in file order keeps the order of use that FormatParTable wrote.
    table.entries.push_back({key, static_cast<int32_t>(*par)});
  }
  return table;
}

StoredLoad ParCache::Load() {
  std::optional<ParTable> read;
  StoredLoadDetail detail;
  const StoredLoad loaded = LoadStoredFile(path_, kLargestFile, ParseParTable, read, &detail);
  setAsideAs_ = std::move(detail.setAsideAs);
  mayWrite_ = loaded != StoredLoad::Kept;
  unreadError_ = detail.unread ? detail.error : 0;
  // Figures of another revision are dropped here, and the current revision is stamped on the table
  // so that the next save carries it.
  table_ = read && read->revision == revision_ ? *read : ParTable{};
  table_.revision = revision_;
  return loaded;
}

bool ParCache::Put(const ParKey& key, int32_t par) {
  // A refused par leaves lastSave_ as it was. An accepted one stays in memory even when the save
  // is skipped or fails, so Find returns it although this method gives false.
  if (!table_.Put(key, par)) return false;
  // A file of the game's own: replaced whole, never rewritten in place.
  lastSave_ =
      mayWrite_ ? WriteFileReplacing(path_, FormatParTable(table_), InPlace::Never) : WriteResult{};
  return mayWrite_ && lastSave_.ok();
}

}  // namespace quorvale
