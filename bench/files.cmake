# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
quorvale_add_bench(bench_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_files.cpp
                   LIBS quorvale_records quorvale_settings)
set_target_properties(bench_files PROPERTIES AUTOMOC OFF)
