#!/bin/bash
# End-to-end test of the installed game: installs the build into a temporary
# prefix and plays the part of a player starting it from the menu, under a
# real X server. Run it through xvfb-run (CTest does).
#
#   install_e2e.sh <build dir> [<screenshot.png>]
#
# Every path in play has a space in it, as a player's home may.
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR source=../e2e/e2e_lib.sh
source "$here/../e2e/e2e_lib.sh"
E2E_TAG=install_e2e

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

check() {  # check <description> <command...>
  local what=$1
  shift
  "$@" || e2e_fail "$what"
  echo "ok: $what"
}

prefix="$work/pre fix"
share="$prefix/share/quorvale"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_DATA_HOME

# ---- the installed tree ------------------------------------------------------

"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null

check "launcher and game are executables" test -x "$prefix/bin/quorvale" -a -x "$prefix/libexec/quorvale/quorvale"
shipped=(help.html records.dat images/skin.bmp images/splash.bmp images/boxes.bmp images/newbut.bmp
         images/undobut.bmp images/optbut.bmp images/recbut.bmp images/helpbut.bmp images/clbutton.bmp
         sounds/m_surf.wav sounds/new.wav sounds/undo.wav)
for f in "${shipped[@]}"; do
  [ -f "$share/$f" ] || e2e_fail "missing share/quorvale/$f"
done
echo "ok: assets under share/quorvale"
[ "$(find "$share/sounds" -name '*.wav' | wc -l)" -eq 13 ] || e2e_fail "thirteen sounds expected"

desktop="$prefix/share/applications/quorvale.desktop"
check "desktop entry validates" desktop-file-validate "$desktop"
check "desktop entry is a logic game" grep -qx 'Categories=Game;LogicGame;' "$desktop"
check "desktop entry starts the installed launcher" grep -qxF "Exec=\"$prefix/bin/quorvale\"" "$desktop"
check "desktop entry names the themed icon" grep -qx 'Icon=quorvale' "$desktop"
icons="$prefix/share/icons/hicolor"
for size in 64 256; do
  check "${size}px icon" test "$(identify -format '%m %wx%h' "$icons/${size}x${size}/apps/quorvale.png")" = "PNG ${size}x${size}"
done
check "scalable icon" grep -q '<svg ' "$icons/scalable/apps/quorvale.svg"

# ---- the launcher alone, with a stand-in game --------------------------------
# A moved copy of the tree also shows that it does not depend on the prefix.

moved="$work/moved tree"
cp -a -- "$prefix" "$moved"
cat >"$moved/libexec/quorvale/quorvale" <<'STANDIN'
#!/bin/bash
{ pwd; printf '<%s>' "$@"; echo; } >"$QUORVALE_STANDIN_LOG"
exit 7
STANDIN
export QUORVALE_STANDIN_LOG="$work/stand-in.log"
home="$work/home dir"
mkdir -p "$home"

for xdg in unset "" "relative/path"; do
  rc=0
  if [ "$xdg" = unset ]; then
    env -u XDG_DATA_HOME HOME="$home" "$moved/bin/quorvale" "two words" x || rc=$?
  else
    HOME="$home" XDG_DATA_HOME="$xdg" "$moved/bin/quorvale" "two words" x || rc=$?
  fi
  [ "$rc" -eq 7 ] || e2e_fail "launcher passes the game's exit code (XDG_DATA_HOME $xdg): got $rc"
  [ "$(sed -n 1p "$QUORVALE_STANDIN_LOG")" = "$home/.local/share/quorvale" ] ||
    e2e_fail "game runs in ~/.local/share/quorvale (XDG_DATA_HOME $xdg): $(sed -n 1p "$QUORVALE_STANDIN_LOG")"
  [ "$(sed -n 2p "$QUORVALE_STANDIN_LOG")" = "<two words><x>" ] || e2e_fail "arguments reach the game"
done
echo "ok: launcher falls back to ~/.local/share, passes arguments and the exit code"
for f in "${shipped[@]}"; do
  cmp -s "$share/$f" "$home/.local/share/quorvale/$f" || e2e_fail "player folder seeded with $f"
done
echo "ok: player folder seeded"
rm -rf -- "$moved"

# ---- the real game under X ---------------------------------------------------

export XDG_DATA_HOME="$work/data home"
folder="$XDG_DATA_HOME/quorvale"

start_game() {  # start_game [env assignments...]; sets pid, wid, X, Y, WIDTH, HEIGHT
  env "$@" "$prefix/bin/quorvale" >"$E2E_LOG" 2>&1 &
  pid=$!
  pids+=("$pid")
  # The launcher execs the game, so the window belongs to the launcher's process.
  wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -1) || true
  [ -n "$wid" ] || e2e_fail "the game's window did not appear"
  sleep 1  # first paint
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}

click() {  # click <x> <y> in the window's logical pixels, scale <s>
  local s=${3:-1}
  xdotool mousemove $((X + s * $1)) $((Y + s * $2))
  sleep 0.3
  xdotool click 1
  sleep 0.3
}

click_skin() {  # click_skin <button> [<scale>]
  local x y
  read -r x y <<<"$(e2e_skin_button "$1")"
  click "$x" "$y" "${2:-1}"
}

close_game() {  # closes through the skin's close button and expects exit code 0
  click_skin close "${1:-1}"
  e2e_expect_exit 200 "the game did not close"
}

# First start: an empty folder is seeded; closing writes config.cfg.
start_game
check "window is 400 x 400" test "$WIDTH x $HEIGHT" = "400 x 400"
if [ -n "$screenshot" ]; then
  click_skin new
  # Over the board, so a group lights up as in play.
  for at in "150 290" "152 292" "190 270" "192 272"; do
    read -r px py <<<"$at"
    xdotool mousemove $((X + px)) $((Y + py))
    sleep 0.3
  done
  sleep 0.5
  import -window "$wid" "$work/shot.png"
  # Outside the circle the desktop shows through: make it transparent.
  convert "$work/shot.png" \( +clone -alpha transparent -fill white -draw 'circle 199.5,199.5 199.5,0' \) \
    -compose copy_opacity -composite "$screenshot"
  echo "ok: screenshot $screenshot"
fi
close_game
check "config.cfg written in the player folder" test -s "$folder/config.cfg"
for f in "${shipped[@]}"; do
  cmp -s "$share/$f" "$folder/$f" || e2e_fail "player folder holds $f"
done
echo "ok: player folder seeded by the first start"

# Between the starts: the player's own settings, a newer records.dat shipped
# by an upgrade, and two files the player lost.
sed -i '1s/^[-0-9]*/37/; 2s/^[-0-9]*/41/; 4s/^[a-z]*/hard/' "$folder/config.cfg"
cp -- "$folder/config.cfg" "$work/config.before"
cp -- "$folder/records.dat" "$work/records.before"
printf 'upgrade\r\n' >>"$share/records.dat"
rm -- "$folder/help.html" "$folder/sounds/new.wav"

start_game
check "the game reads config.cfg from the player folder" test "$X,$Y" = "37,41"
close_game
check "records.dat kept" cmp -s "$work/records.before" "$folder/records.dat"
check "config.cfg kept" cmp -s "$work/config.before" "$folder/config.cfg"
check "lost files restored" cmp -s "$share/help.html" "$folder/help.html"
check "lost sound restored" cmp -s "$share/sounds/new.wav" "$folder/sounds/new.wav"

# ---- a high-density screen ---------------------------------------------------
# At a device-pixel ratio of 2 the window keeps its 400 x 400 logical size, so
# it covers 800 x 800 screen pixels; the circle follows, and the bitmaps are
# doubled pixel for pixel, not smoothed.

start_game QT_SCALE_FACTOR=2
check "window is 800 x 800 screen pixels at scale 2" test "$WIDTH x $HEIGHT" = "800 x 800"
click_skin new 2       # boxes in the well
xdotool mousemove 0 0
sleep 1
e2e_shot "$work/screen.png"
convert "$work/screen.png" -crop "800x800+$X+$Y" +repage "$work/hidpi.png"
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
