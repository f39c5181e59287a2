# Sourced by the scripts that fetch Debian packages from outside the machine's own apt setup
# (a chroot's debootstrap, a private source list). debian_mirror prints the Debian mirror to
# use: $HALVEX_DEBIAN_MIRROR when set, else the first source of this machine's apt
# configuration that serves bookworm's main component (not its security archive), from
# sources.list, sources.list.d/*.list and sources.list.d/*.sources (deb822 form). The project
# names no mirror of its own: the machine's choice is the one known to be reachable.
#   debian_mirror [APT_ETC]     (default /etc/apt)

# Each source as "URI<TAB>SUITES<TAB>COMPONENTS", one line per source and URI.
_apt_one_line_sources() {
  sed -e 's/#.*//' "$@" 2>/dev/null | awk '
    $1 == "deb" || $1 == "deb-src" {
      i = 2
      if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
      uri = $i; suite = $(i + 1); comps = ""
      for (j = i + 2; j <= NF; j++) comps = comps " " $j
      if (uri != "") print uri "\t" suite "\t" comps
    }'
}

_apt_deb822_sources() {
  awk '
    function flush() {
      if (uris != "" && enabled != "no")
        for (n = 1; n <= split(uris, u, " "); n++) print u[n] "\t" suites "\t" comps
      uris = ""; suites = ""; comps = ""; enabled = ""
    }
    FNR == 1 { flush() }
    /^[ \t]*#/ { next }
    /^[ \t]*$/ { flush(); next }
    {
      key = tolower($1); sub(/:$/, "", key)
      value = $0; sub(/^[^:]*:[ \t]*/, "", value)
      if (key == "uris") uris = value
      else if (key == "suites") suites = value
      else if (key == "components") comps = value
      else if (key == "enabled") enabled = tolower(value)
    }
    END { flush() }' "$@" 2>/dev/null
}

debian_mirror() {
  if [ -n "${HALVEX_DEBIAN_MIRROR:-}" ]; then
    echo "$HALVEX_DEBIAN_MIRROR"
    return
  fi
  local etc="${1:-/etc/apt}" found
  shopt -s nullglob
  local lists=("$etc"/sources.list "$etc"/sources.list.d/*.list) deb822=("$etc"/sources.list.d/*.sources)
  shopt -u nullglob
  found=$({ [ ${#lists[@]} -eq 0 ] || _apt_one_line_sources "${lists[@]}"
            [ ${#deb822[@]} -eq 0 ] || _apt_deb822_sources "${deb822[@]}"; } |
          awk -F '\t' '$1 !~ /security/ && (" " $2 " ") ~ / bookworm / && (" " $3 " ") ~ / main / { print $1; exit }')
  if [ -z "$found" ]; then
    echo "no Debian bookworm mirror with the main component in $etc/sources.list or $etc/sources.list.d;" \
         "set HALVEX_DEBIAN_MIRROR to the mirror's URI" >&2
    return 1
  fi
  echo "${found%/}"
}
