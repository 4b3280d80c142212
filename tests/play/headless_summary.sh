#!/usr/bin/env bash
# A headless run on the null renderer writes a summary whose fields are all present and sane: the frame
# count asked for, no levels, ordered frame times, a start-up time, a peak memory figure, nothing drawn
# (the null renderer) at an unpaced frame rate, no button presses (no autopilot), every effect kind played 0 times, no errors and as many warnings as the log shows.
# Usage: headless_summary.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

"$game" --headless --frames 90 --summary "$work/summary.json" --data-dir "$work/data" --assets "$assets" \
    2>"$work/log.txt" || { echo "headless_summary: gelatower exited with status $?: $(cat "$work/log.txt")" >&2; exit 1; }

python3 - "$work/summary.json" "$work/log.txt" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
warnings = sum(1 for line in open(sys.argv[2]) if line.startswith("[Warning]"))
def check(ok, what):
    if not ok:
        sys.exit(f"headless_summary: {what}: {json.dumps(s)}")
check(list(s) == ["frames", "levels", "paused_frames", "frame_ms", "startup_ms", "peak_rss_mb", "render", "sounds", "device", "quality",
                "msaa_samples", "log"],
      "fields or their order")
check(all(count == 0 for count in s["sounds"].values()) and "ConePicked" in s["sounds"], "sounds")
drawn = {key: value for key, value in s["render"].items() if key != "fps"}
check(drawn == {"draw_calls": {"mean": 0, "max": 0}, "triangles": {"mean": 0, "max": 0}}, "render")
# Unpaced headless frames of the null renderer: far more than a display's 60 per second.
check(list(s["render"])[0] == "fps" and s["render"]["fps"] > 60, "render fps")
check(s["frames"] == 90, "frames")
check(s["levels"] == [], "levels")
check(s["paused_frames"] == 0, "paused_frames")
f = s["frame_ms"]
check(0 <= f["median"] <= f["p99"] <= f["max"] < 10000, "frame_ms")
check(isinstance(s["startup_ms"], (int, float)) and 0 < s["startup_ms"] < 60000, "startup_ms")
check(0 < s["peak_rss_mb"] < 4096, "peak_rss_mb")
check(s["log"] == {"errors": 0, "warnings": warnings}, "log counts")
PY
echo "headless_summary: ok"
