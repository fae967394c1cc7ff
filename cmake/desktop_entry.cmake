# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time (from cmake/install.cmake): writes the menu entry with
# Exec naming the installed launcher. CMAKE_INSTALL_PREFIX is the final prefix
# here, without DESTDIR, which is what the desktop will run.
if(IS_ABSOLUTE "${QUORVALE_INSTALL_BINDIR}")
  set(_launcher "${QUORVALE_INSTALL_BINDIR}/quorvale")
else()
  set(_launcher "${CMAKE_INSTALL_PREFIX}/${QUORVALE_INSTALL_BINDIR}/quorvale")
endif()

# Exec quoting: inside double quotes, backslash escapes \ " ` $; a literal %
# is %%. The key's value is then a string, where each \ is written \\ again.
set(_quoted "${_launcher}")
string(REPLACE "\\" "\\\\\\\\" _quoted "${_quoted}")
string(REPLACE "\"" "\\\\\"" _quoted "${_quoted}")
string(REPLACE "`" "\\\\`" _quoted "${_quoted}")
string(REPLACE "$" "\\\\$" _quoted "${_quoted}")
string(REPLACE "%" "%%" _quoted "${_quoted}")
set(QUORVALE_DESKTOP_EXEC "\"${_quoted}\"")

configure_file("${QUORVALE_DESKTOP_TEMPLATE}" "${QUORVALE_DESKTOP_OUTPUT}" @ONLY)
