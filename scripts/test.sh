#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the unit and window tests,
# the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
display=(xvfb-run -a -s "-screen 0 1280x1024x24")

scripts/build.sh build
(cd build && "${display[@]}" ctest --output-on-failure)

scripts/build.sh build-asan -DHALVEX_SANITIZE=ON -DHALVEX_GUI=OFF -DHALVEX_BENCH=OFF
(cd build-asan && ctest --output-on-failure)

if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ scripts/build.sh build-fuzz -DHALVEX_FUZZ=ON -DHALVEX_GUI=OFF -DHALVEX_BENCH=OFF
  for f in build-fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    echo "fuzzing $name for 20 s"
    mkdir -p "build-fuzz/corpus/$name"
    seeds=("fuzz/corpus/${name#fuzz_}")
    [ -d "${seeds[0]}" ] || seeds=()
    "$f" -max_total_time=20 -max_len=65536 -print_final_stats=0 "build-fuzz/corpus/$name" "${seeds[@]}" 2>&1 | tail -n 2
  done
fi
echo "All tests passed."
