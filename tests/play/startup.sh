#!/usr/bin/env bash
# Start-up beside the floor: the game run to its first presented frame (--frames 1, windowed through the
# test runner's SDL_VIDEODRIVER) and bench/bare_window, which opens the same window, clears it once and
# exits, are started in turn, and each whole process is timed from outside (wall time, peak resident
# memory from the system's accounting of the finished child). Both also tell the time from their start to
# their first presented frame, on the same clock (the game in its summary, bare_window --startup-ms).
# The first run of each is a warm-up that is not counted (it also fills the game's program cache). A third
# program, bare_window --textured, also draws one blended textured quad: the floor for any first frame
# that shows an image or a letter, since a software GL driver compiles its vertex stages at the first draw.
# The figures are printed; the bounds are loose, so that a loaded machine does not fail the test, and
# only catch start-up growing by a whole part (a level parsed before the first frame, a GLSL compile per
# program again). Under a sanitizer only the figures are printed.
# Usage: startup.sh <gelatower> <assets dir> [runs, default 7]
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"
runs=${3:-7}
bare="$(dirname "$game")/../bench/bare_window"
[ -x "$bare" ] || fail "no bare_window beside the game at $bare"

sanitized=0
if [ "$(sanitizer_of)" != none ]; then sanitized=1; fi

python3 - "$game" "$assets" "$bare" "$work" "$runs" "$sanitized" <<'PY'
import json, os, statistics, subprocess, sys, time
game, assets, bare, work, runs, sanitized = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]), sys.argv[6] == "1"

def timed(command):
    # The child writes into files, not pipes: a pipe it filled would hold it up while it is waited for.
    with open(f"{work}/out.txt", "wb") as out, open(f"{work}/err.txt", "wb") as err:
        start = time.monotonic()
        child = subprocess.Popen(command, stdout=out, stderr=err)
        _, status, usage = os.wait4(child.pid, 0)
        wall = (time.monotonic() - start) * 1000.0
    output = open(f"{work}/out.txt", errors="replace").read()
    error = open(f"{work}/err.txt", errors="replace").read()
    if status != 0:
        sys.exit(f"startup: {command[0]} exited with status {status >> 8}: {error}")
    return wall, usage.ru_maxrss / 1024.0, output

summary = f"{work}/summary.json"
rows = []
for run in range(runs + 1):
    game_wall, game_peak, _ = timed([game, "--frames", "1", "--mute", "--assets", assets, "--data-dir",
                                     f"{work}/data", "--summary", summary])
    game_present = json.load(open(summary))["startup_ms"]
    bare_wall, bare_peak, bare_present = timed([bare, "--startup-ms"])
    drawn_wall, drawn_peak, drawn_present = timed([bare, "--textured", "--startup-ms"])
    if run > 0:
        rows.append((game_wall, game_present, game_peak, bare_wall, float(bare_present), bare_peak,
                     drawn_wall, float(drawn_present), drawn_peak))

def median(index):
    return statistics.median(row[index] for row in rows)
def ratio(a, b):
    return statistics.median(row[a] / row[b] for row in rows)
wall_ratio, present_ratio, peak_ratio = ratio(0, 3), ratio(1, 4), ratio(2, 5)
print(f"startup (medians of {len(rows)} pairs): first frame presented at {median(1):.1f} ms against the bare "
      f"window's {median(4):.1f} ms: {present_ratio:.2f}; whole process {median(0):.1f} ms against "
      f"{median(3):.1f} ms: {wall_ratio:.2f}; peak memory {median(2):.1f} MiB against {median(5):.1f} MiB: "
      f"{peak_ratio:.2f}")
print(f"startup beside a bare window that draws one textured quad: first frame at {median(7):.1f} ms "
      f"({ratio(1, 7):.2f}), peak memory {median(8):.1f} MiB ({ratio(2, 8):.2f}); that quad's own cost over "
      f"the cleared frame: {ratio(7, 4):.2f} in time, {ratio(8, 5):.2f} in memory")
if sanitized:
    sys.exit(0)
if peak_ratio > 1.5:
    sys.exit(f"startup: peak memory {peak_ratio:.2f} times the bare window's, more than 1.5")
if present_ratio > 3.0:
    sys.exit(f"startup: first frame {present_ratio:.2f} times the bare window's, more than 3")
PY
echo "startup: ok"
