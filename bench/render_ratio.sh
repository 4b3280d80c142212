#!/usr/bin/env bash
# The drawing figure: the heaviest level played by the autopilot at 720 x 1280, headless with a screenshot
# (GL through the offscreen driver, unpaced: the mode of tests/play/render_speed.sh), at high and at low
# quality, each beside bench/boxes (a plain instanced renderer: textured boxes in one draw call) drawing
# the same triangles per frame as the game's run did, in the same run of this script and on the same
# cores. Prints the frame rates, the game's draw calls and triangles per frame, and the game's frame rate
# as a share of the plain renderer's. Run it after `make build`, on a quiet machine.
# Usage: bench/render_ratio.sh [build folder, default build]
#   CORES (default 4,5): the cores both programs run on; the software rasteriser gets two threads.
#   REPEATS (default 1): runs of each program, taken in turns; the best frame rate of each counts, which
#   keeps a busy machine's pauses out of the ratio.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$root/build}
cores=${CORES:-4,5}
repeats=${REPEATS:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LP_NUM_THREADS=2

for quality in high low; do
    for run in $(seq "$repeats"); do
        taskset -c "$cores" "$build/app/gelatower" --headless --autoplay --size 720x1280 --frames 900 --mute \
            --level-file "$root/assets/data/levels/Level8.json" --assets "$root/assets" \
            --data-dir "$work/data-$quality-$run" --quality "$quality" --screenshot "$work/shot.png" \
            --summary "$work/$quality-$run.json" >"$work/log.txt" 2>&1 ||
            { echo "render_ratio: gelatower exited with status $?: $(tail -5 "$work/log.txt")" >&2; exit 1; }
        triangles=$(python3 -c 'import json, sys; print(round(json.load(open(sys.argv[1]))["render"]["triangles"]["mean"]))' \
            "$work/$quality-$run.json")
        taskset -c "$cores" "$build/bench/boxes" --size 720x1280 --frames 900 --triangles "$triangles" \
            >"$work/boxes-$quality-$run.txt"
    done
    python3 - "$quality" "$work" "$repeats" <<'PY'
import json, re, sys
quality, work, repeats = sys.argv[1], sys.argv[2], int(sys.argv[3])
games = [json.load(open(f"{work}/{quality}-{run}.json"))["render"] for run in range(1, repeats + 1)]
boxes = [open(f"{work}/boxes-{quality}-{run}.txt").read() for run in range(1, repeats + 1)]
r = max(games, key=lambda g: g["fps"])
plain = max(float(re.search(r"([0-9.]+) frames per second", b).group(1)) for b in boxes)
print(f"render_ratio: {quality}: Level8 {r['fps']:.1f} fps, {r['draw_calls']['mean']:.1f} draw calls and "
      f"{r['triangles']['mean']:.0f} triangles per frame; plain instanced {plain:.1f} fps "
      f"({boxes[0].split(',')[0].removeprefix('boxes: ')}); ratio {r['fps'] / plain:.2f}"
      + (f" (best of {repeats})" if repeats > 1 else ""))
PY
done
