# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `make package` (cpack) turns the install tree of cmake/install.cmake into a
# Debian package, quorvale_<version>_<arch>.deb, from the game already built:
# no second build, so packaging takes seconds. dpkg-shlibdeps works out the
# libraries' packages from the binary itself, so Depends follows whatever Qt
# and SDL2_mixer the build machine has.
#
# Installed under /usr with DESTDIR (CPACK_SET_DESTDIR), so the install-time
# steps see the final prefix: the menu entry starts /usr/games/quorvale and the
# manual page names /usr/share/quorvale.
set(CPACK_GENERATOR DEB)
# One package of everything, with the launcher in /usr/games.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian_launcher)
set(CPACK_PACKAGE_NAME quorvale)
set(CPACK_PACKAGE_VENDOR "The Quorvale developers")
set(CPACK_PACKAGE_CONTACT "${QUORVALE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: clear a board of coloured boxes group by group")
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_OUTPUT_FILE_PREFIX "")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVALE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws no text without a font, and the score is text.
# xdg-utils opens the help page, and without an opener the game starts no
# sound at all, so it is no mere recommendation.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils")
# qt6-wayland lets the game run as a Wayland client; qt6-translations-l10n
# translates Qt's own buttons and gettext-base the launcher's --help.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, gettext-base")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The extended description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvale is a puzzle game for one player in a round window, played with
the mouse or the keyboard alone. Point at a box and its whole group of
touching boxes of the same colour lights up, with the points it would bring;
click to take the group away. The boxes above fall, the board closes up, and
the larger the group, the more points.
.
On the keyboard the arrow keys move a cursor from box to box and Space or
Enter takes the group under it; every button has a key.
.
Four difficulties from three to six colours, two ways of closing up, undo
and redo, a hint, numbered boards to replay, and the ten best scores of each
difficulty. An unfinished game waits at the next start, statistics count the
games of each difficulty and mode, and the game speaks English, Russian,
German, French, Spanish, Brazilian Portuguese and Polish. A screen reader
reads the buttons, the score and the board.")

# `make package` packs what is built: installing must not build the whole
# tree first (tests and benchmarks included), which would take minutes.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

include(CPack)
