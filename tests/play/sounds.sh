#!/usr/bin/env bash
# The game's sounds in whole runs of the executable, read from the summary's "sounds" (effects played, by
# kind) and the log:
#   - the autopilot through the whole level list plays every kind of effect but the runner's death, and
#     one level-complete sound, one munch and one click of Next per completed level;
#   - with no sound output (ALSOFT_DRIVERS names no back-end) and with --mute the game plays to the end
#     silent, the effects still counted: one warning for the missing output, none for --mute;
#   - a missing clip and a clip that does not decode each give one warning naming the file, and the
#     game plays to the end;
#   - a saved "sound off" keeps every effect from playing;
#   - --validate names the sound asset with an empty clip list or a volume or pitch out of range.
# Usage: sounds.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

# run NAME ARGS...: a headless autopilot run into $work/NAME.json and $work/NAME.log.
run() {
    local name=$1
    shift
    "$game" --verbose --headless --autoplay --summary "$work/$name.json" --data-dir "$work/$name.data" "$@" \
        2>"$work/$name.log" || fail "$name: gelatower exited with status $? (log: $(tail -5 "$work/$name.log"))"
}

# check NAME PYTHON: runs PYTHON with `s` the summary, `log` the log lines and `warnings` its warning lines.
check() {
    python3 - "$work/$1.json" "$work/$1.log" "$1" "$2" <<'PY'
import json, sys
summary_path, log_path, name, body = sys.argv[1:]
s = json.load(open(summary_path))
log = [line.rstrip("\n") for line in open(log_path)]
warnings = [line for line in log if line.startswith("[Warning]")]
def expect(ok, what):
    if not ok:
        sys.exit(f"sounds: {name}: {what}: sounds {s.get('sounds')}, levels {s.get('levels')}, "
                 f"warnings {warnings}")
expect(s["log"]["warnings"] == len(warnings), "the summary counts the log's warnings")
exec(body)
PY
}

kinds='["ConePicked", "CreamTopping", "ChocolateTopping", "Evolve", "Sale", "Cut", "Death", "Munch", "HeadRise",
        "LevelCompleted", "LevelFailed", "ButtonClick"]'
levels=$(ls "$assets"/data/levels/Level*.json | wc -l)

run all --levels "$levels" --assets "$assets"
check all "
kinds = $kinds
expect(list(s['sounds']) == kinds, 'every kind, in order')
completed = sum(1 for l in s['levels'] if l['result'] == 'completed')
failed = len(s['levels']) - completed
expect(len(s['levels']) == $levels, 'every level played')
for kind in kinds:
    if kind not in ('Death', 'LevelFailed'):
        expect(s['sounds'][kind] > 0, kind + ' played')
expect(s['sounds']['LevelCompleted'] == completed and s['sounds']['LevelFailed'] == failed, 'one result sound a level')
expect(s['sounds']['Munch'] == completed, 'one munch a completed level')
expect(s['sounds']['ButtonClick'] == s['presses']['next'] + s['presses']['retry'], 'one click a press')
expect(s['sounds']['HeadRise'] >= completed, 'the head rises past blocks')
expect(not [w for w in warnings if 'Audio' in w], 'no sound warning')
"

ALSOFT_DRIVERS=none run silent --levels 1 --assets "$assets"
check silent "
expect([l['result'] for l in s['levels']] == ['completed'], 'the level plays to the end')
audio = [w for w in warnings if 'Audio' in w]
expect(audio == ['[Warning] [AudioSystem] No sound output (OpenAL could not open an output device); the game runs silent'],
       'one warning for the missing output')
expect(s['sounds']['ConePicked'] > 0 and s['sounds']['LevelCompleted'] == 1, 'the effects are still counted')
"

run muted --levels 1 --mute --assets "$assets"
check muted "
expect([l['result'] for l in s['levels']] == ['completed'], 'the level plays to the end')
expect(not [w for w in warnings if 'Audio' in w], 'no sound warning')
expect('[Info] [AudioSystem] Muted: no sound output is opened' in log, 'the muted line')
expect(s['sounds']['ConePicked'] > 0, 'the effects are still counted')
"

# Broken clips, in copies of the assets.
for broken in missing undecodable; do
    copy="$work/assets-$broken"
    cp -r "$assets" "$copy"
    if [[ $broken == missing ]]; then
        rm "$copy/resources/Audio/ConePicked.ogg"
        reason="there is no such file"
    else
        printf 'OggS, but no Vorbis stream follows' >"$copy/resources/Audio/ConePicked.ogg"
        reason="not an Ogg Vorbis stream"
    fi
    run "$broken" --levels 1 --assets "$copy"
    check "$broken" "
expect([l['result'] for l in s['levels']] == ['completed'], 'the level plays to the end')
audio = [w for w in warnings if 'Audio' in w]
expect(audio == [\"[Warning] [AudioClip::load] No clip from '$copy/resources/Audio/ConePicked.ogg': $reason; the sound is silent\"],
       'one warning naming the file')
"
done

# A saved progress record with the sound switched off (the string record of its JSON text, 118 bytes).
json='{"level":1,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,"disableHaptic":false,"sound":false}'
mkdir -p "$work/off.data/savedata"
{
    printf '\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00'
    printf '\x06\x01\x00\x00\x00\x76'
    printf '%s' "$json"
    printf '\x0b'
} >"$work/off.data/savedata/DataSO_0.sdata"
run off --levels 1 --assets "$assets"
check off "
expect([l['result'] for l in s['levels']] == ['completed'], 'the level plays to the end')
expect(all(count == 0 for count in s['sounds'].values()), 'no effect plays with the sound off')
"

# Sound assets that --validate refuses, each named.
bad="$work/assets-bad"
cp -r "$assets" "$bad"
echo '{"type": "Morv.BasicAudioSO", "fields": {"_clips": []}}' >"$bad/data/audio/Sale.json"
echo '{"type": "Morv.BasicAudioSO", "fields": {"_clips": ["Audio/Evolve"], "_volume": {"minValue": 0.5, "maxValue": 2}}}' \
    >"$bad/data/audio/Evolve.json"
echo '{"type": "Morv.BasicAudioSO", "fields": {"_clips": ["Audio/HeadRise"], "_pitch": {"minValue": 1, "maxValue": 9}}}' \
    >"$bad/data/audio/HeadRise.json"
echo '{"type": "Morv.MusicSO", "fields": {"_assetName": "Music", "_volume": -1}}' >"$bad/data/audio/Music.json"
expect_validate "$bad" \
    "data/audio/Evolve.json: /fields/_volume/maxValue: a value from 0 to 1" \
    "data/audio/HeadRise.json: /fields/_pitch/maxValue: a value from 0.01 to 4" \
    "data/audio/Music.json: /fields/_volume: a value from 0 to 1" \
    "data/audio/Sale.json: /fields/_clips: at least one clip"
"$game" --validate --assets "$assets" >"$work/validate-good.txt" || fail "the shipped assets do not validate: $(cat "$work/validate-good.txt")"

echo "sounds: ok"
