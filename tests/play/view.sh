#!/usr/bin/env bash
# The player's view over the whole game, on every screen shape and in every shipped language: the autopilot
# plays all eight levels headless and the summary's "view" counts must all be zero: no prop in front of the
# runner drawn opaque, no prop without a fade, no interface over the runner while he runs, no settled
# button off the screen, no text running out of its box. The frames watched must cover the play. With the
# tester autopilot, which opens the debug panel once (over the runner, as a player who opens it sees it),
# in every language and in a landscape window: no settled button off the screen, no text out of its box.
# Usage: view.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

# A sanitizer build runs many times slower: there each shape and language plays the first two levels.
play_levels=8
[[ $(sanitizer_of) == none ]] || play_levels=2

run() {
    local name=$1 pilot=--autoplay levels=$play_levels keys=all
    shift
    if [[ $name == tester-* ]]; then
        pilot=--autoplay=tester levels=2 keys=layout
    fi
    "$game" --headless $pilot --levels $levels --data-dir "$work/data-$name" --summary "$work/$name.json" \
        --assets "$assets" "$@" >"$work/$name.log" 2>&1 || fail "$name: exited with status $?: $(tail -3 "$work/$name.log")"
    python3 - "$work/$name.json" "$levels" "$keys" <<'PY' || fail "$name: $(cat "$work/$name.why")"
import json, sys
summary = json.load(open(sys.argv[1]))
view = summary["view"]
levels, keys = int(sys.argv[2]), sys.argv[3]
checked = ["buttons_off_screen", "texts_overflowing"] if keys == "layout" else [k for k in view if k != "frames"]
problems = [f"{key} {view[key]}" for key in checked if view[key] != 0]
if len(summary["levels"]) != levels:
    problems.append(f"{len(summary['levels'])} level results, not {levels}")
if view["frames"] < 600 * levels:
    problems.append(f"only {view['frames']} frames of play watched")
if problems:
    open(sys.argv[1].replace(".json", ".why"), "w").write(", ".join(problems))
    sys.exit(1)
PY
}

for size in 540x960 1080x2340 768x1024 1536x2048 1280x720; do run "size-$size" --size "$size"; done
for device in iPhoneX iPhoneXsMax Pixel3XL_LSL Pixel3XL_LSR; do run "device-$device" --sim-device "$device"; done
languages=$(ls "$assets/resources/Localization" | sed -n '/^keys\.csv$/d; s/\.csv$//p')
[[ -n $languages ]] || fail "no languages in $assets/resources/Localization"
for language in $languages; do
    run "lang-$language" --lang "$language"
    run "lang-$language-720p" --lang "$language" --size 1280x720
    run "tester-$language" --lang "$language"
    run "tester-$language-720p" --lang "$language" --size 1280x720
done
