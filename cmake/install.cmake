# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` (and `make install PREFIX=...`) puts under the prefix:
#
#   bin/quorvale                                 the launcher players start (games/ in the package)
#   libexec/quorvale/quorvale                    the game itself
#   share/quorvale/                              images/, sounds/, help.html, the first records.dat
#   share/applications/<app id>.desktop          the menu entry
#   share/metainfo/<app id>.metainfo.xml         what software centres show
#   share/icons/hicolor/{64x64,256x256}/apps/<app id>.png, scalable/apps/<app id>.svg
#   share/locale/<language>/LC_MESSAGES/quorvale.mo  the launcher's --help per language
#   share/man/man6/quorvale.6.gz                 the manual page
#   share/doc/quorvale/{copyright,changelog.gz}  what a Debian package carries
#
# <app id> is QUORVALE_APP_ID, the reverse-DNS name that ties the window, the
# menu entry and the metainfo together.
#
# The game works in its current directory; the launcher gives every player a
# folder of their own (see packaging/quorvale.in).
include(GNUInstallDirs)
# Folders made by installing are rwxr-xr-x whatever the umask of the one who
# builds: the package is the same bytes for everyone.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(QUORVALE_GAME_DIR "${CMAKE_INSTALL_LIBEXECDIR}/quorvale")
set(QUORVALE_DATA_DIR "${CMAKE_INSTALL_DATADIR}/quorvale")

# The launcher finds the game and its files relative to itself, so the same
# tree works wherever --prefix or DESTDIR puts it.
file(RELATIVE_PATH QUORVALE_BIN_TO_GAME "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBEXECDIR}/quorvale/quorvale")
file(RELATIVE_PATH QUORVALE_BIN_TO_DATA "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/quorvale")
# The game finds its shipped files the same way, from its own folder (DataFile).
file(RELATIVE_PATH QUORVALE_GAME_TO_DATA "${CMAKE_INSTALL_FULL_LIBEXECDIR}/quorvale"
     "${CMAKE_INSTALL_FULL_DATADIR}/quorvale")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/game/data_file.cpp DIRECTORY ${CMAKE_SOURCE_DIR}/game
             APPEND PROPERTY COMPILE_DEFINITIONS QUORVALE_GAME_TO_DATA="${QUORVALE_GAME_TO_DATA}")
file(RELATIVE_PATH QUORVALE_BIN_TO_LOCALE "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LOCALEDIR}")
# The launcher carries the checksums of every earlier release's help page,
# pictures and sounds, to tell them from a player's own in the player's folder.
set(_released_files ${CMAKE_SOURCE_DIR}/packaging/released-files.sha256)
file(READ ${_released_files} QUORVALE_RELEASED_FILES)
string(STRIP "${QUORVALE_RELEASED_FILES}" QUORVALE_RELEASED_FILES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_released_files})
configure_file(${CMAKE_SOURCE_DIR}/packaging/quorvale.in ${CMAKE_BINARY_DIR}/packaging/quorvale @ONLY)

install(TARGETS quorvale RUNTIME DESTINATION ${QUORVALE_GAME_DIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/images DESTINATION ${QUORVALE_DATA_DIR}
        FILES_MATCHING PATTERN "*.bmp")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/sounds DESTINATION ${QUORVALE_DATA_DIR}
        FILES_MATCHING PATTERN "*.wav")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${QUORVALE_DATA_DIR}
        FILES_MATCHING PATTERN "help*.html" PATTERN "images" EXCLUDE PATTERN "sounds" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/assets/records.dat DESTINATION ${QUORVALE_DATA_DIR})

# The desktop's texts in every language of translations/LINGUAS, from its
# <language>.po: merged into the menu entry and the metainfo (gettext's
# msgfmt), and compiled for the launcher's --help.
find_program(QUORVALE_MSGFMT msgfmt REQUIRED)
set(_po_dir ${CMAKE_SOURCE_DIR}/translations)
set(_po_files "")
set(_mo_files "")
foreach(_language IN LISTS QUORVALE_LANGUAGES)
  set(_po ${_po_dir}/${_language}.po)
  set(_mo ${CMAKE_BINARY_DIR}/locale/${_language}/LC_MESSAGES/quorvale.mo)
  add_custom_command(OUTPUT ${_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${_language}/LC_MESSAGES
    COMMAND ${QUORVALE_MSGFMT} --check -o ${_mo} ${_po}
    DEPENDS ${_po} VERBATIM)
  install(FILES ${_mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${_language}/LC_MESSAGES)
  list(APPEND _po_files ${_po})
  list(APPEND _mo_files ${_mo})
endforeach()
set(_desktop_template ${CMAKE_BINARY_DIR}/packaging/${QUORVALE_APP_ID}.desktop.in)
add_custom_command(OUTPUT ${_desktop_template}
  COMMAND ${QUORVALE_MSGFMT} --desktop -d ${_po_dir}
          --template=${CMAKE_SOURCE_DIR}/packaging/${QUORVALE_APP_ID}.desktop.in -o ${_desktop_template}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${QUORVALE_APP_ID}.desktop.in ${_po_dir}/LINGUAS ${_po_files}
  VERBATIM)

# The launcher, and the menu entry that starts it: under bin/ for
# `cmake --install`, in the component "launcher"; under games/, where Debian
# keeps games, in "debian_launcher", which only the package installs (see
# cmake/package.cmake). Both are one folder below the prefix, so the
# launcher's relative paths are the same.
#
# The menu entry names the launcher by its full path, which is only known once
# `cmake --install --prefix` has chosen the prefix: written at install time,
# into a file of that prefix's own, so that two installs at once (the tests
# install and package side by side) cannot hand each other their entry.
function(quorvale_install_launcher bindir component)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/quorvale DESTINATION ${bindir}
          COMPONENT ${component} ${ARGN})
  install(CODE "
    set(QUORVALE_DESKTOP_TEMPLATE \"${_desktop_template}\")
    string(MD5 _prefix_key \"\${CMAKE_INSTALL_PREFIX}/${bindir}\")
    set(QUORVALE_DESKTOP_OUTPUT \"${CMAKE_BINARY_DIR}/packaging/desktop-\${_prefix_key}/${QUORVALE_APP_ID}.desktop\")
    set(QUORVALE_INSTALL_BINDIR \"${bindir}\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/desktop_entry.cmake\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
         TYPE FILE FILES \"\${QUORVALE_DESKTOP_OUTPUT}\")
  " COMPONENT ${component} ${ARGN})
endfunction()
quorvale_install_launcher(${CMAKE_INSTALL_BINDIR} launcher)
quorvale_install_launcher(games debian_launcher EXCLUDE_FROM_ALL)

# The metainfo's releases, the manual page's date and the Debian changelog
# come from CHANGELOG.md, read again whenever it changes.
include(${CMAKE_SOURCE_DIR}/cmake/changelog.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
set(QUORVALE_MAINTAINER "Quorvale developers <quorvale@users.noreply.github.com>")
set(QUORVALE_HOMEPAGE "https://github.com/quorvale/quorvale")
# A release tag, not a branch: the picture stays the one of this release.
set(QUORVALE_SCREENSHOT_URL "https://raw.githubusercontent.com/quorvale/quorvale/v${PROJECT_VERSION}/docs/screenshot.png")
quorvale_read_changelog(${CMAKE_SOURCE_DIR}/CHANGELOG.md)
string(STRIP "${QUORVALE_RELEASES_XML}" QUORVALE_RELEASES)
string(PREPEND QUORVALE_RELEASES "    ")
set(_metainfo ${CMAKE_BINARY_DIR}/packaging/${QUORVALE_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${QUORVALE_APP_ID}.metainfo.xml.in ${_metainfo}.in @ONLY)
add_custom_command(OUTPUT ${_metainfo}
  COMMAND ${QUORVALE_MSGFMT} --xml -d ${_po_dir} --template=${_metainfo}.in -o ${_metainfo}
  DEPENDS ${_metainfo}.in ${_po_dir}/LINGUAS ${_po_files} VERBATIM)
add_custom_target(quorvale_desktop_texts ALL DEPENDS ${_mo_files} ${_desktop_template} ${_metainfo})
# Installing the game installs these texts too, and `make install` and
# `make package` build the game alone (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY):
# whatever builds the game makes them as well, a fresh build directory included.
add_dependencies(quorvale quorvale_desktop_texts)
install(FILES ${_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

include(${CMAKE_SOURCE_DIR}/cmake/gzip.cmake)

# The manual page names the installed files' folder, known at install time.
install(CODE "
  string(MD5 _prefix_key \"\${CMAKE_INSTALL_PREFIX}\")
  set(QUORVALE_MAN_TEMPLATE \"${CMAKE_SOURCE_DIR}/packaging/quorvale.6.in\")
  set(QUORVALE_MAN_OUTPUT \"${CMAKE_BINARY_DIR}/packaging/man-\${_prefix_key}/quorvale.6\")
  set(QUORVALE_DATA_DIR \"${QUORVALE_DATA_DIR}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(QUORVALE_RELEASE_DATE \"${QUORVALE_RELEASE_DATE}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/man_page.cmake\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6\"
       TYPE FILE FILES \"\${QUORVALE_MAN_OUTPUT}.gz\")
")

string(STRIP "${QUORVALE_DEBIAN_CHANGELOG}" _debian_changelog)
file(WRITE ${CMAKE_BINARY_DIR}/packaging/changelog "${_debian_changelog}\n")
quorvale_gzip(${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
set(_docdir ${CMAKE_INSTALL_DATADIR}/doc/quorvale)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${_docdir})

set(_icons ${CMAKE_SOURCE_DIR}/packaging/icons)
set(_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# Named by the app id, as the menu entry and the window name them (Flathub
# exports only icons of that name).
install(FILES ${_icons}/quorvale-64.png DESTINATION ${_hicolor}/64x64/apps RENAME ${QUORVALE_APP_ID}.png)
install(FILES ${_icons}/quorvale-256.png DESTINATION ${_hicolor}/256x256/apps RENAME ${QUORVALE_APP_ID}.png)
install(FILES ${_icons}/quorvale.svg DESTINATION ${_hicolor}/scalable/apps RENAME ${QUORVALE_APP_ID}.svg)
