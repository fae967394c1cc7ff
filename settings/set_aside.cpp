// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/set_aside.h"

#include <sys/stat.h>

#include <cstdio>

namespace quorvale {

std::string SetAside(const std::string& path) {
  constexpr int kLastNumber = 9;
  std::string name;
  for (int n = 1; n <= kLastNumber; ++n) {
    name = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
    struct stat existing {};
    // lstat: a dangling link of that name is taken too, not followed.
    if (::lstat(name.c_str(), &existing) != 0) break;
  }
  if (std::rename(path.c_str(), name.c_str()) != 0) return std::string();
  return name;
}

}  // namespace quorvale
