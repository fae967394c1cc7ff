// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two small text files of the game (config.cfg, records.dat) share one way
// of reading lines and one way of writing them. Bytes pass through untouched:
// every text is 8-bit Windows-1251, nothing is decoded here.
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

inline constexpr char kEndOfFile = 26;  // Ctrl-Z: nothing after it is read

// Reads the lines of a file's bytes (ReadFileCapped) one at a time.
// - A line runs up to the next CR; an LF straight after that CR is part of the
//   line end. An LF on its own is an ordinary character of the line.
// - Ctrl-Z ends the file: the text before it is the current line, every later
//   line is empty.
// - Every line past the end reads as empty, so do all lines of no bytes (a
//   file that could not be read).
// Nothing is trimmed or case-folded.
class TextLineReader {
 public:
  // Reads `bytes` where they are: they must outlive the reader.
  explicit TextLineReader(std::string_view bytes);

  std::string ReadLine() { return std::string(NextLine()); }
  // The same, pointing into the bytes.
  std::string_view NextLine();

 private:
  std::string_view rest_;  // up to Ctrl-Z, or the end
  bool ended_ = false;     // no line is left
};

// The pieces of `text` between separators; "" gives one empty piece.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// The outcome of a save: 0, or the system's error number that stopped it
// (ENOSPC for a full disk, EACCES or EROFS where writing is not allowed ...).
struct WriteResult {
  int error = 0;
  bool ok() const { return error == 0; }
  explicit operator bool() const { return ok(); }
};

// The error of a save whose file (or the file a link leads to) is there but
// is no regular file: a pipe, a device, a folder. Nothing is written there.
inline constexpr int kNotARegularFile = EINVAL;

// Whether a save may rewrite the file itself where its folder takes no new file.
enum class InPlace {
  AsLastResort,  // config.cfg and records.dat: files of the game's design, kept
                 // writable in such a folder as they always were
  Never,         // the game's own files: never rewritten in place
};

// Signed 32-bit integer as the settings file writes and reads it: leading
// blanks skipped, one '+' or '-', then decimal digits, or hexadecimal digits
// after "$" or "0x". Anything else, nothing at all, or a value outside
// -2147483648..2147483647 gives nullopt.
std::optional<int32_t> ParseInt32(const std::string& text);

// The same, decimal digits only (the points of records.dat).
std::optional<int32_t> ParseDecimal32(const std::string& text);

// Replaces `path` with `bytes` so that it holds either the old content or the
// new one, never a part: the bytes go to a temporary file beside it, are
// flushed to disk, and the temporary file is renamed over `path`. On failure
// the temporary file is removed and `path` is left as it was. Returns false on
// failure. Temporary files that earlier, interrupted saves of `path` left
// behind are removed first. What the player set up is kept:
// - a symbolic link is followed (through a chain of them) and the file it
//   names is replaced, its temporary file beside it; the link stays a link;
// - the new file gets the permission bits of the file it replaces;
// - a file this process may not write, or whose mode allows no writing, is
//   left as it is and the save fails (root too);
// - only a regular file is replaced: where the file, or the end of its link,
//   is a pipe, a device or a folder, nothing is written or renamed and the
//   save fails with kNotARegularFile;
// - where the folder takes no temporary file but the file is writable, the
//   save fails with InPlace::Never; with InPlace::AsLastResort the file is
//   rewritten in place, as safely as that can be: the new bytes are written
//   over the old ones and reach the disk before the file is cut to their
//   length, so a crash leaves either the old text, or the new text followed
//   by the old one's tail (past the lines a reader reads).
WriteResult WriteFileReplacing(const std::string& path, const std::string& bytes,
                               InPlace inPlace = InPlace::AsLastResort);

// Removes the file `path` (a link as itself); 0, or the system's error
// number: ENOENT when there is none, EACCES for a file whose mode allows no
// writing (root too), kNotARegularFile for a pipe, a device or a folder,
// which stay.
int RemoveFile(const std::string& path);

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
