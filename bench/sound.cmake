# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# PlayEffect latency through SDL2_mixer (dummy driver); goal: median <= 20 us.
quorvale_add_bench(bench_sound SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_sound.cpp LIBS quorvale_sound)
target_compile_definitions(bench_sound PRIVATE QUORVALE_SOURCE_DIR_DEFAULT="${CMAKE_SOURCE_DIR}")
set_target_properties(bench_sound PROPERTIES AUTOMOC OFF)
