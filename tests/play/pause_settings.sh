#!/usr/bin/env bash
# The pause menu's switches survive a restart. A run pauses with Escape, switches the sound off (M) and the
# vibration off (V) and quits from the menu (Q): it stops at once, with the frames it stood paused in its
# summary and both switches in its save file. The next run, from that save, plays a level without a sound
# (the sound switch starts off), and a run that pauses and resumes only leaves the save file as it found it.
# Usage: pause_settings.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

run() {
    local name=$1
    shift
    "$game" --verbose --headless --seed 5 --assets "$assets" --data-dir "$work/data" --summary "$work/$name.json" \
        "$@" 2>"$work/$name.log" || fail "$name: exit status $?: $(tail -5 "$work/$name.log")"
}
saved() {
    tr -d '\0' <"$work/data/savedata/DataSO_0.sdata" | grep -ao '"disableHaptic":[a-z]*,"sound":[a-z]*'
}

run switched --frames 1000 --autoplay --press Escape@200 --press M@210 --press V@220 --press Q@230
grep -qxF "[Info] [PauseController::pause] Paused" "$work/switched.log" || fail "switched: no pause in the log"
python3 - "$work/switched.json" <<'PY' || exit 1
import json, sys
s = json.load(open(sys.argv[1]))
# Quit in frame 230 ends the run after that frame; frames 200 to 230 ended paused.
if s["frames"] != 231 or s["paused_frames"] != 31 or s["log"]["errors"] != 0:
    sys.exit(f"pause_settings: switched: frames {s['frames']}, paused {s['paused_frames']}, log {s['log']}")
PY
[[ $(saved) == '"disableHaptic":true,"sound":false' ]] || fail "switched: saved $(saved)"

run silent --autoplay --levels 1
python3 - "$work/silent.json" <<'PY' || exit 1
import json, sys
s = json.load(open(sys.argv[1]))
if [level["result"] for level in s["levels"]] != ["completed"] or any(s["sounds"].values()):
    sys.exit(f"pause_settings: silent: {s['levels']}, sounds {s['sounds']}")
PY
[[ $(saved) == '"disableHaptic":true,"sound":false' ]] || fail "silent: saved $(saved)"

cp "$work/data/savedata/DataSO_0.sdata" "$work/before.sdata"
run paused --frames 300 --autoplay --press Escape@100 --press Escape@150
cmp -s "$work/before.sdata" "$work/data/savedata/DataSO_0.sdata" || fail "pausing changed the save file"

run switched_back --frames 260 --press Escape@200 --press M@210 --press V@220 --press Escape@230
[[ $(saved) == '"disableHaptic":false,"sound":true' ]] || fail "switched back: saved $(saved)"
echo "pause_settings: ok"
