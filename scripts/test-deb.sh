#!/usr/bin/env bash
# Installs a Halvex .deb into a throwaway Debian 12 chroot, letting apt pull its dependencies,
# and checks the installed programs: halvex-cli --help, both man pages, bash completion, and
# the editor starting under Xvfb on the game's files (screenshot: /tmp/halvex-deb-editor.png).
#   scripts/test-deb.sh PACKAGE.deb [GAME_FOLDER]     (default: $HALVEX_GAME_DATA)
# Run as root. A clean chroot is made once with debootstrap into $HALVEX_DEB_CHROOT
# (default ~/.cache/halvex-deb/bookworm) and copied for every run.
set -euo pipefail
deb="$(realpath "${1:?give the .deb to test}")"
game="${2:-${HALVEX_GAME_DATA:-}}"
clean="${HALVEX_DEB_CHROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/halvex-deb/bookworm}"
. "$(dirname "$0")/debian-mirror.sh"
mirror="$(debian_mirror)"
screenshot=/tmp/halvex-deb-editor.png
[ "$(id -u)" -eq 0 ] || { echo "run as root: chroot and mount need it" >&2; exit 1; }

for p in debootstrap imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p"
done
if [ ! -x "$clean/usr/bin/apt-get" ]; then
  rm -rf "$clean"
  mkdir -p "$(dirname "$clean")"
  debootstrap --variant=minbase bookworm "$clean" "$mirror"
fi

root=$(mktemp -d /tmp/halvex-deb.XXXXXX)
mounts=()
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  local m
  for ((m = ${#mounts[@]} - 1; m >= 0; m--)); do umount -l "${mounts[m]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$clean/." "$root/"
for m in proc dev; do
  mount --bind "/$m" "$root/$m"
  mounts+=("$root/$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/halvex.deb"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

failures=0
passed=0
check() {
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $what"; else failures=$((failures + 1)); echo "FAIL: $what"; fi
}

echo "== installing $(basename "$deb") and its dependencies"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/halvex.deb man-db xvfb >/dev/null

check "halvex-cli --help" in_root sh -c 'halvex-cli --help | grep -q "pak"'
check "man halvex-cli" in_root sh -c 'MANPAGER=cat man halvex-cli | grep -q "command-line companion"'
check "man halvex" in_root sh -c 'MANPAGER=cat man halvex | grep -q "scenario editor"'
check "bash completion of halvex-cli" in_root bash -c '
  source /usr/share/bash-completion/bash_completion
  source /usr/share/bash-completion/completions/halvex-cli
  COMP_WORDS=(halvex-cli re); COMP_CWORD=1; COMP_LINE="halvex-cli re"; COMP_POINT=${#COMP_LINE}
  _halvex_cli halvex-cli re halvex-cli
  [ "${COMPREPLY[*]}" = render ]'
check "desktop entry names the installed editor and icon" in_root sh -c '
  grep -qx "Exec=halvex" /usr/share/applications/halvex.desktop &&
  test -s /usr/share/icons/hicolor/32x32/apps/halvex.png'

if [ -n "$game" ]; then
  echo "== the installed editor under Xvfb"
  mkdir -p "$root/tmp/player/data"
  mount --bind -o ro "$(realpath "$game")" "$root/tmp/player/data"
  mounts+=("$root/tmp/player/data")
  display=$((90 + RANDOM % 100))
  # Xvfb inside the chroot is reached from outside through its abstract socket.
  chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 2
  chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root DISPLAY=":$display" \
    sh -c 'cd /tmp/player && exec halvex' >"$root/tmp/editor.log" 2>&1 &
  editor_pid=$!
  painted=0
  for _ in $(seq 1 30); do
    sleep 2
    kill -0 "$editor_pid" 2>/dev/null || break
    import -display ":$display" -window root "$screenshot" 2>/dev/null || continue
    if [ "$(convert "$screenshot" -format %k info:)" -ge 64 ]; then painted=1; break; fi
  done
  kill "$editor_pid" 2>/dev/null || true
  check "the installed editor paints the first scenario ($screenshot)" test "$painted" = 1
else
  echo "(no game folder given: the editor is not started)"
fi

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
