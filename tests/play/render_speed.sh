#!/usr/bin/env bash
# The heaviest level drawn through GL at 720 x 1280 (headless with --screenshot: fixed steps, unpaced
# frames) by the autopilot for 900 frames. The summary's draw calls and triangles per frame are the same on
# every run, so they are held to bounds: far-away curved shapes draw with their lower-detail stand-ins
# (about 36,000 triangles a frame against 110,000 at full detail) and repeated meshes batch. The frame
# rate depends on the machine and its load, so it is only printed (bench/figures.sh measures it
# on two cores).
# Usage: render_speed.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

"$game" --headless --autoplay --level-file "$assets/data/levels/Level8.json" --size 720x1280 --frames 900 \
    --mute --assets "$assets" --data-dir "$work/data" --screenshot "$work/shot.png" --summary "$work/summary.json" \
    >"$work/log.txt" 2>&1 || fail "gelatower exited with status $?: $(tail -5 "$work/log.txt")"

python3 - "$work/summary.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
r = s["render"]
print(f"render_speed: Level8 at 720x1280: {r['fps']:.1f} frames per second, "
      f"{r['draw_calls']['mean']:.1f} draw calls (most {r['draw_calls']['max']}) and "
      f"{r['triangles']['mean']:.0f} triangles (most {r['triangles']['max']}) per frame, on {s['device']['gl_renderer']}")
def check(ok, what):
    if not ok:
        sys.exit(f"render_speed: {what}: {json.dumps(r)}")
check(s["frames"] == 900, "frames")
check(r["fps"] > 0, "no frame rate")
check(0 < r["triangles"]["mean"] <= 60000, "triangles per frame")
check(0 < r["draw_calls"]["mean"] <= 150, "draw calls per frame")
PY
echo "render_speed: ok"
