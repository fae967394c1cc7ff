# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make_records_dat <path>: writes the records.dat that ships in assets/.
add_executable(make_records_dat ${CMAKE_CURRENT_LIST_DIR}/make_records_dat.cpp)
target_link_libraries(make_records_dat PRIVATE quorvale_records)
set_target_properties(make_records_dat PROPERTIES AUTOMOC OFF)
