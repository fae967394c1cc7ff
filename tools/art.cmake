# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures under assets/images/ (the splash once per language, its words
# from the built catalogues) and the application icon under
# packaging/icons/: drawn by quorvale_make_art.
# `cmake --build <dir> --target quorvale_art_assets` redraws them in the source tree.
add_library(quorvale_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/art/art.cpp ${CMAKE_CURRENT_LIST_DIR}/art/art.h
  ${CMAKE_CURRENT_LIST_DIR}/art/icon.cpp ${CMAKE_CURRENT_LIST_DIR}/art/icon.h)
target_include_directories(quorvale_art PUBLIC ${CMAKE_SOURCE_DIR})  # "tools/art/art.h"
# The pictures are drawn to the window's own measures (ui/drawing.h,
# ui/splash_design.h: the skin buttons' places, the splash's size and words).
target_link_libraries(quorvale_art PUBLIC quorvale_ui Qt6::Gui)

add_executable(quorvale_make_art ${CMAKE_CURRENT_LIST_DIR}/art/make_art.cpp)
target_link_libraries(quorvale_make_art PRIVATE quorvale_art)

add_custom_target(quorvale_art_assets
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quorvale_make_art> ${CMAKE_SOURCE_DIR}/assets
          ${CMAKE_BINARY_DIR}/translations
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quorvale_make_art> --icons ${CMAKE_SOURCE_DIR}/packaging/icons
  DEPENDS quorvale_make_art quorvale_ui_lrelease
  COMMENT "Drawing assets/images/*.bmp (a splash per language) and packaging/icons/"
  VERBATIM)
