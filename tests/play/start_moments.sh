#!/usr/bin/env bash
# The careful autopilot completes every level of the list whatever moment it starts the runner: each
# level is played on its own with its first press delayed by each number of frames that can change what
# the runner meets. A swinging guillotine repeats every 2 s, so a level with one is tried at every delay
# from 0 to 119 frames; a wheel saw's blade (a square turning 240 degrees a second) repeats every 22.5
# frames, so a level with saws but no guillotine is tried at 0 to 22; spikes do not move, and a level
# with nothing that moves is tried at delay 0 only. The (level, delay) runs are split into SHARDS shards
# by their place in that list; this run plays shard SHARD (so that a parallel test run spreads them).
# Usage: start_moments.sh <gelatower> <assets dir> [SHARD SHARDS]
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"
shard=${3:-0}
shards=${4:-1}

mapfile -t levels < <(python3 - "$assets" <<'PY'
import json, os, sys
assets = sys.argv[1]
scene = json.load(open(os.path.join(assets, "scenes", "Game.json")))
fields = next(c["fields"] for o in scene["objects"] for c in o.get("components", []) if c["type"] == "LevelManager")
for asset in fields["_levels"]:
    data = json.load(open(os.path.join(assets, asset)))
    template = open(os.path.join(assets, data["fields"]["levelTemplate"])).read()
    delays = 120 if "Guillotine.json" in template else 23 if "Wheelsaw.json" in template else 1
    print(asset, delays)
PY
)
[[ ${#levels[@]} -gt 0 ]] || fail "no levels in the level list"

index=0
runs=0
failures=()
for entry in "${levels[@]}"; do
    read -r asset delays <<<"$entry"
    for ((delay = 0; delay < delays; delay++, index++)); do
        ((index % shards == shard)) || continue
        summary="$work/run.json"
        rm -rf "$work/data" "$summary"
        "$game" --headless --mute --autoplay --levels 1 --level-file "$assets/$asset" --start-delay "$delay" \
            --summary "$summary" --data-dir "$work/data" --assets "$assets" >/dev/null 2>"$work/run.log" ||
            fail "$asset, delay $delay: gelatower exited with status $? (log: $(tail -3 "$work/run.log"))"
        grep -q '"result":"completed"' "$summary" ||
            failures+=("$asset at delay $delay: $(grep -o '"levels":\[[^]]*\]' "$summary")")
        runs=$((runs + 1))
    done
done
((runs > 0)) || fail "shard $shard of $shards holds no run"
if ((${#failures[@]} > 0)); then
    printf '%s\n' "${failures[@]}" >&2
    fail "${#failures[@]} of $runs runs failed"
fi
echo "start_moments: shard $shard of $shards: $runs runs completed"
