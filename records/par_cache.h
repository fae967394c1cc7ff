// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The par of each board already worked out, so a board's par is searched for
// once: for a difficulty, a mode and a board number, the score the par search
// found. Kept in par.dat beside config.cfg, the most recently used last; past
// kParCacheEntries boards the least recently used are dropped.
//
// The file, one line each, LF (a CR before it is accepted):
//   Quorvale par 1
//   search <revision>
//   <difficulty> <mode> <number> <par>
// revision: which par search found the figures (0..999,999); a file of
// another revision is no longer of use and is started afresh, not set aside.
// Then up to kParCacheEntries entries, each board once: difficulty and mode
// as in statistics.dat, number 0..kLastBoardNumber, par a score a game can
// end with. A file that breaks any rule is damaged as a whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/stored_file.h"
#include "settings/text_file.h"

namespace quorvale {

inline constexpr const char* kParFile = "par.dat";
inline constexpr const char* kParVersionLine = "Quorvale par 1";
inline constexpr size_t kParCacheEntries = 1000;  // about 30 KB of file
inline constexpr int64_t kLastParRevision = 999'999;

struct ParKey {
  int difficultyIndex = 0;  // 0..3, see kDifficultyWords
  bool advanced = false;
  int32_t number = 0;  // 0..kLastBoardNumber

  bool operator==(const ParKey&) const = default;
};

struct ParEntry {
  ParKey key;
  int32_t par = 0;

  bool operator==(const ParEntry&) const = default;
};

// The entries in memory, least recently used first.
struct ParTable {
  int64_t revision = 0;
  std::vector<ParEntry> entries;

  // The par of `key`, if known; does not count as a use.
  std::optional<int32_t> Find(const ParKey& key) const;
  // Sets the par of `key` and makes it the most recently used, dropping the
  // least recently used beyond kParCacheEntries. false for a key or a par
  // out of range (then nothing changes).
  bool Put(const ParKey& key, int32_t par);

  bool operator==(const ParTable&) const = default;
};

// True for a key whose fields are in range.
bool IsValidParKey(const ParKey& key);

std::string FormatParTable(const ParTable& table);
// nullopt when the bytes are damaged in any way.
std::optional<ParTable> ParseParTable(const std::string& bytes);

// The par cache in its file: loaded once, saved whole (crash-safe) after
// every new par. Not thread-safe: the window calls it from the GUI thread
// with the par its search thread handed back.
class ParCache {
 public:
  // revision: the par search's, 0..kLastParRevision (see the file above).
  explicit ParCache(int64_t revision, std::string path = kParFile)
      : path_(std::move(path)), revision_(revision) {
    table_.revision = revision;
  }

  // A file of another revision loads as Read with no entries; its
  // figures go at the next save.
  StoredLoad Load();
  std::optional<int32_t> Find(const ParKey& key) const { return table_.Find(key); }
  // Keeps the par and saves; false when it was refused or the save failed.
  bool Put(const ParKey& key, int32_t par);

  const ParTable& Table() const { return table_; }
  const std::string& Path() const { return path_; }
  // Why the file could not be read at the last Load (it is then kept as it
  // is); 0 when it was read, missing or damaged.
  int UnreadError() const { return unreadError_; }
  // What the last Load set aside (empty: nothing), and how the last save went.
  const std::string& SetAsideAs() const { return setAsideAs_; }
  const WriteResult& LastSave() const { return lastSave_; }

 private:
  std::string path_;
  int64_t revision_;
  ParTable table_;
  bool mayWrite_ = true;
  int unreadError_ = 0;
  std::string setAsideAs_;
  WriteResult lastSave_;
};

}  // namespace quorvale
