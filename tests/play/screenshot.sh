#!/usr/bin/env bash
# --headless --frames 120 --screenshot writes a 540 x 960 PNG of the first level at its start:
# the runner on the road between the grass, under the sky (lib/check_shot.py).
# Usage: screenshot.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

"$game" --headless --frames 120 --screenshot "$work/shot.png" --data-dir "$work/data" --assets "$assets" \
    2>"$work/log.txt" || { echo "screenshot: gelatower exited with status $?: $(cat "$work/log.txt")" >&2; exit 1; }

python3 "$(dirname "$0")/lib/check_shot.py" "$work/shot.png" screenshot
echo "screenshot: ok"
