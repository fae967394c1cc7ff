# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags for every build, so that the game `make package`
# packs is built as Debian builds its own packages: fortified string and
# memory functions, a stack protector, and a read-only, bound-at-start
# relocation table (lintian's hardening-no-fortify-functions and
# hardening-no-bindnow).
#
# The flags are the ones dpkg-buildflags adds for "hardening=+all" over
# "hardening=-all", so optimisation, debug information and the build type stay
# CMake's. Sanitizer and fuzzing builds go without them (fortified functions
# hide errors from AddressSanitizer), as does a machine without dpkg-dev.
option(QUORVALE_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

function(quorvale_hardening_flags kind out)
  foreach(features +all -all)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${features}
              ${QUORVALE_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _failed)
    if(_failed)
      set(_flags "")
    endif()
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    set(_with${features} ${_flags})
  endforeach()
  set(_hardening ${_with+all})
  if(_with-all)
    list(REMOVE_ITEM _hardening ${_with-all})
  endif()
  set(${out} ${_hardening} PARENT_SCOPE)
endfunction()

if(QUORVALE_HARDENING AND NOT QUORVALE_SANITIZE AND NOT QUORVALE_FUZZ)
  find_program(QUORVALE_DPKG_BUILDFLAGS dpkg-buildflags)
  if(QUORVALE_DPKG_BUILDFLAGS)
    quorvale_hardening_flags(CPPFLAGS _cpp)
    quorvale_hardening_flags(CXXFLAGS _cxx)
    quorvale_hardening_flags(LDFLAGS _ld)
    message(STATUS "Hardening: ${_cpp} ${_cxx} ${_ld}")
    # _FORTIFY_SOURCE wants an optimised build, and warns without one.
    foreach(_flag IN LISTS _cpp)
      add_compile_options($<$<NOT:$<CONFIG:Debug>>:${_flag}>)
    endforeach()
    add_compile_options(${_cxx})
    add_link_options(${_ld})
  else()
    message(STATUS "Hardening: dpkg-buildflags not found, built without Debian's hardening flags")
  endif()
endif()

# The same sources give the same game wherever they are built: the folders of
# the sources and of the build stay out of the binary (debug information,
# __FILE__, and with them the build-id), as dpkg-buildflags' own
# -ffile-prefix-map does for a Debian build; the hardening flags above are
# only what it adds for hardening, so that map is set here. The timestamps of
# the packed catalogues come from SOURCE_DATE_EPOCH (the Makefile sets it from
# the last commit).
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
