#!/usr/bin/env bash
# A run whose progress cannot be saved (a file stands where the save folder should be) tells the player so
# on screen, once: "Progress could not be saved" shows in a dark panel under the level badge from the first
# frame, fades after about three seconds and does not come back, however many saves fail after it (each
# is still a warning naming the file). A run that saves shows no such panel.
# Usage: save_notice.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

mkdir -p "$work/blocked"
echo "a file where the save folder should be" >"$work/blocked/savedata"

# shot NAME DATA FRAMES: a headless screenshot at that frame; stderr in $work/NAME.err.
shot() {
    "$game" --verbose --headless --frames "$3" --assets "$assets" --data-dir "$2" --screenshot "$work/$1.png" \
        2>"$work/$1.err" || fail "$1: exit status $?: $(tail -5 "$work/$1.err")"
}
shot shown "$work/blocked" 60
shot gone "$work/blocked" 300
shot saved "$work/saved" 60

# Inside the panel's left end, clear of its text: dark while the notice shows, the scene's own light
# colours otherwise.
python3 - "$work" "$(dirname "$0")/../../scripts" <<'PY' || fail "the notice is not on screen as it should be"
import sys
sys.path.insert(0, sys.argv[2])
from png_read import read_png
work = sys.argv[1]
def sample(name):
    width, height, channels, rows = read_png(f"{work}/{name}.png")
    return [tuple(rows[275][x * channels:x * channels + 3]) for x in (80, 460)]
def dark(pixel):
    return max(pixel) < 120
shown, gone, saved = sample("shown"), sample("gone"), sample("saved")
problems = []
if not all(dark(p) for p in shown):
    problems.append(f"not shown at frame 60: {shown}")
if any(dark(p) for p in gone):
    problems.append(f"still shown at frame 300: {gone}")
if any(dark(p) for p in saved):
    problems.append(f"shown although the run saves: {saved}")
if problems:
    sys.exit("save_notice: " + "; ".join(problems))
PY
! grep -q 'SaveFailedNotice' "$work/saved.err" || fail "a run that saves logged the notice"

# Two levels played: more saves fail, the notice is logged once.
"$game" --verbose --headless --autoplay --levels 2 --assets "$assets" --data-dir "$work/blocked" \
    --summary "$work/run.json" 2>"$work/run.err" || fail "autoplay: exit status $?: $(tail -5 "$work/run.err")"
failed=$(grep -c "^\[Warning\] \[Database::saveGame\] '$work/blocked/savedata/DataSO_0.sdata' was not saved" "$work/run.err" || true)
[[ $failed -ge 2 ]] || fail "expected the start and a level's end to fail to save, got $failed warnings"
shown=$(grep -cxF '[Info] [SaveFailedNotice] Progress could not be saved' "$work/run.err" || true)
[[ $shown -eq 1 ]] || fail "the notice showed $shown times"
echo "save_notice: ok"
