// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>

namespace quorvale {

TextLineReader::TextLineReader(std::string_view bytes)
    : rest_(bytes.substr(0, bytes.find(kEndOfFile))) {}

std::string_view TextLineReader::NextLine() {
  if (ended_) return {};
  const size_t end = rest_.find('\r');
  const std::string_view line = rest_.substr(0, end);
  if (end == std::string_view::npos) {
    ended_ = true;  // the last line, ended by the end of the file or by Ctrl-Z
    return line;
  }
  rest_.remove_prefix(end + 1);
  if (!rest_.empty() && rest_.front() == '\n') rest_.remove_prefix(1);
  return line;
}

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

std::optional<int32_t> ParseInteger(const std::string& text, bool allowHex) {
  const size_t n = text.size();
  size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (allowHex && i < n && text[i] == '$') {
    base = 16;
    ++i;
  } else if (allowHex && i + 1 < n && text[i] == '0' && text[i + 1] == 'x') {
    base = 16;
    i += 2;
  }
  if (i == n) return std::nullopt;

  // One past the largest magnitude, so a long run of digits cannot overflow.
  constexpr int64_t kLimit = int64_t{1} << 31;
  int64_t magnitude = 0;
  for (; i < n; ++i) {
    const int d = DigitValue(text[i]);
    if (d >= base) return std::nullopt;
    magnitude = magnitude * base + d;
    if (magnitude > kLimit) return std::nullopt;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t done = ::write(fd, p, left);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += done;
    left -= static_cast<size_t>(done);
  }
  return true;
}

// Temporary names a writer tries before it gives up: <target>.<pid>.<0..99>.tmp
constexpr int kTempAttempts = 100;

// Decimal digits as std::to_string writes them: no sign, no leading zero.
bool PlainNumber(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process of that number is gone, or is this one: no save of ours is in
// progress while we are about to start one, so a file of our number was left
// by an earlier process that had the same number.
bool WriterGone(std::string_view pid) {
  if (pid.size() > 9) return true;  // beyond any pid_t this system hands out
  const pid_t writer = static_cast<pid_t>(std::stol(std::string(pid)));
  if (writer <= 0) return false;
  if (writer == ::getpid()) return true;
  return ::kill(writer, 0) != 0 && errno == ESRCH;
}

}  // namespace

bool IsStaleTemporary(const std::string& targetName, const std::string& name) {
  // <target>.<pid>.<attempt>.tmp, exactly as WriteFileReplacing names them.
  const std::string_view suffix = ".tmp";
  if (name.size() <= targetName.size() + 1 + suffix.size()) return false;
  if (name.compare(0, targetName.size(), targetName) != 0 || name[targetName.size()] != '.')
    return false;
  if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  const std::string_view middle = std::string_view(name).substr(
      targetName.size() + 1, name.size() - targetName.size() - 1 - suffix.size());
  const size_t dot = middle.find('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view pid = middle.substr(0, dot);
  const std::string_view attempt = middle.substr(dot + 1);
  if (!PlainNumber(pid) || !PlainNumber(attempt) || attempt.size() > 3) return false;
  if (std::stoi(std::string(attempt)) >= kTempAttempts) return false;
  return WriterGone(pid);
}

void RemoveStaleTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string targetName = target.filename().string();
  if (targetName.empty()) return;
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeEc;
    // symlink_status: a link is judged as itself, never by what it points to.
    if (!fs::is_regular_file(it->symlink_status(typeEc)) || typeEc) continue;
    if (IsStaleTemporary(targetName, name)) ::unlink(it->path().c_str());
  }
}

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
    pieces.push_back(text.substr(start, at - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

std::optional<int32_t> ParseInt32(const std::string& text) { return ParseInteger(text, true); }

std::optional<int32_t> ParseDecimal32(const std::string& text) { return ParseInteger(text, false); }

int RemoveFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno;
  // Kept as the player made it: read-only, or no file of ours at all.
  if (S_ISREG(info.st_mode)) {
    if (::access(path.c_str(), W_OK) != 0) return errno;
    if ((info.st_mode & 0222) == 0) return EACCES;
  } else if (!S_ISLNK(info.st_mode)) {
    return kNotARegularFile;
  }
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

namespace {

// Links followed before a save gives up and replaces the link itself: the
// kernel's own limit for one path.
constexpr int kMaxLinkDepth = 40;

// The file a save of `path` is to replace. A symbolic link is followed to the
// file it names, through a chain of them, so a records.dat linked to a table
// shared elsewhere keeps its link and the shared table gets the new content.
// The file at the end need not exist yet. A chain that never ends (a loop)
// gives `path` itself, as a plain file is the best a save can leave there.
std::string SaveTarget(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path target(path);
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec)) || ec) return target.string();
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return path;
    // A relative link counts from the folder that holds the link.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return path;
}

// The save of a file whose folder takes no new files: the file itself is
// rewritten, the only way the save is not lost there. The new bytes go over
// the old ones and reach the disk before the old length is cut, so the file
// never holds less than a whole text.
WriteResult WriteInPlace(const std::string& target, const std::string& bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return {errno};
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    error = kNotARegularFile;  // a pipe or a device is no file of ours to write
  else if (!WriteAll(fd, bytes) || ::fsync(fd) != 0 ||
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
    error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return {error};
}

}  // namespace

WriteResult WriteFileReplacing(const std::string& path, const std::string& bytes, InPlace inPlace) {
  const std::string target = SaveTarget(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // Only a regular file is ever replaced: a pipe, a device or a folder there
  // (or at the end of a link) stays as it is, as root too, and the save fails.
  if (exists && !S_ISREG(existing.st_mode))
    return {S_ISDIR(existing.st_mode) ? EISDIR : kNotARegularFile};
  // A file the player made read-only is kept as it is: the rename below needs
  // only the folder's permission and would replace it all the same. Its mode
  // says so even to root, whom the system lets write anything.
  if (exists && ::access(target.c_str(), W_OK) != 0) return {errno};
  if (exists && (existing.st_mode & 0222) == 0) return {EACCES};

  // A save killed part way leaves its temporary file behind; without this
  // they would pile up beside the target, one per interrupted save.
  RemoveStaleTemporaries(target);

  // The temporary file lies beside the target so the rename stays within one
  // file system and is atomic. O_EXCL keeps us off a stale or foreign file.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
    temp = target + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      const int error = errno;
      // The folder takes no new file, but the file may still be writable.
      if (exists && inPlace == InPlace::AsLastResort && (error == EACCES || error == EPERM))
        return WriteInPlace(target, bytes);
      return {error};
    }
  }
  if (fd < 0) return {EEXIST};
  // The new file keeps the mode the player gave the old one (a table shared
  // with a group, a private one), not the umask's default. Where the file
  // system has no modes to set, the save goes on without.
  if (exists && S_ISREG(existing.st_mode)) ::fchmod(fd, existing.st_mode & 07777);

  // fsync before the rename: otherwise a crash right after it could leave the
  // new name pointing at data that never reached the disk. The directory is not
  // synced; after a power cut the old table may come back, but always whole.
  int error = WriteAll(fd, bytes) && ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  // Looked at once more right before: what took the file's place meanwhile
  // is not replaced either.
  struct stat now {};
  if (error == 0 && ::lstat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode))
    error = kNotARegularFile;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temp.c_str());
  return {error};
}

}  // namespace quorvale
