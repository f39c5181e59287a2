#!/usr/bin/env bash
# scripts/debian-mirror.sh on made-up apt configurations: the one-line and deb822 forms, a
# disabled stanza, a security archive and a foreign source skipped, the override, the failure.
set -uo pipefail
. "$(dirname "$0")/../../scripts/debian-mirror.sh"
unset HALVEX_DEBIAN_MIRROR
etc=$(mktemp -d)
trap 'rm -rf "$etc"' EXIT
failed=0
expect() {
  local want=$1 got
  shift
  got=$("$@" 2>&1)
  [ "$got" = "$want" ] || { echo "FAIL: $* gave \"$got\", not \"$want\""; failed=1; }
}

mkdir -p "$etc/lines/sources.list.d" "$etc/deb822/sources.list.d" "$etc/none/sources.list.d"
cat >"$etc/lines/sources.list" <<'LIST'
deb http://security.example/debian-security bookworm-security main
# deb http://commented.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/x.gpg] http://one.example/debian/ bookworm main contrib
LIST
cat >"$etc/deb822/sources.list.d/debian.sources" <<'LIST'
Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb deb-src
# a comment inside the stanza
URIs: http://two.example/debian
Suites: bookworm bookworm-updates
Components: main
LIST
printf 'deb http://other.example/node nodistro main\n' >"$etc/deb822/sources.list.d/node.list"
printf 'Types: deb\nURIs: http://other.example/node\nSuites: nodistro\nComponents: main\n' \
  >"$etc/none/sources.list.d/node.sources"

expect "http://one.example/debian" debian_mirror "$etc/lines"
expect "http://two.example/debian" debian_mirror "$etc/deb822"
expect "no Debian bookworm mirror with the main component in $etc/none/sources.list or $etc/none/sources.list.d; set HALVEX_DEBIAN_MIRROR to the mirror's URI" debian_mirror "$etc/none"
debian_mirror "$etc/none" >/dev/null 2>&1 && { echo "FAIL: no mirror found, yet success"; failed=1; }
expect "http://mine.example/debian" env HALVEX_DEBIAN_MIRROR=http://mine.example/debian bash -c \
  ". '$(dirname "$0")/../../scripts/debian-mirror.sh'; debian_mirror '$etc/none'"
exit $failed
