#!/usr/bin/env bash
# A first start on a fresh data directory writes the reset progress record: savedata/DataSO_0.sdata is the
# 141-byte string record of the 117-character JSON text; beside it TutorialSO_1.sdata says that no tutorial
# was seen yet and BestScoresSO_2.sdata that no level was completed yet. A second start finds them and
# loads them; the debug panel's first refresh saves the game, so it writes the files again, with the same
# bytes.
# Usage: first_start.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

json='{"level":1,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,"disableHaptic":false,"sound":true}'
# Header (RootId 1, HeaderId -1, version 1.0), string record 1 of 117 (0x75) bytes, the text, MessageEnd.
{
    printf '\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00'
    printf '\x06\x01\x00\x00\x00\x75'
    printf '%s' "$json"
    printf '\x0b'
} >"$work/expected.sdata"
tutorial='{"swipeTutorialSeen":false}'
{
    printf '\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00'
    printf '\x06\x01\x00\x00\x00\x1b'
    printf '%s' "$tutorial"
    printf '\x0b'
} >"$work/expected-tutorial.sdata"
best='{"levels":[]}'
{
    printf '\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00'
    printf '\x06\x01\x00\x00\x00\x0d'
    printf '%s' "$best"
    printf '\x0b'
} >"$work/expected-best.sdata"

# Sixty frames: past the boot scene, into the game scene and its first level.
run() {
    "$game" --verbose --headless --frames 60 --data-dir "$work/data" --assets "$assets" 2>"$work/log.txt" ||
        fail "gelatower exited with status $? (log: $(cat "$work/log.txt"))"
}

run
saved="$work/data/savedata/DataSO_0.sdata"
[[ -f $saved ]] || fail "no $saved after the first start"
[[ $(stat -c %s "$saved") -eq 141 ]] || fail "DataSO_0.sdata holds $(stat -c %s "$saved") bytes, expected 141"
cmp "$work/expected.sdata" "$saved" || fail "DataSO_0.sdata differs from the reset record"
cmp "$work/expected-tutorial.sdata" "$work/data/savedata/TutorialSO_1.sdata" ||
    fail "TutorialSO_1.sdata differs from the reset record"
cmp "$work/expected-best.sdata" "$work/data/savedata/BestScoresSO_2.sdata" ||
    fail "BestScoresSO_2.sdata differs from the reset record"
[[ $(ls "$work/data/savedata" | tr '\n' ' ') == "BestScoresSO_2.sdata DataSO_0.sdata TutorialSO_1.sdata " ]] ||
    fail "unexpected files: $(ls "$work/data/savedata")"
grep -qxF '[Info] [Database::versionCheck] First Installation.' "$work/log.txt" ||
    fail "no first-installation line in the log"
grep -qxF '[Info] [BaseDataSO::reset]' "$work/log.txt" || fail "the record was not reset"

# A reset writes version 0, so the next start counts as a first installation again; it loads the files,
# and the debug panel's save writes them back unchanged (the swipe tutorial shows, but nobody touched it).
touch -d '2000-01-01' "$saved" "$work/data/savedata/TutorialSO_1.sdata"
run
cmp "$work/expected.sdata" "$saved" || fail "the second start changed DataSO_0.sdata"
cmp "$work/expected-tutorial.sdata" "$work/data/savedata/TutorialSO_1.sdata" ||
    fail "the second start changed TutorialSO_1.sdata"
cmp "$work/expected-best.sdata" "$work/data/savedata/BestScoresSO_2.sdata" ||
    fail "the second start changed BestScoresSO_2.sdata"
for file in "$saved" "$work/data/savedata/TutorialSO_1.sdata"; do
    [[ $(stat -c %Y "$file") -ne $(date -d '2000-01-01' +%s) ]] || fail "the second start did not save $(basename "$file")"
done
grep -qxF '[Info] [BaseDataSO::reset]' "$work/log.txt" && fail "the second start reset the record"
grep -qF 'LEVEL_LOADED' "$work/log.txt" || fail "the second start never reached the game scene"
echo "first_start: ok"
