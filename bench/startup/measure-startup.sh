#!/bin/sh
# Time to the first painted window, measured in one hyperfine run under Xvfb:
# a bare toolkit window of the editor's size against each editor named. Run it
# in a folder whose data/ holds the game's files (the editor paints the first
# scenario in its first frame).
# Usage: bench/startup/measure-startup.sh EDITOR...
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${TMPDIR:-/tmp}/halvex-startup
mkdir -p "$out"
cc -O2 -shared -fPIC -o "$out/exitAfterFirstFrame.so" "$here/exitAfterFirstFrame.c" -ldl
c++ -O2 -o "$out/bareWindow" "$here/bareWindow.cpp" $(wx-config --cxxflags --libs core,base)
# Paths with spaces are not supported.
commands=""
for program in "$out/bareWindow" "$@"; do
    commands="$commands \"LD_PRELOAD=$out/exitAfterFirstFrame.so $program\""
done
eval exec xvfb-run -a -s "'-screen 0 1280x1024x24'" hyperfine --warmup 2 --runs ${RUNS:-20} "$commands"
