#!/usr/bin/env bash
# The stress level, outside the level list: the autopilot collects all 2,000 of its cones into the row and
# brings them to the end, and the frames stay quick while the row is that long:
#   - the level completes with a row of 2,000 nodes, 2,000 cone pick-ups counted;
#   - the median frame takes at most 3 ms, and the 99th percentile at most three times that (the bound
#     is 3 ms; the slack keeps a loaded machine from failing the run, and the figures are printed).
# A build with a sanitizer runs many times slower: under AddressSanitizer the row is checked and the time
# is not; under ThreadSanitizer the run is skipped (minutes long, and the whole-game runs cover the
# loader's threads).
# Usage: stress.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

timed=1
case $(sanitizer_of) in
    thread)
        echo "stress: skipped under ThreadSanitizer"
        exit 0
        ;;
    address) timed=0 ;;
esac

"$game" --headless --autoplay --levels 1 --level-file "$assets/data/levels/stress/Stress.json" \
    --summary "$work/stress.json" --data-dir "$work/data" --assets "$assets" 2>"$work/stress.log" ||
    fail "gelatower exited with status $?: $(tail -5 "$work/stress.log")"

python3 - "$work/stress.json" "$timed" <<'PY'
import json, sys
summary_path, timed = sys.argv[1], sys.argv[2] == "1"
s = json.load(open(summary_path))
def fail(text):
    sys.exit(f"stress: {text}: levels {s['levels']}, frame_ms {s['frame_ms']}")
levels = s["levels"]
if len(levels) != 1 or levels[0]["result"] != "completed" or levels[0]["nodes"] != 2000:
    fail("expected the level completed with a row of 2000 nodes")
if s["sounds"]["ConePicked"] != 2000:
    fail(f"expected 2000 cones picked up, counted {s['sounds']['ConePicked']}")
if s["log"]["errors"] != 0:
    fail(f"{s['log']['errors']} error lines in the log")
f = s["frame_ms"]
if timed and f["median"] > 3.0:
    fail("the median frame took more than 3 ms")
if timed and f["p99"] > 9.0:
    fail("the 99th percentile frame took more than 9 ms")
print(f"stress: 2000 nodes in {levels[0]['frames']} frames; frame ms median {f['median']}, p99 {f['p99']}, "
      f"max {f['max']}" + ("" if timed else " (not bounded in this build)"))
PY
