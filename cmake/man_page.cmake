# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time (from cmake/install.cmake): writes the manual page
# with the folder of the installed files under the final prefix (without
# DESTDIR), compressed beside QUORVALE_MAN_OUTPUT as QUORVALE_MAN_OUTPUT.gz.
if(IS_ABSOLUTE "${QUORVALE_DATA_DIR}")
  set(QUORVALE_MAN_DATA_DIR "${QUORVALE_DATA_DIR}")
else()
  set(QUORVALE_MAN_DATA_DIR "${CMAKE_INSTALL_PREFIX}/${QUORVALE_DATA_DIR}")
endif()
# roff: a backslash starts an escape, and a plain '-' may print as a hyphen.
string(REPLACE "\\" "\\e" QUORVALE_MAN_DATA_DIR "${QUORVALE_MAN_DATA_DIR}")
string(REPLACE "-" "\\-" QUORVALE_MAN_DATA_DIR "${QUORVALE_MAN_DATA_DIR}")
configure_file("${QUORVALE_MAN_TEMPLATE}" "${QUORVALE_MAN_OUTPUT}" @ONLY)
include("${CMAKE_CURRENT_LIST_DIR}/gzip.cmake")
quorvale_gzip("${QUORVALE_MAN_OUTPUT}" "${QUORVALE_MAN_OUTPUT}.gz")
