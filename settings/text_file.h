// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two small text files of the game (config.cfg, records.dat) share one way
// of reading lines and one way of writing them. Bytes pass through untouched:
// every text is 8-bit Windows-1251, nothing is decoded here.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace quorvale {

inline constexpr char kEndOfFile = 26;  // Ctrl-Z: nothing after it is read

// Reads lines one at a time.
// - A line runs up to the next CR; an LF straight after that CR is part of the
//   line end. An LF on its own is an ordinary character of the line.
// - Ctrl-Z ends the file: the text before it is the current line, every later
//   line is empty.
// - A file that cannot be opened, and every line past the end, read as empty.
// Nothing is trimmed or case-folded.
class TextLineReader {
 public:
  explicit TextLineReader(const std::string& path);
  ~TextLineReader();
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  bool is_open() const { return file_ != nullptr; }
  std::string ReadLine();

 private:
  std::FILE* file_ = nullptr;
  bool ended_ = false;  // end of file or Ctrl-Z seen
};

// Signed 32-bit integer as the settings file writes and reads it: leading
// blanks skipped, one '+' or '-', then decimal digits, or hexadecimal digits
// after "$" or "0x". Anything else, nothing at all, or a value outside
// -2147483648..2147483647 gives nullopt.
std::optional<int32_t> ParseInt32(const std::string& text);

// The same, decimal digits only (the points of records.dat).
std::optional<int32_t> ParseDecimal32(const std::string& text);

// Creates or truncates `path` and writes `bytes`. Returns false on any failure;
// what the file then holds is whatever got written.
bool WriteFilePlain(const std::string& path, const std::string& bytes);

// Replaces `path` with `bytes` so that it holds either the old content or the
// new one, never a part: the bytes go to a temporary file beside it, are
// flushed to disk, and the temporary file is renamed over `path`. On failure
// the temporary file is removed and `path` is left as it was. Returns false on
// failure. Temporary files that earlier, interrupted saves of `path` left
// behind are removed first. What the player set up is kept:
// - a symbolic link is followed (through a chain of them) and the file it
//   names is replaced, its temporary file beside it; the link stays a link;
// - the new file gets the permission bits of the file it replaces;
// - a file this process may not write is left as it is and the save fails;
// - where the folder takes no temporary file but the file is writable, the
//   file is rewritten in place (the one case that is not crash-safe).
bool WriteFileReplacing(const std::string& path, const std::string& bytes);

// True when `name` (a file name, no folder) is a temporary file that
// WriteFileReplacing made for a target named `targetName`
// ("<targetName>.<pid>.<n>.tmp", both numbers plain decimal digits) and the
// process that made it is no longer running or is this one.
bool IsStaleTemporary(const std::string& targetName, const std::string& name);

// Removes the stale temporary files of `path` from its folder: regular files
// only, and only names IsStaleTemporary accepts. WriteFileReplacing calls it
// before every write.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace quorvale
