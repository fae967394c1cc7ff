# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=<source> -DWORK_DIR=<scratch> -P changelog_test.cmake
# What cmake/changelog.cmake makes of a changelog with the cases a release
# brings: an Unreleased section, two releases, several sections, marks,
# XML's special characters, ';' and brackets, an item on two lines, link
# references, two releases on one day, a release with a summary, which
# stands alone for it in the metainfo. The Debian changelog must also
# satisfy dpkg-parsechangelog, and lintian's rule that each entry is later
# than the one below it.
set(QUORVALE_MAINTAINER "A Packager <a.packager@example.org>")
include(${SOURCE_DIR}/cmake/changelog.cmake)

file(WRITE ${WORK_DIR}/CHANGELOG.md [=[
# Changelog

## [Unreleased]

- Not in any release yet.

## [1.1] - 2027-02-28

### Added

- Keyboard play; the **arrows** move and `Enter` takes a group [see help].
- Redo & numbered boards <1..9999>, on a line long enough that the Debian changelog
  has to wrap it.

### Fixed

- Saves keep symlinks.

## [1.0] - 2026-12-15

The first game, told in **one** paragraph
that goes on & on.

- The game.

## [0.9] - 2026-12-15

- A preview.

[1.1]: https://example.org/compare/1.0...1.1
]=])
quorvale_read_changelog(${WORK_DIR}/CHANGELOG.md)

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}:\n--- got\n${actual}\n--- expected\n${expected}")
  endif()
endfunction()

expect("newest release" "${QUORVALE_NEWEST_RELEASE} ${QUORVALE_RELEASE_DATE}" "1.1 2027-02-28")
expect("metainfo releases" "${QUORVALE_RELEASES_XML}" [=[    <release version="1.1" date="2027-02-28">
      <description>
        <p>Added:</p>
        <ul>
          <li>Keyboard play; the arrows move and Enter takes a group [see help].</li>
          <li>Redo &amp; numbered boards &lt;1..9999&gt;, on a line long enough that the Debian changelog has to wrap it.</li>
        </ul>
        <p>Fixed:</p>
        <ul>
          <li>Saves keep symlinks.</li>
        </ul>
      </description>
    </release>
    <release version="1.0" date="2026-12-15">
      <description>
        <p>The first game, told in one paragraph that goes on &amp; on.</p>
      </description>
    </release>
    <release version="0.9" date="2026-12-15">
      <description>
        <ul>
          <li>A preview.</li>
        </ul>
      </description>
    </release>
]=])
expect("Debian changelog" "${QUORVALE_DEBIAN_CHANGELOG}" [=[quorvale (1.1) unstable; urgency=medium

  * Keyboard play; the arrows move and Enter takes a group [see help].
  * Redo & numbered boards <1..9999>, on a line long enough that the Debian
    changelog has to wrap it.
  * Fixed: Saves keep symlinks.

 -- A Packager <a.packager@example.org>  Sun, 28 Feb 2027 12:00:00 +0000

quorvale (1.0) unstable; urgency=medium

  * The game.

 -- A Packager <a.packager@example.org>  Tue, 15 Dec 2026 12:00:00 +0000

quorvale (0.9) unstable; urgency=medium

  * A preview.

 -- A Packager <a.packager@example.org>  Tue, 15 Dec 2026 11:00:00 +0000

]=])

# Weekdays across month, year and century turns (Zeller's congruence).
foreach(case "2000 1 1 Sat" "2000 2 29 Tue" "2024 3 1 Fri" "2100 12 31 Fri" "2026 12 15 Tue")
  string(REPLACE " " ";" case "${case}")
  list(GET case 0 y)
  list(GET case 1 m)
  list(GET case 2 d)
  list(GET case 3 expected)
  _quorvale_weekday(${y} ${m} ${d} weekday)
  expect("weekday of ${y}-${m}-${d}" "${weekday}" "${expected}")
endforeach()

file(WRITE ${WORK_DIR}/changelog "${QUORVALE_DEBIAN_CHANGELOG}")
execute_process(COMMAND dpkg-parsechangelog -l ${WORK_DIR}/changelog --format rfc822 --all
                OUTPUT_VARIABLE parsed ERROR_VARIABLE errors RESULT_VARIABLE failed)
string(REGEX MATCHALL "\nVersion: [^\n]*" versions "\n${parsed}")
string(REPLACE "\nVersion: " " " versions "${versions}")
string(REPLACE ";" "" versions "${versions}")
expect("dpkg-parsechangelog" "${failed} ${errors}${versions}" "0  1.1 1.0 0.9")
