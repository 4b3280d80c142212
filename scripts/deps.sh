#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need. Quick when everything is present:
# it asks dpkg first and only calls apt-get for what is missing. The JDK is for its JNI headers: the phone
# build compiles the Android bridge against them. dpkg-dev's dpkg-shlibdeps finds the Debian package's
# library dependencies; desktop-file-utils validates the desktop entry in the install test.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev python3
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev nlohmann-json3-dev libbullet-dev
  libopenal-dev libstb-dev fonts-dejavu-core xvfb xauth
  libgl1-mesa-dri libegl1-mesa-dev libgles2-mesa-dev
  openjdk-17-jdk-headless
  dpkg-dev desktop-file-utils
  ccache
)
# `deps.sh web`: what the web build (make web, make web-test) needs on top: Debian's emscripten,
# dpkg-dev for apt-get source, and Chromium with Python's websocket client for the browser test.
if [ "${1:-}" = web ]; then
  packages=(emscripten dpkg-dev chromium python3-websocket)
fi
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
