# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The start: CPU time to the first mapped window and by 1.5 s after it, and
# the memory then, the game against a bare round window that opens the mixer
# (bench/start_ratio.sh); goal: <= 1.3 x both.
find_package(X11 REQUIRED)
add_executable(start_reference ${CMAKE_CURRENT_LIST_DIR}/start_reference.cpp)
target_link_libraries(start_reference PRIVATE Qt6::Widgets PkgConfig::SDL2MIXER)
add_executable(first_map ${CMAKE_CURRENT_LIST_DIR}/first_map.cpp)
target_link_libraries(first_map PRIVATE X11::X11)
