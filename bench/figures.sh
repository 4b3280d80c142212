#!/usr/bin/env bash
# The rendering and start-up figures, measured the way they are quoted: the heaviest level played by the
# autopilot at 720 x 1280 through the software GL driver on two cores (tests/play/render_speed.sh: frames
# per second, draw calls and triangles per frame from the run summary), then the start-up beside
# bench/bare_window (tests/play/startup.sh). Run it on a quiet machine after `make build`.
# Usage: bench/figures.sh [build folder, default build]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$root/build}
game=$build/app/gelatower
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# Two cores for the game and two rasteriser threads, as on a small phone-class machine.
LP_NUM_THREADS=2 taskset -c 0,1 bash "$root/tests/play/render_speed.sh" "$game" "$root/assets"
bash "$root/tests/play/startup.sh" "$game" "$root/assets" 11
