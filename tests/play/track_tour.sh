#!/usr/bin/env bash
# The track tour (data/levels/TrackTour.json, outside the level list): the careless autopilot, which never
# steers, picks five cones and drives straight through a cream and a chocolate machine, an evolve gate and
# a sell gate, picks four more cones and reaches the finish with the saw beyond it cutting the front of
# the row. The log shows every step, in this order: five creams, then five chocolates on the cones; five
# evolve steps, each followed by its gate pass; five copies on the sell gate's band, one after another;
# then the cuts, none of them the runner's. The summary has the level completed with the nodes the saw
# left: 4 - cuts.
# Usage: track_tour.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

"$game" --verbose --headless --autoplay=careless --levels 1 --level-file "$assets/data/levels/TrackTour.json" \
    --summary "$work/summary.json" --data-dir "$work/data" --assets "$assets" 2>"$work/log.txt" ||
    { echo "track_tour: gelatower exited with status $?: $(tail -5 "$work/log.txt")" >&2; exit 1; }

python3 - "$work/summary.json" "$work/log.txt" <<'PY'
import json, sys
summary = json.load(open(sys.argv[1]))
lines = [l for l in open(sys.argv[2]).read().splitlines() if not l.startswith("[Info] Reorder::")]

def fail(text):
    sys.exit(f"track_tour: {text}")

def indices(prefix):
    return [i for i, l in enumerate(lines) if l.startswith(prefix)]

cream = indices("[Info] [CornetStackItem::addComponent] Cream on ")
chocolate = indices("[Info] [CornetStackItem::addComponent] Chocolate on ")
evolved = indices("[Info] [StackNode::updateStackItem] ")
passes = indices("[Info] [StackSystem::onGateEnter] ")
copies = [lines[i] for i in indices("[Info] [SellGate::addNode] ")]
cuts = indices("[Info] [Obstacle::onTriggerEnter] Wheelsaw hit 'StackNode'")
runner = indices("[Info] [Obstacle::onTriggerEnter] Wheelsaw hit 'Runner'")

if len(cream) != 5 or len(chocolate) != 5:
    fail(f"expected 5 creams and 5 chocolates, got {len(cream)} and {len(chocolate)}")
if max(cream) > min(chocolate):
    fail("a chocolate came before the last cream")
if [lines[i] for i in evolved] != ["[Info] [StackNode::updateStackItem] 'StackNode' evolved to Evolve1"] * 5:
    fail(f"expected five steps to Evolve1, got {[lines[i] for i in evolved]}")
if min(evolved) < max(chocolate):
    fail("a cone evolved before the toppings were done")
if len(passes) != 10 or any(p != e + 1 for p, e in zip(passes, evolved)):
    fail(f"expected each evolve step followed by its gate pass and five sell passes, got {len(passes)} passes")
expected = [f"[Info] [SellGate::addNode] 'StackNode' is on the band, {n} copies" for n in range(1, 6)]
if copies != expected:
    fail(f"expected five copies one after another, got {copies}")
if not cuts or runner:
    fail(f"expected the saw to cut the row and spare the runner: {len(cuts)} cuts, {len(runner)} runner hits")
if min(cuts) < max(indices("[Info] [SellGate::addNode] ")):
    fail("the saw cut before the sell gate was done")

levels = summary["levels"]
if len(levels) != 1 or levels[0]["result"] != "completed":
    fail(f"expected one completed level, got {levels}")
if levels[0]["nodes"] != 4 - len(cuts) or levels[0]["nodes"] < 1:
    fail(f"expected 4 - {len(cuts)} nodes at the finish, got {levels[0]['nodes']}")
if summary["log"]["errors"] != 0:
    fail(f"{summary['log']['errors']} error lines in the log")
print(f"track_tour: 5 creams, 5 chocolates, 5 evolve steps, 5 copies on the band, {len(cuts)} cut, "
      f"{levels[0]['nodes']} at the finish")
PY
