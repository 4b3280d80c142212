#!/usr/bin/env bash
# --press KEY@FRAME presses a key by itself: F2 at a frame shows the performance overlay in the last frame's
# screenshot, a second F2 hides it again. Headless runs repeat exactly, so the run that toggles the overlay
# on and off again draws the very frame of the run that never pressed, and the run that left it on another.
# Usage: press.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

shot() {
    local name=$1
    shift
    "$game" --headless --frames 150 --seed 7 --assets "$assets" --data-dir "$work/data-$name" \
        --screenshot "$work/$name.png" "$@" 2>"$work/$name.log" ||
        fail "$name: exit status $?: $(tail -5 "$work/$name.log")"
}

shot plain
shot shown --press F2@100
shot hidden --press F2@100 --press F2@120

cmp -s "$work/plain.png" "$work/hidden.png" || fail "the overlay did not hide again"
if cmp -s "$work/plain.png" "$work/shown.png"; then fail "F2 at frame 100 showed nothing"; fi
echo "press: ok"
