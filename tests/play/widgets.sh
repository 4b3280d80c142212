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

# The sprite asset itself, and both faults in every template and scene that holds the tutorial.
tap="Tutorials/Swipe/Hand/Tap Pulse: UIAnimator: a flipbook with at least one frame in _sprites"
flat="Tutorials/Swipe/Flat Badge: UIRatioFitter: a sprite with an aspect ratio above 0 on its Image (data/ui/Flat.json has 0)"
reports=("data/ui/Flat.json: /fields/rect: a rectangle with a width and a height above 0 (aspect ratio 0)")
for holder in "templates/ui/SwipeTutorial.json: object " \
    "templates/ui/GameMenu.json: object Game Menu/Panel/Safe Area/" \
    "templates/ui/UI.json: object UI/Game Menu/Panel/Safe Area/" \
    "scenes/Game.json: object UI/Game Menu/Panel/Safe Area/"; do
    reports+=("$holder$tap" "$holder$flat")
done
expect_validate "$bad" "${reports[@]}"

"$game" --headless --frames 150 --assets "$bad" --data-dir "$work/data" --mute 2>"$work/play.log" ||
    fail "the game stopped with status $?: $(tail -5 "$work/play.log")"
for line in "[Warning] [UIAnimator::onEnable] Tap Pulse has no frames: nothing is shown" \
    "[Warning] [UIRatioFitter::Start] The sprite of Flat Badge has no aspect ratio (0 x 0 pixels): nothing is shown"; do
    count=$(grep -cxF "$line" "$work/play.log" || true)
    [[ $count -eq 1 ]] || fail "expected one '$line', got $count: $(grep Warning "$work/play.log")"
done
echo "widgets: ok"
