#!/usr/bin/env bash
# Tests the Windows build of scripts/build-windows.sh under Wine on the real game files:
#   scripts/test-windows.sh [GAME_FOLDER]     (default: $HALVEX_GAME_DATA)
# halvex-cli.exe must list, extract, map and render them byte for byte as the Linux build does,
# reached through drive letters, backslashes and names in the wrong letter case; halvex.exe
# must start under Xvfb and paint the first scenario (screenshot: /tmp/halvex-windows-editor.png).
set -Eeuo pipefail
# Every failure says where and why, never a bare exit status.
trap 'rc=$?; echo "test-windows.sh: line $LINENO: \"$BASH_COMMAND\" failed with exit status $rc" >&2; exit $rc' ERR
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$(cd "${1:-${HALVEX_GAME_DATA:?give the folder with the game files or set HALVEX_GAME_DATA}}" && pwd)"
zip="$root/build-win/halvex-windows-x86_64.zip"
[ -f "$zip" ] || { echo "test-windows.sh: no $zip: run scripts/build-windows.sh first" >&2; exit 1; }
screenshot=/tmp/halvex-windows-editor.png

# Debian's wine64 holds the 64-bit loader only; the wine, wineboot and wineserver commands
# this script calls come with the wine package.
packages=(wine wine64 xvfb xauth imagemagick unzip xdotool cmake ninja-build diffutils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for command in wine wineboot wineserver Xvfb import convert unzip xdotool cmake; do
  command -v "$command" >/dev/null || { echo "test-windows.sh: $command is missing after installing ${packages[*]}" >&2; exit 1; }
done

# The Linux build the outputs are compared with.
[ -f "$root/build/build.ninja" ] || cmake -S "$root" -B "$root/build" -G Ninja -DHALVEX_BENCH=OFF >/dev/null
nice -n 15 cmake --build "$root/build" --target halvex-cli >/dev/null
linux_cli="$root/build/halvex-cli"

work=$(mktemp -d /tmp/halvex-wine.XXXXXX)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
wine_pid=""
cleanup() {
  [ -n "$wine_pid" ] && kill "$wine_pid" 2>/dev/null
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

unzip -q "$zip" -d "$work"
app="$work/halvex-windows-x86_64"
# One wine server for the whole run, started before anything else: left to itself it quits a
# few seconds after the last program ends, and a program started just then can fail with exit
# status 1 and nothing on standard error (the way one check in a long run failed where it
# passed when run alone). It must come first: a second server refuses to start beside one that
# runs already.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >"$work/wineboot.log" 2>&1 || { echo "test-windows.sh: wineboot could not make the Wine prefix: $(tail -c 500 "$work/wineboot.log")" >&2; exit 1; }
# The game files on a drive of their own, D:, with their names in lower case: Windows
# programs see them through a drive letter and must not care about the letter case.
mkdir "$work/drive-d"
for f in "$game"/*; do ln -s "$f" "$work/drive-d/$(basename "$f" | tr 'A-Z' 'a-z')"; done
ln -s "$work/drive-d" "$WINEPREFIX/dosdevices/d:"
ln -sfn "$work" "$WINEPREFIX/dosdevices/w:"

failures=0
checked=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs one command on both builds and compares standard output, exit code and any file
# written: the Linux build reads $game, the Windows build D:\ with upper-case names.
#   same OUTPUT_NAME_OR_- LINUX_ARGS... -- WINDOWS_ARGS...
same() {
  local output=$1; shift
  local linux_args=() windows_args=()
  while [ "$1" != -- ]; do linux_args+=("$1"); shift; done
  shift
  windows_args=("$@")
  local label="${linux_args[*]}"
  local l="$work/linux" w="$work/windows"
  rm -rf "$l" "$w"; mkdir -p "$l" "$w"
  local lrc=0 wrc=0
  (cd "$l" && "$linux_cli" --data "$game" "${linux_args[@]}" >"$l/stdout" 2>"$l/stderr") || lrc=$?
  (cd "$w" && wine "$app/halvex-cli.exe" --data 'D:\' "${windows_args[@]}" >"$w/stdout" 2>"$w/stderr") || wrc=$?
  checked=$((checked + 1))
  [ "$lrc" = 0 ] || fail "$label: the Linux build failed ($lrc): $(head -c 300 "$l/stderr")"
  if [ "$wrc" != "$lrc" ]; then
    local why
    why=$(head -c 300 "$w/stderr")
    [ -n "$why" ] || why="nothing on standard error; standard output: $(head -c 200 "$w/stdout")"
    fail "$label: exit $wrc on Windows, $lrc on Linux: $why"
    return
  fi
  cmp -s "$l/stdout" "$w/stdout" || fail "$label: standard output differs"
  if [ "$output" != - ]; then
    [ -s "$l/$output" ] || fail "$label: the Linux build wrote no $output"
    cmp -s "$l/$output" "$w/$output" || fail "$label: $output differs"
  fi
}

echo "== halvex-cli.exe against the Linux build"
for pak in DUNE.PAK ENGLISH.PAK SCENARIO.PAK; do
  lower=$(echo "$pak" | tr 'A-Z' 'a-z')
  same - pak list "$game/$pak" -- pak list "D:\\$pak"
  # A forward-slash path, lower case, through another drive letter.
  same - pak list "$game/$pak" -- pak list "W:/drive-d/$lower"
done
"$linux_cli" pak list "$game/SCENARIO.PAK" | cut -f1 >"$work/scenario-members"
"$linux_cli" pak list "$game/DUNE.PAK" | cut -f1 >"$work/dune-members"
for member in $(sed -n '1p;$p' "$work/scenario-members") $(sed -n '1p;20p;$p' "$work/dune-members"); do
  archive=SCENARIO.PAK
  grep -qx "$member" "$work/dune-members" && archive=DUNE.PAK
  same member.bin pak extract "$game/$archive" "$member" -o member.bin -- \
       pak extract "D:\\$archive" "$(echo "$member" | tr 'A-Z' 'a-z')" -o member.bin
  same - pak extract "$game/$archive" "$member" -- pak extract "d:\\$(echo "$archive" | tr 'A-Z' 'a-z')" "$member"
done
same - exe -- exe
same - shapes -- shapes
for scenario in SCENA001.INI SCENH005.INI SCENO021.INI SCENO022.INI; do
  same - map "pak:$scenario" -- map "pak:$scenario"
  same - map --types "pak:$scenario" -- map --types "pak:$scenario"
  same - info --json "pak:$scenario" -- info --json "pak:$scenario"
  same picture.png render "pak:$scenario" -o picture.png -- render "pak:$scenario" -o picture.png
  same picture.png render "pak:$scenario" --zoom 2 -o picture.png -- render "pak:$scenario" --zoom 2 -o 'W:\windows\picture.png'
  same picture.png render "pak:$scenario" --minimap -o picture.png -- render "pak:$scenario" --minimap -o picture.png
  same copy.ini convert "pak:$scenario" -o copy.ini -- convert "pak:$scenario" -o copy.ini
done
same - map --seed 4242 -- map --seed 4242
# Saving over an existing file, which Windows' own rename() refuses.
(cd "$work/windows" && wine "$app/halvex-cli.exe" --data 'D:\' convert pak:SCENA001.INI -o copy.ini >/dev/null 2>&1 &&
   wine "$app/halvex-cli.exe" --data 'D:\' convert pak:SCENA002.INI -o copy.ini >/dev/null 2>&1) &&
  "$linux_cli" --data "$game" convert pak:SCENA002.INI -o "$work/linux/copy.ini" >/dev/null 2>&1 &&
  cmp -s "$work/linux/copy.ini" "$work/windows/copy.ini" || fail "convert over an existing INI file"
checked=$((checked + 1))
# A scenario from a file, named through a drive letter and backslashes.
"$linux_cli" pak extract "$game/SCENARIO.PAK" SCENA002.INI -o "$work/scena002.ini"
same - info "$work/scena002.ini" -- info 'W:\scena002.ini'
same picture.png render "$work/scena002.ini" --zoom 3 -o picture.png -- render 'W:\SCENA002.INI' --zoom 3 -o picture.png
echo "$checked comparisons, $failures differences"

echo "== halvex.exe under Xvfb"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
sleep 2
# The editor reads ./data, here through a Windows path with the names in lower case.
mkdir "$work/editor"
ln -s "$work/drive-d" "$work/editor/data"
(cd "$work/editor" && exec wine "$app/halvex.exe") >"$work/editor.log" 2>&1 &
wine_pid=$!
painted=0
for _ in $(seq 1 60); do
  sleep 2
  kill -0 "$wine_pid" 2>/dev/null || break
  import -window root "$screenshot" 2>/dev/null || continue
  # The game's landscape has dozens of colours; an empty or unpainted window a handful.
  colours=$(convert "$screenshot" -format %k info:)
  if [ "$colours" -ge 64 ]; then painted=1; sleep 3; import -window root "$screenshot"; break; fi
done
if [ "$painted" = 1 ]; then
  echo "the editor painted the first scenario: $screenshot ($(convert "$screenshot" -format %k info:) colours)"
else
  fail "the editor showed no map within 120 s (last screenshot: $screenshot): $(tail -c 500 "$work/editor.log")"
fi

kill "$wine_pid" 2>/dev/null || true
wait "$wine_pid" 2>/dev/null || true
wine_pid=""

echo "== halvex.exe opens a scenario named by a Windows path and saves it in place"
# SCENO005 loads without a warning, so no dialog stands in front of the frame.
"$linux_cli" pak extract "$game/SCENARIO.PAK" SCENO005.INI -o "$work/sceno005.ini"
cp "$work/sceno005.ini" "$work/saved.ini"
touch -d "2000-01-01" "$work/saved.ini"
(cd "$work/editor" && exec wine "$app/halvex.exe" 'W:\SAVED.INI') >"$work/editor2.log" 2>&1 &
wine_pid=$!
frame=$(timeout 120 xdotool search --sync --name "SAVED.INI - Halvex" 2>/dev/null | head -1) || true
if [ -z "$frame" ]; then
  fail "no editor window titled SAVED.INI within 120 s: $(tail -c 500 "$work/editor2.log")"
else
  xdotool windowfocus --sync "$frame" key ctrl+s
  for _ in $(seq 1 30); do
    [ "$(date -r "$work/saved.ini" +%Y)" != 2000 ] && break
    sleep 1
  done
  if [ "$(date -r "$work/saved.ini" +%Y)" = 2000 ]; then
    fail "Ctrl+S did not write W:\\SAVED.INI"
  elif ! cmp -s "$work/saved.ini" "$work/sceno005.ini"; then
    fail "the unchanged scenario was not saved byte for byte"
  else
    echo "Ctrl+S wrote W:\\SAVED.INI back byte for byte"
  fi
fi
checked=$((checked + 1))

echo "$((checked + 1 - failures)) passed, $failures failed"
if [ "$failures" -ne 0 ]; then
  echo "test-windows.sh: $failures of $((checked + 1)) checks failed (each FAIL line above says why)" >&2
  exit 1
fi
