#!/usr/bin/env bash
# The whole game, headless, from a fresh save, as the autopilot plays it through the pointer:
#   - a decent run of 41 results, the whole level list and the first level again: every level gives a
#     result (its number, its place in the list, which wraps after the last level while the number goes
#     on growing, the row it brought), at least 38 of the first 40 are completed, a Next or Retry tap follows every result but the last (Next
#     after a success, Retry after a failure, as the log's LEVEL_LOADED lines show: the next level or the
#     same one again), each load is announced once, and the saved level number afterwards is 1 plus the
#     number of Next taps;
#   - a careless run (straight ahead, never steering) of 3 results: the first level fails, Retry replays
#     it, and it fails again; the saved level number stays 1;
#   - a tester's run of 3 results: level 1, Next, then in level 2 the debug panel (three fingers held on
#     the upper half) and its Reset Save: the game scene reloads once on a fresh save and the game plays
#     on from level 1 (level 1, Next, level 2), with no error; the saved level number afterwards is 2.
# Usage: whole_game.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

run() {
    local name=$1
    shift
    "$game" --verbose --headless "$@" --summary "$work/$name.json" --data-dir "$work/$name" --assets "$assets" \
        2>"$work/$name.log" ||
        { echo "whole_game ($name): gelatower exited with status $?: $(tail -5 "$work/$name.log")" >&2; exit 1; }
}

run decent --autoplay --levels 41
run careless --autoplay=careless --levels 3
run tester --autoplay=tester --levels 3

python3 - "$work" "$assets" <<'PY'
import json, os, re, sys
work, assets = sys.argv[1:]

def fail(text):
    sys.exit(f"whole_game: {text}")

levels = json.load(open(os.path.join(assets, "scenes", "Game.json")))
managers = [c for o in levels["objects"] for c in o.get("components", [])]
level_list = next(c["fields"]["_levels"] for c in managers if c["type"] == "LevelManager")

def check(name, results_wanted):
    summary = json.load(open(os.path.join(work, f"{name}.json")))
    log = open(os.path.join(work, f"{name}.log")).read().splitlines()
    results = summary["levels"]
    if len(results) != results_wanted:
        fail(f"{name}: expected {results_wanted} results, got {results}")
    loads = [line.split()[-1] for line in log if "[GameManager::loadLevel] LEVEL_LOADED" in line]
    presses = summary.get("presses")
    if presses is None or presses["next"] + presses["retry"] != results_wanted - 1:
        fail(f"{name}: expected a tap after every result but the last, got {presses}")
    # One load to start, then one per tap, each announced once.
    if len(loads) != results_wanted:
        fail(f"{name}: expected {results_wanted} loads, got {loads}")
    number = 1
    for i, result in enumerate(results):
        if result["result"] not in ("completed", "failed"):
            fail(f"{name}: result {i} is {result}")
        index = (number - 1) % len(level_list)
        if result["number"] != number or result["index"] != index:
            fail(f"{name}: result {i} should be level {number} at index {index}: {result}")
        if loads[i] != level_list[index]:
            fail(f"{name}: load {i} was {loads[i]}, expected {level_list[index]}")
        # A completed level brought a row; a failed one came empty or lost its runner.
        if result["result"] == "completed" and result["nodes"] <= 0:
            fail(f"{name}: level {i} completed without a row: {result}")
        # Next after a success moves on; Retry after a failure plays the same level again.
        if result["result"] == "completed":
            number += 1
    nexts = sum(1 for r in results[:-1] if r["result"] == "completed")
    if presses["next"] != nexts:
        fail(f"{name}: {nexts} successes before the last result but {presses['next']} Next taps")
    saved = open(os.path.join(work, name, "savedata", "DataSO_0.sdata"), "rb").read().decode("latin-1")
    level = int(re.search(r'"level":(\d+)', saved).group(1))
    if level != 1 + presses["next"]:
        fail(f"{name}: saved level {level}, expected 1 + {presses['next']} Next taps")
    if summary["log"]["errors"] != 0:
        fail(f"{name}: {summary['log']['errors']} error lines in the log")
    return results, presses

decent, presses = check("decent", 41)
completed = sum(1 for r in decent[:40] if r["result"] == "completed")
if completed < 38:
    fail(f"decent: only {completed} of the first 40 results completed: {decent}")
careless, careless_presses = check("careless", 3)
if any(r["result"] != "failed" or r["number"] != 1 for r in careless) or careless_presses["retry"] != 2:
    fail(f"careless: expected level 1 failed, retried and failed again: {careless}, {careless_presses}")

tester = json.load(open(os.path.join(work, "tester.json")))
tester_log = open(os.path.join(work, "tester.log")).read().splitlines()
tester_loads = [line.split()[-1] for line in tester_log if "[GameManager::loadLevel] LEVEL_LOADED" in line]
scene_loads = [line for line in tester_log if line == "[Info] Loaded scene: Game mode: Single"]
wanted_loads = [level_list[0], level_list[1], level_list[0], level_list[1]]
if tester_loads != wanted_loads or len(scene_loads) != 2:
    fail(f"tester: expected the levels {wanted_loads} and two loads of the game scene, got {tester_loads} "
         f"and {len(scene_loads)}")
if [(r["number"], r["result"]) for r in tester["levels"]] != [(1, "completed"), (1, "completed"), (2, "completed")]:
    fail(f"tester: expected level 1, level 1 again after the reset, then level 2: {tester['levels']}")
if tester["presses"] != {"next": 2, "retry": 0, "reset": 1} or tester["log"]["errors"] != 0:
    fail(f"tester: presses {tester['presses']}, {tester['log']['errors']} error lines")
saved = open(os.path.join(work, "tester", "savedata", "DataSO_0.sdata"), "rb").read().decode("latin-1")
tester_level = int(re.search(r'"level":(\d+)', saved).group(1))
if tester_level != 2:
    fail(f"tester: saved level {tester_level}, expected 2 (1 + the Next tap after the reset)")
print(f"whole_game: decent {completed}/40 completed with rows {[r['nodes'] for r in decent]}, "
      f"{presses['next']} Next taps; careless failed level 1 three times with {careless_presses['retry']} Retry taps; "
      f"tester reset the save in level 2 and played on")
PY
