// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/save_notices.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace quorvale {

namespace {

// The player knows a file by its name in their folder.
std::string ShownName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? path : name;
}

}  // namespace

void SaveNotices::Saved(const std::string& file, int error) {
  const std::string name = ShownName(file);
  std::lock_guard lock(mutex_);
  if (error == 0) {
    // Saved again: a later failure is news, and one not yet told is stale.
    failing_.erase(name);
    std::erase_if(pending_, [&name](const FileNotice& n) {
      return n.kind == FileNotice::Kind::NotSaved && n.file == name;
    });
    return;
  }
  if (!failing_.insert(name).second) return;
  pending_.push_back({FileNotice::Kind::NotSaved, name, error, {}});
}

void SaveNotices::SetAside(const std::string& file, const std::string& newName) {
  if (newName.empty()) return;
  std::lock_guard lock(mutex_);
  pending_.push_back({FileNotice::Kind::SetAside, ShownName(file), 0, ShownName(newName)});
}

void SaveNotices::NotRead(const std::string& file, int error) {
  if (error == 0) return;
  std::lock_guard lock(mutex_);
  pending_.push_back({FileNotice::Kind::NotRead, ShownName(file), error, {}});
}

std::vector<FileNotice> SaveNotices::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(pending_, {});
}

}  // namespace quorvale
