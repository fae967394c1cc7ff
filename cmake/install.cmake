# What `cmake --install` (and `make install PREFIX=...`) puts under the prefix:
#
#   bin/quorvale                                 the launcher players start
#   libexec/quorvale/quorvale                    the game itself
#   share/quorvale/                              images/, sounds/, help.html, the first records.dat
#   share/applications/quorvale.desktop          the menu entry
#   share/icons/hicolor/{64x64,256x256}/apps/quorvale.png, scalable/apps/quorvale.svg
#
# The game works in its current directory; the launcher gives every player a
# folder of their own (see packaging/quorvale.in).
include(GNUInstallDirs)

set(QUORVALE_GAME_DIR "${CMAKE_INSTALL_LIBEXECDIR}/quorvale")
set(QUORVALE_DATA_DIR "${CMAKE_INSTALL_DATADIR}/quorvale")

# The launcher finds the game and its files relative to itself, so the same
# tree works wherever --prefix or DESTDIR puts it.
file(RELATIVE_PATH QUORVALE_BIN_TO_GAME "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBEXECDIR}/quorvale/quorvale")
file(RELATIVE_PATH QUORVALE_BIN_TO_DATA "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/quorvale")
configure_file(${CMAKE_SOURCE_DIR}/packaging/quorvale.in ${CMAKE_BINARY_DIR}/packaging/quorvale @ONLY)

install(TARGETS quorvale RUNTIME DESTINATION ${QUORVALE_GAME_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/quorvale DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/images DESTINATION ${QUORVALE_DATA_DIR}
        FILES_MATCHING PATTERN "*.bmp")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/sounds DESTINATION ${QUORVALE_DATA_DIR}
        FILES_MATCHING PATTERN "*.wav")
install(FILES ${CMAKE_SOURCE_DIR}/assets/help.html ${CMAKE_SOURCE_DIR}/assets/records.dat
        DESTINATION ${QUORVALE_DATA_DIR})

# The menu entry names the launcher by its full path, which is only known once
# `cmake --install --prefix` has chosen the prefix: written at install time.
install(CODE "
  set(QUORVALE_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/packaging/quorvale.desktop.in\")
  set(QUORVALE_DESKTOP_OUTPUT \"${CMAKE_BINARY_DIR}/packaging/quorvale.desktop\")
  set(QUORVALE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/desktop_entry.cmake\")
")
install(FILES ${CMAKE_BINARY_DIR}/packaging/quorvale.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(_icons ${CMAKE_SOURCE_DIR}/packaging/icons)
set(_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${_icons}/quorvale-64.png DESTINATION ${_hicolor}/64x64/apps RENAME quorvale.png)
install(FILES ${_icons}/quorvale-256.png DESTINATION ${_hicolor}/256x256/apps RENAME quorvale.png)
install(FILES ${_icons}/quorvale.svg DESTINATION ${_hicolor}/scalable/apps)
