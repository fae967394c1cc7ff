# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
quorvale_add_bench(bench_hint
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_hint.cpp
  LIBS quorvale_game)
