# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound generator. `cmake --build <build> --target sounds` rewrites
# assets/sounds/*.wav from it; the files are committed, so a normal build
# never runs it.
add_executable(gen_sounds ${CMAKE_CURRENT_LIST_DIR}/gen_sounds.cpp)
set_target_properties(gen_sounds PROPERTIES AUTOMOC OFF)
add_custom_target(sounds
  COMMAND gen_sounds ${CMAKE_SOURCE_DIR}/assets/sounds
  DEPENDS gen_sounds
  COMMENT "Synthesising assets/sounds/*.wav"
  VERBATIM)
