// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window keeps to itself, reached by the window tests and the
// benchmarks: they stop its timer, set its counters and draw straight onto
// its picture.
#include <QTimer>
#include <cstdint>

#include "ui/drawing.h"
#include "ui/game_form.h"

namespace quorvale {

struct FormTestAccess {
  static Drawing& Picture(TGameForm& form) { return form.draw_; }
  static QTimer& Timer(TGameForm& form) { return form.Timer1; }
  static void SetIdleTicks(TGameForm& form, int32_t ticks) { form.idleTicks_ = ticks; }
  static void SetHelpAvailable(TGameForm& form, bool available) { form.helpAvailable_ = available; }
};

}  // namespace quorvale
