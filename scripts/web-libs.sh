#!/usr/bin/env bash
# Builds the libraries the web build links that emscripten does not carry, from Debian's own source
# packages of the versions installed for the desktop build: SDL2, Bullet, FreeType, HarfBuzz and SDL2_ttf.
# The header-only ones (GLM, nlohmann-json, stb) are copied from the installed -dev packages with their
# CMake config files. Everything lands in a prefix inside the cache folder; each library is built once per
# source version (a stamp file records it), so a second run takes a second.
#
#   scripts/web-libs.sh [CACHE]      CACHE defaults to $GELATOWER_WEB_CACHE, else
#                                    ${XDG_CACHE_HOME:-~/.cache}/gelatower/web-libs
#
# The cache lives outside the tree, per user, so that every clone and worktree on the machine shares it;
# two builds at once take turns on it (a lock file in it).
# The source entries apt-get source needs are those of the Debian archive this machine already uses: the
# script writes them once to /etc/apt/sources.list.d/gelatower-deb-src.sources (as root). Nothing is
# fetched from anywhere else.
set -euo pipefail
cache="${1:-${GELATOWER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gelatower/web-libs}}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
exec 9>"$cache/lock"
flock 9
prefix="$cache/prefix"
jobs="${WEB_LIB_JOBS:-$(nproc)}"
# Emscripten's tools run under the machine's Node.js, which finds Debian's node modules only through this.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
mkdir -p "$prefix/include" "$cache/src" "$cache/build" "$cache/stamps"

# Source package name and version of an installed binary package.
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1"; }

# The deb-src twins of the enabled Debian archive entries (deb822 .sources files and one-line lists).
enable_sources() {
  local list=/etc/apt/sources.list.d/gelatower-deb-src.sources
  [ -f "$list" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "web-libs: apt-get source needs Debian's source entries; run once as root: $0" >&2
    exit 1
  fi
  {
    echo "# Source entries of the Debian archive below, for scripts/web-libs.sh (apt-get source)."
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      # Each stanza whose URIs name a Debian archive, with Types set to deb-src.
      awk 'BEGIN { RS=""; ORS="\n\n" }
           /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
  } > "$list.new"
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb\s.*debian' /etc/apt/sources.list | sed 's/^deb\s/deb-src /' > /etc/apt/sources.list.d/gelatower-deb-src.list || true
    [ -s /etc/apt/sources.list.d/gelatower-deb-src.list ] || rm -f /etc/apt/sources.list.d/gelatower-deb-src.list
  fi
  mv "$list.new" "$list"
  apt-get update -qq
}

# Unpacks source package $1 at version $2 into the cache once; prints its folder.
fetch() {
  local name="$1" version="$2" upstream dir
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  dir="$cache/src/$name-$upstream"
  if [ ! -d "$dir" ]; then
    enable_sources
    # As root, apt cannot hand the download to its unprivileged user in this folder; it says so and goes
    # on as root, so it is asked to do that at once.
    local sandbox=()
    [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
    (cd "$cache/src" && apt-get source -qq "${sandbox[@]}" --only-source "$name=$version" >/dev/null)
  fi
  [ -d "$dir" ] || { echo "web-libs: apt-get source $name=$version gave no $dir" >&2; exit 1; }
  echo "$dir"
}

# Builds and installs one CMake project into the prefix unless its stamp names the same version.
#   build_lib PACKAGE SOURCE-SUBDIR CMAKE-ARGS...
build_lib() {
  local package="$1" subdir="$2"
  shift 2
  local name version dir stamp
  read -r name version <<<"$(source_of "$package")"
  stamp="$cache/stamps/$name"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then return 0; fi
  dir="$(fetch "$name" "$version")"
  echo "web-libs: building $name $version"
  local started=$SECONDS
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$dir/$subdir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.log" 2>&1 \
    || { tail -30 "$cache/build/$name.log" >&2; exit 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build/$name.log" 2>&1 \
    || { tail -30 "$cache/build/$name.log" >&2; exit 1; }
  cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1
  echo "$version" >"$stamp"
  echo "web-libs: $name took $((SECONDS - started)) s"
}

# Header-only libraries: the installed headers and CMake config files, copied as they are.
copy_headers() {
  local stamp="$cache/stamps/headers" version
  version="$(dpkg-query -W -f='${Version} ' libglm-dev nlohmann-json3-dev libstb-dev)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then return 0; fi
  rm -rf "$prefix/include/glm" "$prefix/include/nlohmann" "$prefix/include/stb"
  cp -r /usr/include/glm /usr/include/nlohmann /usr/include/stb "$prefix/include/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/glm /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  echo "$version" >"$stamp"
}

copy_headers
# Bullet: only its libraries (collision, dynamics, soft bodies and linear maths, which CMake's FindBullet
# asks for), single precision as Debian builds it.
build_lib libbullet-dev . -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF -DUSE_DOUBLE_PRECISION=OFF
# SDL2 with emscripten's video (WebGL), audio and events; no threads, so the page needs no isolation.
build_lib libsdl2-dev . -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build_lib libfreetype-dev . -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_lib libharfbuzz-dev . -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
build_lib libsdl2-ttf-dev . -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_INSTALL=ON
echo "web-libs: libraries ready in $prefix"
