#!/usr/bin/env bash
# Makes the pure tones the sound tests measure, tests/support/clips/*.ogg, with SoX (Debian packages sox
# and libsox-fmt-base). The build does not run this script; its output is committed.
#
#   Tone300, Tone500, Tone700   0.3 s sine tones, to tell which clip of a sound played by its frequency
#   Tone440                      2 s sine tone, for pitch steps and fades
set -euo pipefail
out="${1:-$(dirname "$0")/../tests/support/clips}"
mkdir -p "$out"
for hz in 300 500 700; do
  sox -n -r 48000 -c 1 "$out/Tone$hz.ogg" synth 0.3 sine $hz fade q 0.002 0.3 0.002 gain -20
done
sox -n -r 48000 -c 1 "$out/Tone440.ogg" synth 2 sine 440 fade q 0.002 2 0.002 gain -20
