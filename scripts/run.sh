#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor on the game's files in ./data.
# Without them it says where they go and starts on a made-up demo data set instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build
cd "$root"
if [ -n "$(find -H data -maxdepth 1 -iname 'dune2.exe' 2>/dev/null)" ]; then
  exec "$root/build/halvex"
fi
demo="$root/build/demo"
cat <<MESSAGE
The game's files are not in $root/data.
Put DUNE2.EXE, DUNE.PAK, ENGLISH.PAK and SCENARIO.PAK of your copy of the game there
(names in any letter case) and run this command again.

Starting the editor on the DEMO DATA SET instead: a small made-up executable, tiles,
shapes and three scenarios that Halvex generates itself. Nothing of it is the game's.
MESSAGE
"$root/build/tests/halvex-demo-data" "$demo/data"
cd "$demo"
exec "$root/build/halvex"
