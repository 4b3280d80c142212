#!/usr/bin/env bash
# The device profile of a run: the description of the device is logged once at start-up and the summary's
# "device" holds the platform's figures; a device name from the slow-device lists (--device-name) runs at
# 30 frames per second, any other at 60. With a GL context (a screenshot run) the graphics are named.
# Usage: device.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

run() {
    local name=$1
    shift
    "$game" --verbose --headless --frames 10 --assets "$assets" --data-dir "$work/data-$name" --summary "$work/$name.json" \
        "$@" 2>"$work/$name.log" || { echo "device $name: exit status $?: $(tail -5 "$work/$name.log")" >&2; exit 1; }
}

run slow --device-name SM-J200F
run plain --device-name "Pixel 8"
run drawn --screenshot "$work/drawn.png"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
def summary(name):
    return json.load(open(f"{work}/{name}.json"))["device"]
def log(name):
    return open(f"{work}/{name}.log").read()
slow, plain, drawn = summary("slow"), summary("plain"), summary("drawn")
fail = lambda message: sys.exit(f"device: {message}")
if slow["name"] != "SM-J200F" or slow["target_fps"] != 30:
    fail(f"a listed device name should run at 30 fps: {slow}")
if plain["name"] != "Pixel 8" or plain["target_fps"] != 60:
    fail(f"an unlisted device name should run at 60 fps: {plain}")
if "[Info] [DeviceManager::setPerformanceAdaptation] 30 FPS Set. Device Model: " not in log("slow"):
    fail("no 30 fps line for the listed device")
if "30 FPS Set" in log("plain"):
    fail("the unlisted device was slowed down")
for name in ("slow", "plain", "drawn"):
    if log(name).count("*** Device Info ***") != 1:
        fail(f"{name}: the device description is not logged exactly once")
    d = summary(name)
    if not (d["cpu_count"] >= 1 and d["cache_line_bytes"] > 0 and d["ram_mb"] > 0 and d["platform"]):
        fail(f"{name}: figures missing: {d}")
if plain["gl_renderer"] != "none" or drawn["gl_renderer"] in ("none", "unknown") or drawn["max_texture_size"] <= 0:
    fail(f"graphics: null renderer {plain['gl_renderer']!r}, GL {drawn}")
if f"Graphics Device Name: {drawn['gl_renderer']} ({drawn['gl_vendor']})" not in log("drawn"):
    fail("the GL renderer is not in the description")
PY
echo "device: ok"
