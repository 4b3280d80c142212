#!/usr/bin/env bash
# Faulty widget content: a flipbook without frames (the tutorial hand's tap pulse) and a ratio fitter
# whose sprite has no aspect ratio. --validate names both assets and exits 1; played, the game runs on,
# each shows nothing and says so in one warning.
# Usage: widgets.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

bad="$work/assets-bad"
cp -r "$assets" "$bad"
python3 - "$bad" <<'PY'
import json, sys
bad = sys.argv[1]
path = f"{bad}/templates/ui/SwipeTutorial.json"
tutorial = json.load(open(path))
swipe = tutorial["children"][0]
hand = next(c for c in swipe["children"] if c["name"] == "Hand")
pulse = next(c for c in hand["children"] if c["name"] == "Tap Pulse")
next(c for c in pulse["components"] if c["type"] == "Morv.UI.UIAnimator")["fields"]["_sprites"] = []
swipe["children"].append({"name": "Flat Badge", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [80, 80]}},
    {"type": "Image", "fields": {"sprite": "data/ui/Flat.json", "raycastTarget": False}},
    {"type": "Morv.UI.UIRatioFitter"}]})
json.dump(tutorial, open(path, "w"), indent=1)
json.dump({"type": "SpriteAsset", "fields": {"pattern": "Disc", "textureSize": 64, "rect": [0, 0, 64, 0]}},
          open(f"{bad}/data/ui/Flat.json", "w"))
PY

status=0
"$game" --validate --assets "$bad" >"$work/validate.txt" 2>"$work/validate.log" || status=$?
[[ $status -eq 1 ]] || fail "--validate exited with status $status, expected 1: $(cat "$work/validate.txt")"
for line in \
    "templates/ui/SwipeTutorial.json: object Tutorials/Swipe/Hand/Tap Pulse: UIAnimator: a flipbook with at least one frame in _sprites" \
    "templates/ui/SwipeTutorial.json: object Tutorials/Swipe/Flat Badge: UIRatioFitter: a sprite with an aspect ratio above 0 on its Image (data/ui/Flat.json has 0)"; do
    grep -qxF "$line" "$work/validate.txt" || fail "--validate did not report '$line': $(cat "$work/validate.txt")"
done

"$game" --headless --frames 150 --assets "$bad" --data-dir "$work/data" --mute 2>"$work/play.log" ||
    fail "the game stopped with status $?: $(tail -5 "$work/play.log")"
for line in "[Warning] [UIAnimator::onEnable] Tap Pulse has no frames: nothing is shown" \
    "[Warning] [UIRatioFitter::Start] The sprite of Flat Badge has no aspect ratio (0 x 0 pixels): nothing is shown"; do
    count=$(grep -cxF "$line" "$work/play.log" || true)
    [[ $count -eq 1 ]] || fail "expected one '$line', got $count: $(grep Warning "$work/play.log")"
done
echo "widgets: ok"
