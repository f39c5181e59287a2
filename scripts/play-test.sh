#!/usr/bin/env bash
# Plays a scenario saved by Halvex in the real game and compares the first
# frame of the mission with Halvex's own picture of the same cells.
#
#   HALVEX_PLAY_TEST=1 scripts/play-test.sh [BUILD_DIR]
#
# Runs only when HALVEX_PLAY_TEST=1, the complete game is in $HALVEX_GAME
# (default: ../shared/game beside the source tree) and dosbox, Xvfb, xdotool
# and ImageMagick are installed; otherwise it exits with 77, which CTest
# shows as skipped. The game folder is only read: `halvex-cli play` makes a
# play folder of its own under a temporary cache folder.
#
# What it does: SCENA001.INI from the game's archive with two units and a
# structure added near the starting view and the cursor moved out of it, saved through Halvex's INI writer,
# is played as the Atreides' first mission in DOSBox under its own Xvfb
# display. The intro, menu, house choice and briefings are passed with the
# keys a player would press, each chosen from what the screen shows, until
# the mission's screen appears; DOSBox's screenshot key (Ctrl+F5) then
# captures it and the next few frames at the game's 320 x 200 pixels. Of the tactical view (15 x 10
# cells of 16 pixels below the 40 rows of menu and message bar) every cell
# the game shows whole, not black under the shroud and with every neighbour
# in the view and not shrouded (the game blends the shroud's edge in), must
# equal Halvex's picture at zoom 1 pixel for pixel. Cells with a unit are
# compared and listed apart: the game may move or turn a unit before its
# first frame is caught, so they do not fail the test. Which cells the view shows is found from the
# screenshot: the offset from the scenario's TacticalPos is searched within
# three cells, and the one where most shown cells agree is taken.
set -uo pipefail

skip() { echo "play test skipped: $*"; exit 77; }
fail() { echo "play test FAILED: $*" >&2; exit 1; }

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd) || fail "no build folder ${1:-$source_dir/build}"
game=${HALVEX_GAME:-$source_dir/../shared/game}
cli=$build/halvex-cli

[ "${HALVEX_PLAY_TEST:-}" = 1 ] || skip "set HALVEX_PLAY_TEST=1 to run it"
[ -f "$game/DUNE2.EXE" ] && [ -f "$game/MENTAT.PAK" ] || skip "no complete game in $game (set HALVEX_GAME)"
for tool in dosbox Xvfb xdotool convert import; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (apt-get install dosbox xvfb xdotool imagemagick)"
done
[ -x "$cli" ] || fail "build halvex-cli first ($cli)"

work=$(mktemp -d "${TMPDIR:-/tmp}/halvex-play-test.XXXXXX")
keep=${HALVEX_PLAY_TEST_KEEP:-}
xvfb_pid=
dosbox_pid=
cleanup() {
    [ -n "$dosbox_pid" ] && kill "$dosbox_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    if [ -n "$keep" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# --- The scenario: SCENA001 with two units and a structure, saved by Halvex.
"$cli" --data "$game" pak extract "$game/SCENARIO.PAK" SCENA001.INI -o "$work/original.ini" ||
    fail "cannot read SCENA001.INI from the game's archive"
info=$("$cli" --data "$game" info --json "$work/original.ini") || fail "halvex-cli info failed"
tactical=$(jq -r '.. | objects | .tacticalPos? // empty' <<<"$info" | head -n 1)
scale=$(jq -r '.. | objects | .mapScale? // empty' <<<"$info" | head -n 1)
[ -n "$tactical" ] && [ -n "$scale" ] || fail "no TacticalPos or MapScale in: $info"
view_x=$((tactical % 64))
view_y=$((tactical / 64))
# Cells packed as row * 64 + column, a few cells into the starting view.
cell() { echo $(((view_y + $2) * 64 + view_x + $1)); }
# The cursor goes outside the view: the game frames whatever stands at it as selected.
awk -v tank="$(cell 10 6)" -v quad="$(cell 4 3)" -v silo="$(cell 5 6)" -v cursor="$(cell 20 12)" '
    { sub(/\r$/, "") }
    /^\[UNITS\]/ { print; print "ID090=Atreides,Tank,256," tank ",64,Guard"; print "ID091=Atreides,Quad,256," quad ",128,Guard"; next }
    /^\[STRUCTURES\]/ { print; print "ID001=Atreides,Spice Silo,256," silo; next }
    /^CursorPos=/ { print "CursorPos=" cursor; next }
    { print }' "$work/original.ini" | sed 's/$/\r/' >"$work/edited.ini"
"$cli" --data "$game" convert "$work/edited.ini" -o "$work/SCENA001.INI" || fail "Halvex could not save the scenario"
grep -q "Spice Silo,256,$(cell 5 6)" "$work/SCENA001.INI" || fail "the added structure is not in the saved scenario"
# The cells units stand on: the game may have moved or turned them before its first frame is caught.
units=$("$cli" --data "$game" info --json "$work/SCENA001.INI" | jq -r '[.units[].position] | map(tostring) | join(" ")')

# --- The play folder, made by halvex-cli play as the editor makes it.
dry=$(XDG_CACHE_HOME="$work/cache" "$cli" --data "$game" play "$work/SCENA001.INI" --game "$game" --dry-run) ||
    fail "halvex-cli play --dry-run failed"
folder=$(head -n 1 <<<"$dry")
[ -f "$folder/SCENA001.INI" ] || fail "the play folder $folder has no SCENA001.INI"
mkdir -p "$work/captures"
# Settings of this test only: no sound, an unscaled 320 x 200 window, screenshots here.
cat >"$work/test.conf" <<EOF
[sdl]
fullscreen=false
output=surface
autolock=false
[dosbox]
captures=$work/captures
[render]
frameskip=0
aspect=false
scaler=none
[cpu]
cycles=fixed 20000
[mixer]
nosound=true
[sblaster]
sbtype=none
[gus]
gus=false
[speaker]
pcspeaker=false
[midi]
mpuhack=none
mpu401=none
EOF

# --- A display of our own.
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
export SDL_AUDIODRIVER=dummy

# DOSBox's SDL sometimes fails to open a fresh Xvfb display; a few tries get it.
window=
for _ in 1 2 3 4 5; do
    dosbox -conf "$folder/halvex-dosbox.conf" -conf "$work/test.conf" >"$work/dosbox.log" 2>&1 &
    dosbox_pid=$!
    window=$(timeout 10 xdotool search --sync --name DOSBox 2>/dev/null | head -n 1)
    [ -n "$window" ] && kill -0 "$dosbox_pid" 2>/dev/null && break
    kill "$dosbox_pid" 2>/dev/null
    dosbox_pid=
    window=
    sleep 1
done
[ -n "$window" ] || fail "DOSBox did not open its window: $(tail -n 2 "$work/dosbox.log")"

# --- Through the intro, the menu, the house choice and the briefings.
shot=$work/screen.png
pixel() { convert "$shot" -format "%[hex:p{$1,$2}]" info: 2>/dev/null; }
screen() {
    import -window "$window" "$shot" 2>/dev/null || { echo none; return; }
    if [ "$(pixel 5 5)" = B67D0C ] && [ "$(pixel 250 50)" = 04043C ]; then echo mission
    elif [ "$(pixel 100 150)" = B2B2C7 ]; then echo menu
    elif [ "$(pixel 160 60)" = 0C590C ] && [ "$(pixel 5 5)" = 000000 ]; then echo houses
    elif [ "$(pixel 180 180)" = C39A41 ] && [ "$(pixel 260 180)" = C39A41 ]; then echo yes-no
    elif [ "$(pixel 180 180)" = 141428 ] && [ "$(pixel 260 180)" = C39A41 ]; then echo proceed
    else echo other; fi
}
press() { xdotool key --window "$window" "$1" 2>/dev/null; }
proceeded=
state=
for _ in $(seq 400); do
    kill -0 "$dosbox_pid" 2>/dev/null || fail "DOSBox ended early: $(tail -n 2 "$work/dosbox.log")"
    state=$(screen)
    case $state in
        mission) break ;;
        menu) press Return ;;   # Play a Game
        houses) press a ;;      # Atreides
        yes-no) press y ;;      # join the house
        proceed) press p; proceeded=1 ;;
        other) [ -z "$proceeded" ] && press Escape ;;  # the intro and the Mentat's lines
    esac
    sleep 0.5
done
[ "$state" = mission ] || fail "the mission's screen never came (last screen: $state; see $shot)"

# The pointer away from the tactical view, then the first frames captured: the
# game animates flags and moves units, so a cell counts as equal when one of
# the first few frames shows it as Halvex draws it.
xdotool mousemove --window "$window" 300 190 2>/dev/null
frames=6
for frame in $(seq "$frames"); do
    xdotool key --window "$window" ctrl+F5 2>/dev/null
    for _ in $(seq 50); do
        [ "$(ls "$work"/captures/*.png 2>/dev/null | wc -l)" -ge "$frame" ] && break
        sleep 0.1
    done
    sleep 0.2
done
captures=$(ls "$work"/captures/*.png 2>/dev/null | sort)
[ -n "$captures" ] || fail "DOSBox wrote no screenshot"
sleep 0.5
cp "$(head -n 1 <<<"$captures")" "${HALVEX_PLAY_TEST_SHOT:-$work/mission-start.png}"

# --- Halvex's picture of the play area at zoom 1, and the comparison.
"$cli" --data "$game" render "$work/SCENA001.INI" -o "$work/halvex.png" || fail "halvex-cli render failed"
# Each pixel as the VGA's 6-bit red, green and blue: DOSBox widens them to 8 bits as v * 4 + v / 16,
# Halvex as v * 4, so the same colour of the game's palette differs in the low two bits.
pixels() { convert "$1" -depth 8 rgb:- | od -An -v -tu1 -w3 | awk '{ print int($1 / 4) "," int($2 / 4) "," int($3 / 4) }'; }
size=$(identify -format '%w %h' "$work/halvex.png")
# The play area's first cell for each MapScale, from the executable's table.
area_x=(1 16 21)
area_y=(1 16 21)
{
    echo "$size ${area_x[$scale]} ${area_y[$scale]} $view_x $view_y $(wc -l <<<"$captures")"
    pixels "$work/halvex.png"
    while read -r capture; do
        convert "$capture" -crop 240x160+0+40 +repage "$work/view.png"
        pixels "$work/view.png"
    done <<<"$captures"
} | awk -v units="$units" -f "$source_dir/scripts/play-test-compare.awk"
