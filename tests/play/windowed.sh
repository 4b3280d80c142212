#!/usr/bin/env bash
# A windowed run under a virtual X server draws the first level once the start-up transition has uncovered
# it (200 frames: the boot scene's loading screen takes about 1.3 s), with the context from EGL (the default) and
# from GLX when the system offers no EGL driver; when the player forces EGL and there is none, it fails with
# one line that suggests --headless.
# The runs use SDL's X11 driver by name: left to choose, SDL falls back to its offscreen driver when it
# cannot reach the X server, and a run meant to show a window would then fail or pass for another reason
# (the offscreen driver's "Could not find a valid EGL device" once the EGL vendor list is empty). The X
# server is one of the test's own, on a display number it picks itself (lib/xserver.sh); a run that finds
# it gone ("x11 not available", as under heavy parallel load) gets a fresh server and one more try.
# Usage: windowed.sh <gelatower> <assets dir>
set -euo pipefail

game=$1
assets=$2
work=$(mktemp -d)
source "$(dirname "$0")/lib/xserver.sh"
trap 'stop_xserver; rm -rf "$work"' EXIT
start_xserver "$work"
# An EGL vendor list that names no driver: EGL exists but cannot make a display.
no_egl=__EGL_VENDOR_LIBRARY_FILENAMES=$work/none.json

# name | environment | expected exit status
cases=(
  "egl||0"
  "glx-fallback|$no_egl|0"
  "forced-egl|$no_egl SDL_VIDEO_X11_FORCE_EGL=1|1"
)
# play <name> <environment>: one run; its exit status in $status.
play() {
  local name=$1 environment=$2
  status=0
  rm -rf "$work/data-$name"
  # shellcheck disable=SC2086 # the environment column is a list of assignments
  env SDL_VIDEODRIVER=x11 $environment \
      "$game" --frames 200 --assets "$assets" --data-dir "$work/data-$name" --screenshot "$work/$name.png" --summary "$work/$name.json" \
      >"$work/$name.out" 2>"$work/$name.err" || status=$?
}

for row in "${cases[@]}"; do
  IFS='|' read -r name environment expected <<<"$row"
  play "$name" "$environment"
  if grep -q "x11 not available" "$work/$name.err"; then
    echo "windowed $name: the X server was out of reach ($(tail -1 "$work/xvfb.log")); trying once more on a fresh one" >&2
    stop_xserver
    start_xserver "$work"
    play "$name" "$environment"
  fi
  if [ "$status" != "$expected" ]; then
    echo "windowed $name: exit status $status, expected $expected: $(cat "$work/$name.err")" >&2
    exit 1
  fi
  if [ "$expected" = 0 ]; then
    python3 "$(dirname "$0")/lib/check_shot.py" "$work/$name.png" "windowed $name"
    python3 - "$work/$name.json" "$name" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
if s["frames"] != 200 or not s["startup_ms"] > 0:
    sys.exit(f"windowed {sys.argv[2]}: summary {s}")
PY
  else
    message=$(grep -v '^\[' "$work/$name.err" || true)
    if [ "$(printf '%s\n' "$message" | wc -l)" != 1 ] || [[ "$message" != *"EGL"*"try --headless"* ]]; then
      echo "windowed $name: expected one line naming EGL and suggesting --headless, got: $message" >&2
      exit 1
    fi
  fi
done
echo "windowed: ok"
