// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file of the player's that cannot be used (damaged, cut short, from another
// version) is moved out of the way rather than deleted, so nothing the player
// had is lost and the game can start that file afresh.
#include <string>

namespace quorvale {

// Renames `path` to "<path>.bad", or, when that is taken, to the first free
// "<path>.bad.2" .. "<path>.bad.9"; with all of them taken, "<path>.bad.9" is
// replaced. Returns the new name, or an empty text when the rename failed (no
// such file, a folder that takes no change); `path` is then left as it was.
std::string SetAside(const std::string& path);

}  // namespace quorvale
