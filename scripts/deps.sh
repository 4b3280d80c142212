#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need. Quick when everything is present:
# it asks dpkg first and only calls apt-get for what is missing.
#   deps.sh        everything: what playing needs and what the tests, benchmarks and other builds need
#   deps.sh play   what building and playing the game needs, and nothing more (make play)
#   deps.sh web    what the web build needs on top (make web, make web-test)
set -euo pipefail
# Building and playing: the compiler and build tools, the game's libraries, the font and Mesa's drivers.
play_packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev nlohmann-json3-dev libbullet-dev
  libopenal-dev libstb-dev fonts-dejavu-core
  libgl1-mesa-dri libegl1-mesa-dev libgles2-mesa-dev
)
# Tests and the other builds. clang builds the fuzzers; Boost's signals are a benchmark's yardstick; Xvfb
# gives the windowed tests a display. The JDK is for its JNI headers: the phone build compiles the Android
# bridge against them. dpkg-dev's dpkg-shlibdeps finds the Debian package's library dependencies;
# desktop-file-utils validates the desktop entry in the install test.
test_packages=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  xvfb xauth
  openjdk-17-jdk-headless
  dpkg-dev desktop-file-utils
  ccache
)
case "${1:-}" in
  play) packages=("${play_packages[@]}") ;;
  # Debian's emscripten, dpkg-dev for apt-get source, brotli for the page's compressed copies, and Chromium
  # with Python's websocket client for the browser test.
  web) packages=(emscripten dpkg-dev brotli chromium python3-websocket) ;;
  *) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $cmd
else
  echo "Missing packages. Run as root:"
  echo "  sudo apt-get update && sudo $cmd"
  exit 1
fi
