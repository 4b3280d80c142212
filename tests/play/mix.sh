#!/usr/bin/env bash
# The sound mix of a played level, as it leaves the game: the autopilot plays the first level in a window
# (real-time frames, so the sounds overlap as a player hears them) with OpenAL Soft's wave writer as the
# output, 16-bit stereo. Over the whole recording:
#   - no sample reaches full scale (where effects overlap the mix stays under it);
#   - the music is heard under the play: the quieter quarter of 100 ms windows (music alone, mostly; their
#     25th percentile loudness) lies within 12 dB of the loud moments (the 95th percentile, effects on);
#   - the effects are placed left or right: among the loudest quarter of the windows, at least one in
#     fifty has channels that differ (their difference no more than 40 dB under their sum).
# Usage: mix.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xserver.sh"
trap 'stop_xserver; rm -rf "$work"' EXIT
start_xserver "$work" 540x960x24 || fail "no virtual X server"

printf '[general]\ndrivers=wave\nsample-type=int16\nchannels=stereo\n[wave]\nfile=%s\n' "$work/mix.wav" \
    >"$work/alsoft.conf"
ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave SDL_VIDEODRIVER=x11 \
    "$game" --autoplay --levels 1 --data-dir "$work/data" --summary "$work/summary.json" --assets "$assets" \
    >"$work/log.txt" 2>&1 || fail "gelatower exited with status $?: $(tail -3 "$work/log.txt")"

python3 - "$work/mix.wav" "$work/summary.json" <<'PY' || exit 1
import array, json, math, struct, sys

def fail(text):
    sys.exit(f"mix: {text}")

summary = json.load(open(sys.argv[2]))
if [l["result"] for l in summary["levels"]] != ["completed"]:
    fail(f"the level did not complete: {summary['levels']}")
# The wave writer's file: RIFF chunks, a "fmt " one (PCM or its extensible form) and a "data" one.
data = open(sys.argv[1], "rb").read()
if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
    fail("the recording is not a wave file")
fmt, pcm, at = None, None, 12
while at + 8 <= len(data):
    kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
    if kind == b"fmt ":
        fmt = struct.unpack("<HHIIHH", data[at + 8:at + 24])
    elif kind == b"data":
        pcm = data[at + 8:at + 8 + size]
    at += 8 + size + (size & 1)
if not fmt or pcm is None:
    fail("the recording has no format or no samples")
channels, rate, bits = fmt[1], fmt[2], fmt[5]
if (channels, bits) != (2, 16):
    fail(f"{channels} channels of {bits} bits, expected 16-bit stereo")
samples = array.array("h", pcm[:len(pcm) // 4 * 4])
if sys.byteorder == "big":
    samples.byteswap()
left, right = samples[0::2], samples[1::2]
frames = len(left)
if frames < 20 * rate:
    fail(f"only {frames / rate:.1f} s recorded")

full = sum(1 for v in samples if v >= 32767 or v <= -32768)
if full:
    fail(f"{full} samples at full scale")

window = rate // 10
rms = []
for start in range(0, frames - window, window):
    energy = sum(v * v for v in samples[2 * start:2 * (start + window)])
    rms.append(math.sqrt(energy / (2 * window)))
loudness = [20 * math.log10(v / 32768) for v in rms if v > 0]
loudness.sort()
quiet, loud = loudness[len(loudness) // 4], loudness[len(loudness) * 95 // 100]
if loud < -40:
    fail(f"hardly any sound: the loud moments at {loud:.1f} dB")
if loud - quiet > 12:
    fail(f"the music ({quiet:.1f} dB) lies {loud - quiet:.1f} dB under the effects ({loud:.1f} dB)")

# Left and right, window by window, over the loudest quarter of the windows (effects on): in at least one
# in fifty the channels' difference comes within 40 dB of their sum.
loudest = sorted(range(len(rms)), key=lambda k: rms[k])[len(rms) * 3 // 4:]
apart = 0
for k in loudest:
    l, r = left[k * window:(k + 1) * window], right[k * window:(k + 1) * window]
    side = sum((a - b) ** 2 for a, b in zip(l, r))
    mid = sum((a + b) ** 2 for a, b in zip(l, r))
    apart += mid > 0 and side * 10000 > mid
if apart * 50 < len(loudest):
    fail(f"left and right are the same: {apart} of the {len(loudest)} loudest windows differ")
PY
