#!/usr/bin/env bash
# The best score of each level, kept in a save file of its own (savedata/BestScoresSO_2.sdata), through
# whole runs of the real game, headless, as the autopilot plays level 1:
#   - a completed run records its multiplier, score (cones x multiplier) and stars in the summary and
#     its score as the level's best; the progress and tutorial files hold exactly what they held before
#     best scores were kept;
#   - a failed run after it scores 0 and leaves the best as it was, and so does a restart that plays the
#     level again no better;
#   - a best-scores file that cannot be read is moved aside with a warning and the game plays on, writing
#     a fresh one;
#   - a level without star thresholds is named by --validate, and at run time warns once and gives one
#     star per third of its cones.
# Usage: best_scores.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

run() {
    local name=$1 data=$2
    shift 2
    "$game" --headless --levels 1 --summary "$work/$name.json" --data-dir "$work/$data" "$@" \
        2>"$work/$name.log" ||
        fail "$name: gelatower exited with status $?: $(tail -5 "$work/$name.log")"
}
best_file() { echo "$work/$1/savedata/BestScoresSO_2.sdata"; }

run decent play --autoplay --assets "$assets"
cp "$(best_file play)" "$work/best-after-decent.sdata"
run careless play --autoplay=careless --assets "$assets"
cmp "$work/best-after-decent.sdata" "$(best_file play)" || fail "the failed run changed the best scores"
run again play --autoplay --assets "$assets"
cmp "$work/best-after-decent.sdata" "$(best_file play)" || fail "a run no better changed the best scores"

# An unreadable best-scores file.
mkdir -p "$work/broken/savedata"
printf 'not a save file' >"$(best_file broken)"
run broken broken --autoplay --assets "$assets"

# A level without thresholds.
cp -r "$assets" "$work/assets"
python3 - "$work/assets/data/levels/Level1.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
del level["fields"]["starThresholds"]
json.dump(level, open(sys.argv[1], "w"))
PY
expect_validate "$work/assets" "data/levels/Level1.json: /fields/starThresholds: two star thresholds, shares of \
the level's cones for the second and the third star, ascending within 0 to 1, such as [0.5, 0.8]"
run thresholdless thresholdless --autoplay --assets "$work/assets"

python3 - "$work" "$assets" <<'PY'
import glob, json, os, sys
work, assets = sys.argv[1:]

def fail(text):
    sys.exit(f"best_scores: {text}")

def saved(data, name):
    raw = open(os.path.join(work, data, "savedata", name), "rb").read()
    return raw, json.loads(raw[raw.index(b"{"):raw.rindex(b"}") + 1])

def result(name):
    levels = json.load(open(os.path.join(work, f"{name}.json")))["levels"]
    if len(levels) != 1:
        fail(f"{name}: expected one result, got {levels}")
    return levels[0]

decent = result("decent")
if decent["result"] != "completed" or decent["nodes"] < 1:
    fail(f"decent: {decent}")
if decent["multiplier"] < 2 or decent["score"] != decent["nodes"] * decent["multiplier"]:
    fail(f"decent: the score is not cones x multiplier: {decent}")
if not 1 <= decent["stars"] <= 3:
    fail(f"decent: stars {decent['stars']}")
raw = open(os.path.join(work, "best-after-decent.sdata"), "rb").read()
best = json.loads(raw[raw.index(b"{"):raw.rindex(b"}") + 1])
want = {"levels": [{"level": "data/levels/Level1.json", "score": decent["score"], "stars": decent["stars"]}]}
if best != want:
    fail(f"the best scores after the decent run are {best}, expected {want}")

# The progress and tutorial records are what the game wrote before best scores were kept, byte for byte.
progress, _ = saved("play", "DataSO_0.sdata")
tutorial, _ = saved("play", "TutorialSO_1.sdata")
def record(text):
    data = text.encode()
    return (b"\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00" +
            bytes([len(data)]) + data + b"\x0b")
if progress != record('{"level":1,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,'
                      '"disableHaptic":false,"sound":true}'):
    fail(f"DataSO_0.sdata holds {progress!r}")
if tutorial != record('{"swipeTutorialSeen":true}'):
    fail(f"TutorialSO_1.sdata holds {tutorial!r}")

careless = result("careless")
if careless["result"] != "failed" or careless["score"] != 0 or careless["stars"] != 0:
    fail(f"careless: a failure scores nothing: {careless}")
again = result("again")
if again["result"] != "completed" or again["score"] > decent["score"]:
    fail(f"again: {again} (decent {decent})")

# The unreadable file went aside whole and the run wrote a fresh one.
broken = result("broken")
log = open(os.path.join(work, "broken.log")).read()
aside = glob.glob(os.path.join(work, "broken", "savedata", "BestScoresSO_2.sdata.unreadable-*"))
if len(aside) != 1 or open(aside[0], "rb").read() != b"not a save file":
    fail(f"the unreadable best scores were not kept aside: {aside}")
if f"moved it to '{aside[0]}', starting without best scores" not in log:
    fail("no warning names the file set aside")
if broken["result"] != "completed":
    fail(f"broken: the game did not play on: {broken}")
_, fresh = saved("broken", "BestScoresSO_2.sdata")
if fresh != {"levels": [{"level": "data/levels/Level1.json", "score": broken["score"], "stars": broken["stars"]}]}:
    fail(f"broken: the fresh best scores are {fresh}")

# One star per third without thresholds, and one warning.
plain = result("thresholdless")
log = open(os.path.join(work, "thresholdless.log")).read().splitlines()
warned = [l for l in log if "starThresholds" in l]
if warned != ["[Warning] [ScoreKeeper::onLevelLoaded] data/levels/Level1.json has no valid starThresholds: "
              "one star per third"]:
    fail(f"thresholdless: warnings {warned}")
# The level's cones: the collectables its template places.
def collectables(node):
    own = 1 if node.get("template", "").endswith("Collectable.json") else 0
    return own + sum(collectables(child) for child in node.get("children", []))
cones = collectables(json.load(open(os.path.join(assets, "templates", "levels", "Level1.json"))))
share = plain["nodes"] / cones
want_stars = 1 + (share >= 1 / 3 - 1e-6) + (share >= 2 / 3 - 1e-6)
if plain["stars"] != want_stars:
    fail(f"thresholdless: {plain['nodes']} of {cones} cones gave {plain['stars']} stars, expected {want_stars}")
PY
echo "best_scores: ok"
