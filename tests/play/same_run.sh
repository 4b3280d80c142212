#!/usr/bin/env bash
# Seeded headless runs repeat exactly, sound output or not: the autopilot plays the level list three
# times with one seed, twice on OpenAL's null back-end (a real device that mixes into nothing, whose
# sources play on in real time while headless frames race ahead) and once with no back-end at all (no
# device); every run gives the same frames, level results (result, row, frames), taps and sounds played.
# A run with another seed is played too, so that the comparison is known to see a difference.
# Usage: same_run.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

# run NAME DRIVERS SEED: a headless autopilot run of 8 level results, in the background.
run() {
    ALSOFT_DRIVERS=$2 "$game" --headless --autoplay --levels 8 --seed "$3" --summary "$work/$1.json" \
        --data-dir "$work/$1" --assets "$assets" 2>"$work/$1.log" ||
        { echo "same_run ($1): gelatower exited with status $?: $(tail -5 "$work/$1.log")" >&2; return 1; }
}

pids=()
run device1 null 7 & pids+=($!)
run device2 null 7 & pids+=($!)
run silent none 7 & pids+=($!)
run other null 8 & pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]

def fail(text):
    sys.exit(f"same_run: {text}")

def outcome(name):
    s = json.load(open(os.path.join(work, f"{name}.json")))
    return {"frames": s["frames"], "levels": s["levels"], "presses": s["presses"], "sounds": s["sounds"]}

first = outcome("device1")
if len(first["levels"]) != 8:
    fail(f"expected 8 results, got {first['levels']}")
log = open(os.path.join(work, "silent.log")).read()
if "No sound output" not in log:
    fail("the run with no back-end opened a sound device")
for name in ("device2", "silent"):
    again = outcome(name)
    if again != first:
        diff = {k: (first[k], again[k]) for k in first if first[k] != again[k]}
        fail(f"{name} differs from device1: {diff}")
if outcome("other") == first:
    fail("a run with another seed gave the very same outcome: the comparison sees nothing")
print(f"same_run: 3 runs of seed 7 alike over {first['frames']} frames, rows "
      f"{[l['nodes'] for l in first['levels']]}; seed 8 differs")
PY
