#!/bin/sh
# Time to the first painted window under Xvfb: a bare toolkit window of the editor's size
# against each editor named. Run it in a folder whose data/ holds the game's files (the editor
# paints the first scenario in its first frame).
#
# The programs take turns, one start each per round, the order turning round by round: this
# machine's start-up times drift by a tenth within minutes, so timing all starts of one program
# and then all of the next (as hyperfine does) favours whichever comes first. Each program's
# median over the rounds is printed, with its ratio to the bare window's.
# Usage: bench/startup/measure-startup.sh EDITOR...      (ROUNDS=20 by default)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${TMPDIR:-/tmp}/halvex-startup
mkdir -p "$out"
cc -O2 -shared -fPIC -o "$out/exitAfterFirstFrame.so" "$here/exitAfterFirstFrame.c" -ldl
c++ -O2 -o "$out/bareWindow" "$here/bareWindow.cpp" $(wx-config --cxxflags --libs core,base)

if [ -z "${HALVEX_STARTUP_DISPLAY:-}" ]; then
    # Again inside one X server for all rounds.
    HALVEX_STARTUP_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

rounds=${ROUNDS:-20}
count=$(($# + 1))
times="$out/times"
: >"$times"
startOnce() { # PROGRAM
    LD_PRELOAD="$out/exitAfterFirstFrame.so" "$1" >/dev/null 2>&1 </dev/null || true
}
round=0
while [ "$round" -lt $((rounds + 2)) ]; do
    index=0
    while [ "$index" -lt "$count" ]; do
        turn=$(((index + round) % count))
        if [ "$turn" -eq 0 ]; then program="$out/bareWindow"; else eval "program=\${$turn}"; fi
        start=$(date +%s%N)
        startOnce "$program"
        end=$(date +%s%N)
        # The first two rounds warm the caches and are not counted.
        [ "$round" -ge 2 ] && echo "$turn $(((end - start) / 1000))" >>"$times"
        index=$((index + 1))
    done
    round=$((round + 1))
done

median() { # TURN
    awk -v turn="$1" '$1 == turn { print $2 }' "$times" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bare=$(median 0)
printf '%-60s median %7.1f ms\n' "bare window" "$(echo "$bare" | awk '{ print $1 / 1000 }')"
turn=1
for program in "$@"; do
    value=$(median "$turn")
    printf '%-60s median %7.1f ms  %.3fx the bare window\n' "$program" \
        "$(echo "$value" | awk '{ print $1 / 1000 }')" "$(echo "$value $bare" | awk '{ print $1 / $2 }')"
    turn=$((turn + 1))
done
