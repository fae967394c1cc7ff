#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end test of the installed game: installs the build into a temporary
# prefix and plays the part of a player starting it from the menu, under a
# real X server. Run it through xvfb-run (CTest does).
#
#   install_e2e.sh <build dir> [<screenshot.png>]
#   install_e2e.sh --deb <build dir>
#
# --deb: the same for the Debian package: packs the build with cpack,
# checks the package with lintian (errors fail), and unpacks it into a scratch root
# (dpkg-deb -x) instead of installing; the screenshot and the high-density
# run are left to the install test.
#
# QUORVALE_VERSION, when set, is the version the launcher must report.
# Every path in play has a space in it, as a player's home may.
set -euo pipefail

deb=0
if [ "${1:-}" = --deb ]; then
  deb=1
  shift
fi

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=../e2e/e2e_lib.sh
source "$here/../e2e/e2e_lib.sh"
E2E_TAG=install_e2e
[ "$deb" = 1 ] && E2E_TAG=package_e2e

build=$(readlink -f -- "$1")
screenshot=${2:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvale e2e.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf -- "$work"
}
trap cleanup EXIT
E2E_LOG="$work/game.log"
cd -- "$work"  # the screenshots the waits take land here

check() {  # check <description> <command...>
  local what=$1
  shift
  "$@" || e2e_fail "$what"
  echo "ok: $what"
}

export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_DATA_HOME
app_id=io.github.quorvale.Quorvale

# ---- the installed tree ------------------------------------------------------

if [ "$deb" = 0 ]; then
  prefix="$work/pre fix"
  bindir=bin
  "${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
  menu_exec="$prefix/bin/quorvale"  # the entry names the launcher where it was installed
else
  "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; e2e_fail "cpack failed"; }
  package=$(find "$work/cpack" -maxdepth 1 -name 'quorvale_*.deb')
  [ "$(basename "$package")" = "quorvale_${QUORVALE_VERSION:-*}_$(dpkg --print-architecture).deb" ] ||
    [ -z "${QUORVALE_VERSION:-}" ] || e2e_fail "package name: $package"
  echo "ok: $(basename "$package")"
  # Errors fail; warnings are shown (a sanitizer build's package may have
  # some a release build's has not).
  lintian --fail-on error "$package" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; e2e_fail "lintian found errors"; }
  sed 's/^/lintian: /' "$work/lintian.log"
  echo "ok: lintian"
  # dpkg-shlibdeps read the libraries off the game itself.
  depends=$(dpkg-deb -f "$package" Depends)
  for lib in libqt6widgets6 libsdl2-mixer-2.0-0 fonts-dejavu-core; do
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || e2e_fail "Depends lacks $lib: $depends"
  done
  check "package is in section games" test "$(dpkg-deb -f "$package" Section)" = games
  check "package depends on xdg-utils (the help page, and with it the sound)" grep -q xdg-utils <<<"$depends"
  root="$work/root dir"
  dpkg-deb -x "$package" "$root"
  prefix="$root/usr"
  bindir=games  # where Debian keeps games
  check "nothing outside /usr" test "$(ls -A "$root")" = usr
  for f in share/doc/quorvale/copyright share/doc/quorvale/changelog.gz share/man/man6/quorvale.6.gz; do
    [ -f "$prefix/$f" ] || e2e_fail "missing usr/$f"
  done
  echo "ok: copyright, changelog and manual page in place"
  check "the manual page is in section 6" test "$(zcat "$prefix/share/man/man6/quorvale.6.gz" | grep -m1 '^\.TH' | cut -d' ' -f3)" = 6
  menu_exec="/usr/games/quorvale"  # where the package puts it, not where it was unpacked
fi
share="$prefix/share/quorvale"
launcher="$prefix/$bindir/quorvale"

check "launcher and game are executables" test -x "$launcher" -a -x "$prefix/libexec/quorvale/quorvale"
shipped=(help.html records.dat images/skin.bmp images/splash.bmp images/boxes.bmp images/newbut.bmp
         images/undobut.bmp images/optbut.bmp images/recbut.bmp images/helpbut.bmp images/clbutton.bmp
         sounds/m_surf.wav sounds/new.wav sounds/undo.wav)
for f in "${shipped[@]}"; do
  [ -f "$share/$f" ] || e2e_fail "missing share/quorvale/$f"
done
[ -f "$share/images/splash.de.bmp" ] || e2e_fail "missing share/quorvale/images/splash.de.bmp"
echo "ok: assets under share/quorvale"
[ "$(find "$share/sounds" -name '*.wav' | wc -l)" -eq 13 ] || e2e_fail "thirteen sounds expected"

desktop="$prefix/share/applications/$app_id.desktop"
check "desktop entry validates" desktop-file-validate "$desktop"
check "desktop entry is a logic game" grep -qx 'Categories=Game;LogicGame;' "$desktop"
check "desktop entry starts the installed launcher" grep -qxF "Exec=\"$menu_exec\"" "$desktop"
check "desktop entry names the themed icon by the app id" grep -qx 'Icon=io.github.quorvale.Quorvale' "$desktop"
check "desktop entry names the window's X11 class" grep -qx 'StartupWMClass=Quorvale' "$desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; e2e_fail "metainfo does not validate"; }
sed 's/^/appstream: /' "$work/appstream.log"
echo "ok: metainfo validates, pedantic too"
# What Flathub asks beyond the validator: a summary of at most 35 characters
# in every language, a developer with an id, brand colours for both schemes,
# and screenshots of a release, not of a branch.
while IFS= read -r summary; do
  [ "$(printf '%s' "$summary" | LC_ALL=C.UTF-8 wc -m)" -le 35 ] || e2e_fail "summary over 35 characters: $summary"
done < <(sed -n 's:.*<summary[^>]*>\(.*\)</summary>.*:\1:p' "$metainfo")
check "metainfo names its developer by an id" grep -qF '<developer id="io.github.quorvale">' "$metainfo"
check "metainfo has a light brand colour" grep -qF 'scheme_preference="light"' "$metainfo"
check "metainfo has a dark brand colour" grep -qF 'scheme_preference="dark"' "$metainfo"
check "screenshots name the release's tag" \
  grep -qF "/v$(sed -n 's/^project(Quorvale VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")/docs/screenshot.png" "$metainfo"
check "every release's notes are one paragraph" \
  test "$(grep -c '<release ' "$metainfo")" = "$(grep -c '^        <p>' "$metainfo")"
check "metainfo names the licences" grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo"
check "metainfo launches the desktop entry" \
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
# Its newest release comes from CHANGELOG.md: the changelog and project()
# must agree on the version being shipped.
newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ -z "${QUORVALE_VERSION:-}" ] || [ "$newest" = "$QUORVALE_VERSION" ] ||
  e2e_fail "newest release in CHANGELOG.md is $newest, project() says $QUORVALE_VERSION"
echo "ok: newest release $newest"
icons="$prefix/share/icons/hicolor"
for size in 64 256; do
  check "${size}px icon" test "$(identify -format '%m %wx%h' "$icons/${size}x${size}/apps/io.github.quorvale.Quorvale.png")" = "PNG ${size}x${size}"
done
check "scalable icon" grep -q '<svg ' "$icons/scalable/apps/io.github.quorvale.Quorvale.svg"

# ---- the launcher alone, with a stand-in game --------------------------------
# A moved copy of the tree also shows that it does not depend on the prefix.

moved="$work/moved tree"
cp -a -- "$prefix" "$moved"
cat >"$moved/libexec/quorvale/quorvale" <<'STANDIN'
#!/bin/bash
{ pwd; printf '<%s>' "$@"; echo; echo "${QUORVALE_LAUNCHER_FAILURE-}|${QUORVALE_LAUNCHER_PATH-}"; } >"$QUORVALE_STANDIN_LOG"
exit 7
STANDIN
export QUORVALE_STANDIN_LOG="$work/stand-in.log"
home="$work/home dir"
mkdir -p "$home"

for xdg in unset "" "relative/path"; do
  rc=0
  if [ "$xdg" = unset ]; then
    env -u XDG_DATA_HOME HOME="$home" "$moved/$bindir/quorvale" || rc=$?
  else
    HOME="$home" XDG_DATA_HOME="$xdg" "$moved/$bindir/quorvale" || rc=$?
  fi
  [ "$rc" -eq 7 ] || e2e_fail "launcher passes the game's exit code (XDG_DATA_HOME $xdg): got $rc"
  [ "$(sed -n 1p "$QUORVALE_STANDIN_LOG")" = "$home/.local/share/quorvale" ] ||
    e2e_fail "game runs in ~/.local/share/quorvale (XDG_DATA_HOME $xdg): $(sed -n 1p "$QUORVALE_STANDIN_LOG")"
  # printf repeats its format once even for no arguments
  [ "$(sed -n 2p "$QUORVALE_STANDIN_LOG")" = "<>" ] || e2e_fail "the game got arguments"
  [ "$(sed -n 3p "$QUORVALE_STANDIN_LOG")" = "|" ] || e2e_fail "the game was told of a failure"
done
echo "ok: launcher falls back to ~/.local/share and passes the exit code"

# A folder the launcher cannot prepare: the game is started only to tell the
# player so (what failed and where, in its environment), and stderr has the
# line too. Files stand where folders should, which stops root as well.
printf 'not a folder' >"$work/a file"
mkdir -p -- "$work/taken"
printf 'not a folder' >"$work/taken/quorvale"
launcher_failure() {  # launcher_failure <case> <what failed> <folder named> <env arguments...>
  local name=$1 kind=$2 path=$3 rc=0
  shift 3
  rm -f -- "$QUORVALE_STANDIN_LOG"
  env "$@" "$moved/$bindir/quorvale" 2>"$work/err" || rc=$?
  [ "$rc" = 7 ] || e2e_fail "launcher failure ($name): exit code $rc, not the game's"
  [ "$(sed -n 3p "$QUORVALE_STANDIN_LOG")" = "$kind|$path" ] ||
    e2e_fail "launcher failure ($name): the game was told $(sed -n 3p "$QUORVALE_STANDIN_LOG")"
  grep -q '^quorvale: ' "$work/err" || e2e_fail "launcher failure ($name): nothing on stderr"
}
launcher_failure "no home" no-home "" -u HOME -u XDG_DATA_HOME
launcher_failure "home is a file" folder "$work/a file/.local/share/quorvale" \
  -u XDG_DATA_HOME HOME="$work/a file"
launcher_failure "data folder is a file" folder "$work/taken/quorvale" XDG_DATA_HOME="$work/taken"
mv -- "$moved/share/quorvale" "$moved/share/away"
launcher_failure "game files gone" files "$moved/share/quorvale" HOME="$home"
mv -- "$moved/share/away" "$moved/share/quorvale"
check "the taken data folder stays a file" test -f "$work/taken/quorvale"
echo "ok: the launcher's failures are handed to the game to tell"

# The launcher's own options. The game takes none: anything else is turned
# away with one line and exit code 2 before the game starts.
#   arguments | exit code | what stdout starts with | stderr
options=(
  "--help|0|Usage: quorvale|"
  "-h|0|Usage: quorvale|"
  "--version|0|quorvale ${QUORVALE_VERSION:-}|"
  "--verbose|2||quorvale: unknown option '--verbose' (try quorvale --help)"
  "-platform xcb|2||quorvale: unknown option '-platform' (try quorvale --help)"
  "two words|2||quorvale: unexpected argument 'two words' (try quorvale --help)"
)
for row in "${options[@]}"; do
  IFS='|' read -r args code out err <<<"$row"
  rm -f -- "$QUORVALE_STANDIN_LOG"
  if [ "$args" = "two words" ]; then set -- "two words"; else read -ra words <<<"$args"; set -- "${words[@]}"; fi
  rc=0
  HOME="$home" "$moved/$bindir/quorvale" "$@" >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" = "$code" ] || e2e_fail "quorvale $args: exit code $rc, not $code"
  [[ "$(head -1 "$work/out")" == "$out"* ]] || e2e_fail "quorvale $args: stdout $(head -1 "$work/out")"
  if [ -n "$err" ]; then
    [ "$(cat "$work/err")" = "$err" ] || e2e_fail "quorvale $args: stderr $(cat "$work/err")"
  else
    [ ! -s "$work/err" ] || e2e_fail "quorvale $args: stderr $(cat "$work/err")"
  fi
  [ ! -e "$QUORVALE_STANDIN_LOG" ] || e2e_fail "quorvale $args started the game"
done
echo "ok: --help, --version, and options or arguments turned away with exit code 2"

# Another language: the launcher's help from the installed catalogue (gettext
# leaves the plain C locale alone, so C.UTF-8 with LANGUAGE), and the menu
# entry and metainfo with their translations merged in.
out=$(LANGUAGE=de LC_ALL=C.UTF-8 HOME="$home" "$moved/$bindir/quorvale" --help)
[[ $out == "Aufruf: quorvale"* ]] || e2e_fail "quorvale --help under LANGUAGE=de: $(head -1 <<<"$out")"
check "desktop entry in German" grep -qx 'Comment\[de\]=Räume ein Feld bunter Kästchen ab, Gruppe für Gruppe' "$desktop"
check "metainfo in German" grep -qF '<summary xml:lang="de">' "$metainfo"
check "German help page shipped" test -f "$share/help.de.html"
echo "ok: --help, menu entry and metainfo in German"
check "the launcher copies nothing into the player's folder" \
  test -z "$(find "$home/.local/share/quorvale" -mindepth 1 -print -quit)"
echo "ok: player folder left empty"

# A folder that a release up to 1.2 seeded with copies of the help page,
# pictures, sounds and first records table: the copies still byte-identical
# to a file some release shipped are dropped, and what the player changed or
# added stays. 1.0's files come from the history: the assets of the commit
# whose CHANGELOG.md first names release 1.0.
source_dir=$(readlink -f -- "$here/../..")
if git -C "$source_dir" rev-parse --verify --quiet HEAD >/dev/null 2>&1; then
  release_1_0=$(git -C "$source_dir" log --reverse --format=%H -G '^## \[1\.0\] - ' -- CHANGELOG.md | head -1)
  [ -n "$release_1_0" ] || e2e_fail "no commit names release 1.0 in CHANGELOG.md"
  old_home="$work/home of 1.0"
  old="$old_home/.local/share/quorvale"
  while read -r path; do
    mkdir -p -- "$(dirname -- "$old/${path#assets/}")"
    git -C "$source_dir" show "$release_1_0:$path" >"$old/${path#assets/}"
  done < <(git -C "$source_dir" ls-tree -r --name-only "$release_1_0" -- assets)
  cmp -s "$old/help.html" "$share/help.html" && e2e_fail "1.0's help page is this release's"
  # A copy of this release's sound and German help page, as a build of it
  # before the release seeded them, and that launcher's record.
  cp -- "$share/sounds/new.wav" "$old/sounds/new.wav"
  cp -- "$share/help.de.html" "$old/help.de.html"
  printf '# a record\n' >"$old/.quorvale-files"
  : >"$old/images/skin.bmp.part.999999999"
  # The player's own: an edited picture, a picture of their own, settings, a
  # save, and a changed table.
  printf 'edited' | dd of="$old/images/splash.bmp" bs=1 seek=4000 conv=notrunc status=none
  printf 'mine' >"$old/images/my picture.bmp"
  printf '%s\r\n' 10 20 FALSE hard TRUE FALSE TRUE >"$old/config.cfg"
  printf 'a game in progress\n' >"$old/game.sav"
  printf 'mine\r\n' >>"$old/records.dat"
  # A link where a shipped file was: the player's, even to a shipped file.
  ln -s -- "$share/sounds/undo.wav" "$old/sounds/undo.wav.link"
  rm -f -- "$old/sounds/opt.wav"
  ln -s -- "$share/sounds/opt.wav" "$old/sounds/opt.wav"
  mkdir -p -- "$work/player's"
  cp -a -- "$old/images/splash.bmp" "$old/images/my picture.bmp" "$old/config.cfg" "$old/game.sav" \
    "$old/records.dat" "$old/sounds/opt.wav" "$work/player's/"
  HOME="$old_home" "$moved/$bindir/quorvale" || [ $? -eq 7 ] || e2e_fail "the launcher failed on 1.0's folder"
  left=$(cd -- "$old" && find . -mindepth 1 ! -type d -printf '%P\n' | LC_ALL=C sort | tr '\n' '|')
  check "only the player's files are left ($left)" \
    test "$left" = "config.cfg|game.sav|images/my picture.bmp|images/splash.bmp|records.dat|sounds/opt.wav|sounds/undo.wav.link|"
  for f in images/splash.bmp "images/my picture.bmp" config.cfg game.sav records.dat; do
    cmp -s "$work/player's/$(basename -- "$f")" "$old/$f" || e2e_fail "the player's $f was touched"
  done
  check "the player's link is kept" test -L "$old/sounds/opt.wav"
  check "1.0's sounds are dropped" test ! -e "$old/sounds/delbox1.wav"
  echo "ok: 1.0's and this release's copies dropped, the player's files kept"
  # Nothing more to do at the next start.
  HOME="$old_home" "$moved/$bindir/quorvale" || [ $? -eq 7 ] || e2e_fail "the launcher failed on the cleaned folder"
  again=$(cd -- "$old" && find . -mindepth 1 ! -type d -printf '%P\n' | LC_ALL=C sort | tr '\n' '|')
  check "a second start changes nothing" test "$again" = "$left"
else
  echo "ok: no git history here, the upgrade from 1.0 is left out"
fi
rm -rf -- "$moved"

# ---- the real game under X ---------------------------------------------------

export XDG_DATA_HOME="$work/data home"
folder="$XDG_DATA_HOME/quorvale"

start_game() {  # start_game [env assignments...]; sets pid, wid, x0, y0, WIDTH, HEIGHT
  env "$@" "$launcher" >"$E2E_LOG" 2>&1 &
  pid=$!
  pids+=("$pid")
  # The launcher execs the game, so the window belongs to the launcher's process.
  wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -1) || true
  [ -n "$wid" ] || e2e_fail "the game's window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  x0=$X y0=$Y
  rm -f -- "$work/window.png"
  e2e_wait_for 100 window_painted || e2e_fail "the window never painted"
}

# True when the window's picture shows more than one colour and has stopped
# changing; it is left in $work/window.png.
window_painted() {
  e2e_settled "$work/window.png" "${WIDTH}x$HEIGHT+$x0+$y0" &&
    [ "$(identify -format %k "$work/window.png")" -gt 1 ]
}

# True when the board of the window at scale $1 differs from that of
# $work/window.png in more than $2 pixels; the screenshot is left in $work/now.png.
board_differs() {
  local s=$1
  e2e_shot "$work/now.png" "${WIDTH}x$HEIGHT+$x0+$y0" &&
    [ "$(e2e_diff_pixels "$work/window.png" "$work/now.png" "$((300 * s))x$((200 * s))+$((50 * s))+$((100 * s))")" -gt "$2" ]
}

click_skin() {  # click_skin <button> [<scale>]: clicks it once it is lit under the pointer
  local x y s=${2:-1}
  read -r x y <<<"$(e2e_skin_button "$1")"
  xdotool mousemove $((x0 + s * x)) $((y0 + s * y))
  E2E_IMAGES="$share/images" e2e_wait_for 50 e2e_skin_button_shows "$1" 1 "$s" ||
    e2e_fail "the $1 button did not light up under the pointer"
  xdotool click 1
}

close_game() {  # closes through the skin's close button and expects exit code 0
  click_skin close "${1:-1}"
  e2e_expect_exit 200 "the game did not close"
}

# A launcher's failure reaches a player who started from the menu: the game
# shows it in a box of its own, and ends with 1 once it is answered.
env -u XDG_DATA_HOME HOME="$work/a file" "$launcher" >"$E2E_LOG" 2>&1 &
pid=$!
pids+=("$pid")
e2e_wait_for 300 e2e_window "Quorvale cannot start" || e2e_fail "no box tells the launcher's failure"
box=$(e2e_window "Quorvale cannot start")
xdotool windowfocus "$box" 2>/dev/null || true
e2e_wait_for 50 e2e_has_focus "$box" || true
xdotool key Return
e2e_wait_for 100 e2e_game_ended || e2e_fail "the game did not end after telling the launcher's failure"
rc=0
wait "$pid" || rc=$?
pid=""
check "the game ends with 1 after the launcher's failure" test "$rc" = 1
check "the game was not seeded anywhere" test -f "$work/a file"

# First start in an empty folder: the game reads its pictures where they are
# installed; closing writes config.cfg.
start_game
check "window is 400 x 400" test "$WIDTH x $HEIGHT" = "400 x 400"
# The menu entry's StartupWMClass names this class.
check "the window's X11 class is Quorvale" grep -q ', "Quorvale"$' <<<"$(xprop -id "$wid" WM_CLASS)"
if [ -n "$screenshot" ]; then
  click_skin new
  e2e_wait_for 50 board_differs 1 1000 || e2e_fail "New game did not deal a board"
  e2e_wait_for 50 e2e_settled "$work/window.png" "${WIDTH}x$HEIGHT+$x0+$y0" || e2e_fail "the deal never settled"
  # Over the board until a group lights up, as in play.
  for at in "190 270" "150 290" "230 250" "110 230" "270 290" "170 210"; do
    read -r px py <<<"$at"
    xdotool mousemove $((x0 + px)) $((y0 + py))
    e2e_wait_for 10 board_differs 1 50 && break
  done
  e2e_wait_for 50 e2e_settled "$work/window.png" "${WIDTH}x$HEIGHT+$x0+$y0" || e2e_fail "the lit group never settled"
  import -window "$wid" "$work/shot.png"
  # Outside the circle the desktop shows through: make it transparent.
  convert "$work/shot.png" \( +clone -alpha transparent -fill white -draw 'circle 199.5,199.5 199.5,0' \) \
    -compose copy_opacity -composite "$screenshot"
  echo "ok: screenshot $screenshot"
fi
close_game
check "config.cfg written in the player folder" test -s "$folder/config.cfg"
for f in "${shipped[@]}"; do
  [ ! -e "$folder/$f" ] || e2e_fail "the player folder holds a copy of $f"
done
echo "ok: the first start played from the installed files, the folder holds none"

# Between the starts: the player's own settings.
sed -i '1s/^[-0-9]*/37/; 2s/^[-0-9]*/41/; 4s/^[a-z]*/hard/' "$folder/config.cfg"
cp -- "$folder/config.cfg" "$work/config.before"

# This time the desktop's opener finds no program for the help page (xdg-open
# ends with 3, as it does without a browser): the game says so.
mkdir -p -- "$work/no browser"
cat >"$work/no browser/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$1" >"$work/opened"
exit 3
STANDIN
chmod +x -- "$work/no browser/xdg-open"
start_game PATH="$work/no browser:$PATH"
check "the game reads config.cfg from the player folder" test "$x0,$y0" = "37,41"
click_skin help
e2e_wait_for 100 e2e_window Help || e2e_fail "no box says that the help page cannot be opened"
box=$(e2e_window Help)
check "the opener was given the installed help page" \
  test "$(cat "$work/opened")" = "$(readlink -f -- "$share/help.html")"
xdotool windowfocus "$box" 2>/dev/null || true
e2e_wait_for 50 e2e_has_focus "$box" || true
xdotool key Return
e2e_wait_for 50 e2e_window_gone Help || e2e_fail "the help page's box did not close"
echo "ok: the help page that cannot be opened is told, with its path"
close_game
check "config.cfg kept" cmp -s "$work/config.before" "$folder/config.cfg"
check "still no copy of the help page" test ! -e "$folder/help.html"

if [ "$deb" = 1 ]; then
  echo "PASS"
  exit 0
fi

# ---- a high-density screen ---------------------------------------------------
# At a device-pixel ratio of 2 the window keeps its 400 x 400 logical size, so
# it covers 800 x 800 screen pixels; the circle follows, and the bitmaps are
# doubled pixel for pixel, not smoothed.

# No kept game: New game then deals at once, with no question over the board.
rm -f "$folder/game.sav"
start_game QT_SCALE_FACTOR=2
check "window is 800 x 800 screen pixels at scale 2" test "$WIDTH x $HEIGHT" = "800 x 800"
click_skin new 2       # boxes in the well
xdotool mousemove 0 0
e2e_wait_for 50 board_differs 2 4000 || e2e_fail "New game did not deal a board at scale 2"
e2e_wait_for 50 e2e_settled "$work/window.png" "${WIDTH}x$HEIGHT+$x0+$y0" || e2e_fail "the deal never settled at scale 2"
e2e_shot "$work/screen.png"
convert "$work/screen.png" -crop "800x800+$x0+$y0" +repage "$work/hidpi.png"
pixel() { e2e_pixel "$work/hidpi.png" "$1" "$2"; }
corner=$(pixel 8 8)
# The window stands at (74, 82) from config.cfg: the screen's corner is bare.
root=$(e2e_pixel "$work/screen.png" 0 0)
check "corners are cut away at scale 2 ($corner)" test "$corner" = "$root"
check "the circle reaches the top edge at scale 2" test "$(pixel 400 4)" != "$root"
check "the circle reaches the left edge at scale 2" test "$(pixel 4 400)" != "$root"
# The well with its boxes: every 2 x 2 block of screen pixels is one bitmap pixel.
convert "$work/hidpi.png" -crop 600x400+100+200 +repage "$work/well.png"
convert "$work/well.png" -sample 50% -sample 200% "$work/well-blocks.png"
blurred=$(e2e_diff_pixels "$work/well.png" "$work/well-blocks.png")
check "bitmaps are scaled without blur ($blurred pixels differ)" test "$blurred" = 0
close_game 2

echo "PASS"
