#!/usr/bin/env bash
# The rendering and start-up figures, measured the way they are quoted: the heaviest level played by the
# autopilot at 720 x 1280 through the software GL driver on two cores (frames per second, draw calls and
# triangles per frame from the run summary), then the start-up beside bench/bare_window
# (tests/play/startup.sh). Run it on a quiet machine after `make build`.
# Usage: bench/figures.sh [build folder, default build]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$root/build}
game=$build/app/gelatower
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# Two cores for the game and two rasteriser threads, as on a small phone-class machine.
LP_NUM_THREADS=2 taskset -c 0,1 "$game" --headless --autoplay --levels 1 --level-file "$root/assets/data/levels/Level8.json" \
    --size 720x1280 --mute --assets "$root/assets" --data-dir "$work/data" --screenshot "$work/level8.png" \
    --summary "$work/level8.json" >"$work/level8.log" 2>&1
python3 - "$work/level8.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
r = s["render"]
print(f"Level8, 720x1280, 2 cores: {r['fps']:.1f} fps over {s['frames']} frames; "
      f"{r['draw_calls']['mean']:.1f} draw calls (most {r['draw_calls']['max']}), "
      f"{r['triangles']['mean']:.0f} triangles (most {r['triangles']['max']}) per frame; "
      f"frame_ms median {s['frame_ms']['median']}")
PY
bash "$root/tests/play/startup.sh" "$game" "$root/assets" 11
