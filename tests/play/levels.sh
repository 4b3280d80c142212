#!/usr/bin/env bash
# Every level of assets/data/levels, played on its own by the autopilot: the runner reaches the end of the
# level's roads (its result is in the summary) with a row of at least one node; the log announces the
# level once; a second run writes the save file again with the same bytes. The careless autopilot, which
# never steers, fails every level: running straight ahead is never rewarded.
# The validator refuses a copy of the assets whose Level3 has lost its score platform, naming the level's
# file and saying what it lacks.
# Usage: levels.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

levels=("$assets"/data/levels/Level*.json)
# A sanitizer build runs many times slower: there the first eight levels, every kind of track object among
# them, stand for the list.
[[ $(sanitizer_of) == none ]] || levels=("$assets"/data/levels/Level[1-8].json)
[[ -f ${levels[0]} ]] || fail "no levels in $assets/data/levels"
for level in "${levels[@]}"; do
    name=$(basename "$level" .json)
    data="$work/$name"
    for run in first second; do
        "$game" --verbose --headless --autoplay --levels 1 --level-file "$level" --summary "$work/$name.$run.json" \
            --data-dir "$data" --assets "$assets" 2>"$work/$name.$run.log" ||
            fail "$name ($run run): gelatower exited with status $? (log: $(tail -5 "$work/$name.$run.log"))"
        saved="$data/savedata/DataSO_0.sdata"
        [[ -f $saved ]] || fail "$name: no $saved after the $run run"
        if [[ $run == first ]]; then
            cp "$saved" "$work/$name.sdata"
        else
            cmp -s "$work/$name.sdata" "$saved" || fail "$name: the second run changed the save file"
        fi
        python3 - "$work/$name.$run.json" "$work/$name.$run.log" "data/levels/$name.json" "$name ($run run)" <<'PY'
import json, sys
summary_path, log_path, asset, label = sys.argv[1:]
summary = json.load(open(summary_path))
levels = summary["levels"]
def fail(text):
    sys.exit(f"levels: {label}: {text}")
if len(levels) != 1:
    fail(f"expected one level result, got {levels}")
entry = levels[0]
if entry["number"] != 1 or entry["index"] != 0:
    fail(f"expected level number 1 at index 0, got {entry}")
if entry["nodes"] <= 0 or entry["result"] != "completed":
    fail(f"the row reached the end empty: {entry}")
if summary["log"]["errors"] != 0:
    fail(f"{summary['log']['errors']} error lines in the log")
lines = open(log_path).read().splitlines()
loaded = [l for l in lines if "LEVEL_LOADED" in l]
if loaded != [f"[Info] [GameManager::loadLevel] LEVEL_LOADED {asset}"]:
    fail(f"expected LEVEL_LOADED once for {asset}, got {loaded}")
if "[Info] [CharacterRunAI::onEnter]" not in lines:
    fail("the runner never started running")
print(f"levels: {label}: {entry['nodes']} nodes in {entry['frames']} frames")
PY
    done
    "$game" --headless --autoplay=careless --levels 1 --level-file "$level" --summary "$work/$name.careless.json" \
        --data-dir "$work/$name.careless" --assets "$assets" 2>"$work/$name.careless.log" ||
        fail "$name (careless run): gelatower exited with status $?"
    grep -q '"result":"failed"' "$work/$name.careless.json" ||
        fail "$name: running straight ahead completed it: $(cat "$work/$name.careless.json")"
done

cp -r "$assets" "$work/assets"
python3 - "$work/assets/templates/levels/Level3.json" <<'PY'
import json, sys
path = sys.argv[1]
level = json.load(open(path))
def strip(node):
    node["children"] = [c for c in node.get("children", []) if "ScorePlatform" not in c.get("template", "")]
    for child in node["children"]:
        strip(child)
strip(level)
json.dump(level, open(path, "w"), indent=1)
PY
expect_validate "$work/assets" \
    "templates/levels/Level3.json: object Level3: a ScorePlatform on an active object below the level"
"$game" --validate --assets "$assets" >"$work/validate.out" 2>&1 ||
    fail "--validate of the shipped assets: $(cat "$work/validate.out")"
echo "levels: ok"
