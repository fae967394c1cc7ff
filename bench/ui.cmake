# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's hot paths: a pointer move, and a full repaint; and the
# skin as the start reads it.
quorvale_add_bench(bench_ui SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp LIBS quorvale_ui QT)
target_compile_definitions(bench_ui PRIVATE QUORVALE_SOURCE_DIR_DEFAULT="${CMAKE_SOURCE_DIR}")
