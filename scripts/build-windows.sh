#!/usr/bin/env bash
# Cross-compiles halvex.exe and halvex-cli.exe for 64-bit Windows on Debian 12 and packs them
# into build-win/halvex-windows-x86_64.zip.
#
# zlib, libpng, SDL 1.2 and wxWidgets are built for Windows from Debian's own source packages
# (apt-get source, through a source list that only this script uses) and kept in a cache
# folder, $HALVEX_WIN_CACHE or ~/.cache/halvex-win, so that later runs only rebuild Halvex.
# Delete a library's stamp in CACHE/stamps (or the whole cache) to build it again.
#
# Everything is linked statically except SDL, whose LGPL licence asks that users can swap
# it: SDL.dll ships beside the programs, with the licence texts in licences/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${HALVEX_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/halvex-win}"
. "$(dirname "$0")/debian-mirror.sh"
mirror="$(debian_mirror)"
jobs="${HALVEX_WIN_JOBS:-2}"
build="$root/build-win"
host=x86_64-w64-mingw32
prefix="$cache/prefix"
mkdir -p "$cache/stamps" "$cache/src" "$prefix/include" "$prefix/lib"

say() { echo "== $*"; }

install_tools() {
  local packages=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 mingw-w64-tools cmake ninja-build
                  make pkg-config dpkg-dev xz-utils bzip2 zip libcli11-dev nlohmann-json3-dev)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  say "installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get with a source list, package lists and download cache of its own in the cache
# folder: the machine's apt configuration is neither read for sources nor changed.
private_apt() {
  mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
  cat >"$cache/apt/sources.list" <<LIST
deb-src $mirror bookworm main
deb-src $mirror bookworm-updates main
LIST
  local sandbox=()
  [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
  apt-get -q -o Dir::Etc::sourcelist="$cache/apt/sources.list" -o Dir::Etc::sourceparts=/nonexistent \
    -o Dir::State::Lists="$cache/apt/lists" -o Dir::Cache="$cache/apt/cache" "${sandbox[@]}" "$@"
}

# Unpacks Debian's source package (with Debian's patches applied) and prints its folder. A
# folder unpacked by an earlier, interrupted run is used again, so that make goes on where it
# stopped.
fetch_source() {
  local package=$1
  local dir="$cache/src/$package"
  if [ -f "$dir/unpacked/.halvex-unpacked" ]; then
    echo "$dir/unpacked"
    return
  fi
  if [ ! -f "$cache/stamps/apt-lists" ]; then
    private_apt update >&2
    touch "$cache/stamps/apt-lists"
  fi
  rm -rf "$dir"
  mkdir -p "$dir"
  (cd "$dir" && private_apt source --download-only "$package" >&2 &&
     dpkg-source --no-check -x ./*.dsc unpacked >/dev/null)
  touch "$dir/unpacked/.halvex-unpacked"
  echo "$dir/unpacked"
}

# Runs "build_NAME SOURCE_FOLDER" once per cache; the stamp records the Debian version built.
build_library() {
  local name=$1 package=$2
  [ -f "$cache/stamps/$name" ] && return
  say "building $name for Windows from Debian's $package"
  local src
  src=$(fetch_source "$package")
  ("build_$name" "$src")
  mkdir -p "$prefix/licences/$name"
  local text
  for text in debian/copyright LICENSE COPYING docs/licence.txt docs/lgpl.txt; do
    [ -f "$src/$text" ] && cp "$src/$text" "$prefix/licences/$name/"
  done
  (cd "$src" && dpkg-parsechangelog -S Version) >"$cache/stamps/$name"
}

cross_env() {
  CC="$host-gcc-posix" CXX="$host-g++-posix" AR="$host-gcc-ar-posix" \
  RANLIB="$host-gcc-ranlib-posix" RC="$host-windres" WINDRES="$host-windres" \
  CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" \
  PKG_CONFIG_PATH="" "$@"
}

build_zlib() {
  cd "$1"
  cross_env env CHOST=$host ./configure --static --prefix="$prefix"
  nice -n 15 make -j"$jobs" libz.a
  make install
}

build_libpng() {
  cd "$1"
  cross_env ./configure --host=$host --prefix="$prefix" --disable-shared --enable-static \
    --disable-tools --disable-tests
  nice -n 15 make -j"$jobs"
  make install
}

build_sdl() {
  cd "$1"
  # Only SDL's surfaces are used: no audio, joystick or CD-ROM code is needed.
  cross_env ./configure --host=$host --prefix="$prefix" --enable-shared --disable-static \
    --disable-audio --disable-joystick --disable-cdrom
  nice -n 15 make -j"$jobs"
  make install
}

build_wxwidgets() {
  cd "$1"
  mkdir -p build-msw && cd build-msw
  # Halvex uses wxWidgets' core and base libraries only; everything that needs a library
  # Debian strips from its source package (expat, jpeg, tiff) is left out.
  local options=(--host=$host --prefix="$prefix" --with-msw --disable-shared
    --with-zlib=sys --with-libpng=sys --without-libjpeg --without-libtiff --without-expat
    --without-opengl --without-libcurl --disable-xrc --disable-html --disable-aui
    --disable-propgrid --disable-ribbon --disable-richtext --disable-stc --disable-webview
    --disable-mediactrl --disable-sound --disable-debugreport --disable-sockets --disable-url
    --disable-protocol --disable-fs_inet --disable-svg --disable-precomp-headers
    --disable-debug_info --disable-tests)
  # Configuring again would make the make of an interrupted run start from scratch.
  if [ ! -f Makefile ] || [ "$(cat .halvex-configured 2>/dev/null)" != "${options[*]}" ]; then
    cross_env ../configure "${options[@]}"
    echo "${options[*]}" >.halvex-configured
  fi
  nice -n 15 make -j"$jobs"
  make install
}

# The Windows build finds CLI11 and nlohmann-json, header-only, through Debian's packages of
# them copied into the prefix: pointing it at /usr/include would mix in the build machine's
# C library headers.
stage_header_libraries() {
  rm -rf "$prefix/include/CLI" "$prefix/include/nlohmann" \
         "$prefix/share/cmake/CLI11" "$prefix/share/cmake/nlohmann_json"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/include/CLI /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

build_halvex() {
  say "building Halvex for Windows"
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DHALVEX_WIN_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DHALVEX_TESTS=OFF -DHALVEX_BENCH=OFF \
    -DCMAKE_EXE_LINKER_FLAGS="-static" \
    -DwxWidgets_CONFIG_EXECUTABLE="$prefix/bin/wx-config" >/dev/null
  nice -n 15 cmake --build "$build" -j "$jobs"
}

pack() {
  local stage="$build/halvex-windows-x86_64"
  rm -rf "$stage" "$stage.zip"
  mkdir -p "$stage/licences"
  cp "$build/halvex.exe" "$build/halvex-cli.exe" "$prefix/bin/SDL.dll" "$stage/"
  $host-strip "$stage"/*.exe "$stage"/*.dll
  cp -r "$prefix/licences/." "$stage/licences/"
  local gcc_copyright=/usr/share/doc/gcc-mingw-w64-base/copyright
  [ -f "$gcc_copyright" ] && cp "$gcc_copyright" "$stage/licences/gcc-runtime"
  local winpthreads_copyright=/usr/share/doc/mingw-w64-x86-64-dev/copyright
  [ -f "$winpthreads_copyright" ] && cp "$winpthreads_copyright" "$stage/licences/mingw-w64"
  # Every DLL the programs load must be Windows' own or shipped in the zip.
  local dll
  for dll in $($host-objdump -p "$stage"/*.exe "$stage"/*.dll | sed -n 's/^\s*DLL Name: //p' | sort -u); do
    [ -f "$stage/$dll" ] && continue
    case "${dll,,}" in
      libstdc++*|libgcc*|libwinpthread*|zlib*|libpng*|wx*)
        echo "$dll would have to ship beside the programs; it should be linked statically" >&2
        exit 1 ;;
    esac
  done
  (cd "$build" && zip -qr "$(basename "$stage").zip" "$(basename "$stage")")
  say "wrote $stage.zip"
}

install_tools
build_library zlib zlib
build_library libpng libpng1.6
build_library sdl libsdl1.2
build_library wxwidgets wxwidgets3.2
stage_header_libraries
build_halvex
pack
