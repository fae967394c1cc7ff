// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/data_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

// The installed layout's way from the game's folder to its data folder, set
// by the build from the install directories (cmake/install.cmake).
#ifndef QUORVALE_GAME_TO_DATA
#define QUORVALE_GAME_TO_DATA "../../share/quorvale"
#endif

namespace quorvale {
namespace {

// Any entry counts, a broken link or a folder too: what the player put in
// the working directory is theirs to answer for, and the reader says what
// is wrong with it.
bool Present(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string RunningExecutable() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace

std::string InstalledDataFolderOf(const std::string& executable) {
  const size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return {};
  const std::filesystem::path folder = executable.substr(0, slash + 1) + QUORVALE_GAME_TO_DATA;
  // The game's path has its links resolved: ".." steps are taken as written,
  // so the help page's path a player is shown reads plainly.
  return folder.lexically_normal().string();
}

const std::string& InstalledDataFolder() {
  static const std::string folder = [] {
    std::string found = InstalledDataFolderOf(RunningExecutable());
    return IsFolder(found) ? found : std::string();
  }();
  return folder;
}

std::string DataFile(const std::string& relative, const std::string& installedFolder) {
  if (relative.empty() || relative.front() == '/' || Present(relative) || installedFolder.empty())
    return relative;
  std::string installed = installedFolder;
  if (installed.back() != '/') installed += '/';
  installed += relative;
  return Present(installed) ? installed : relative;
}

std::string DataFile(const std::string& relative) {
  return DataFile(relative, InstalledDataFolder());
}

}  // namespace quorvale
