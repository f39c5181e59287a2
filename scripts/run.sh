#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor on the game's files in ./data.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build
if [ -x "$root/build/halvex" ]; then
  exec "$root/build/halvex"
fi
exec "$root/build/halvex-cli" --data data exe
