#!/usr/bin/env bash
# Content past the game's limits is refused by --validate, naming the file and where in it, and by the
# game itself without a crash, a hang or a runaway of memory. Each case writes one broken variant into a
# scratch copy of the assets folder, then:
#   - `--validate` exits with status 1 and reports the expected line (file, JSON pointer or object, what
#     was expected);
#   - a headless autoplay run of one level ends on its own (within a minute), with status 1 and the
#     expected error line, not killed by a signal, within 4 GiB of address space.
# The cases: a 10 MiB object name in a template that thousands of instances copy, a road path with no
# point, with one point, with points 1e30 apart, a scene named as a level's template, and a level of
# 100,000 cones. Then the saved level number: 2147483647 and 0 are clamped into 1 to 1,000,000 with one
# warning each, and Next at the top keeps the number there (no overflow).
# Under a sanitizer the address-space limit is left out (the sanitizers reserve terabytes of it).
# Usage: content_limits.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

limit_memory=1 seconds=60
[[ $(sanitizer_of) == none ]] || limit_memory=0 seconds=240

# break_copy CASE FOLDER: a copy of the assets in FOLDER with the fault of CASE written into it.
break_copy() {
    python3 - "$assets" "$2" "$1" <<'PY'
import json, os, shutil, sys
source, folder, case = sys.argv[1:]
shutil.copytree(source, folder)
def load(path):
    return json.load(open(os.path.join(folder, path)))
def save(path, document):
    json.dump(document, open(os.path.join(folder, path), "w"))
def first_path(level):
    roads = next(child for child in level["children"] if child["name"] == "Roads")
    path = next(child for child in roads["children"][0]["children"] if child["name"] == "Path")
    return next(c for c in path["components"] if c["type"] == "Spline")["fields"]
level1 = "templates/levels/Level1.json"
if case == "long_name":
    model = "templates/stack/models/CornetModel.json"
    document = load(model)
    document["name"] = "n" * (10 << 20)
    save(model, document)
elif case in ("no_point", "one_point", "far_points"):
    document = load(level1)
    first_path(document)["points"] = {"no_point": [], "one_point": [[0, 0, 0]],
                                      "far_points": [[0, 0, 0], [0, 0, 1e30]]}[case]
    save(level1, document)
elif case == "scene_as_level":
    data = load("data/levels/Level1.json")
    data["fields"]["levelTemplate"] = "scenes/Game.json"
    save("data/levels/Level1.json", data)
elif case == "many_cones":
    stress = "templates/levels/stress/Stress.json"
    document = load(stress)
    cones = next(child for child in document["children"] if child["name"] == "Collectables")
    cone = cones["children"][0]
    cones["children"] = [dict(cone, name=f"Cone{i}") for i in range(100000)]
    save(stress, document)
    data = load("data/levels/Level1.json")
    data["fields"]["levelTemplate"] = stress
    save("data/levels/Level1.json", data)
else:
    sys.exit(f"no case {case}")
PY
}

# limited COMMAND...: runs COMMAND within a minute (four under a sanitizer, which runs many times slower)
# and, outside sanitizers, 4 GiB of address space.
limited() {
    (
        [[ $limit_memory -eq 0 ]] || ulimit -v $((4 << 20))
        exec timeout $seconds "$@"
    )
}

# case | the line --validate reports | the run's last error line
cases=(
    "long_name|templates/stack/models/CornetModel.json: /name: a string of at most 16384 bytes (this one has 10485760)|[PlayHook] A scene failed to load; the run stops"
    "no_point|templates/levels/Level1.json: object Level1/Roads/Road1/Path: Spline points: at least two distinct points (it has 0)|[PlayHook] The level was refused; the run stops"
    "one_point|templates/levels/Level1.json: object Level1/Roads/Road1/Path: Spline points: at least two distinct points (it has 1)|[PlayHook] The level was refused; the run stops"
    "far_points|templates/levels/Level1.json: object Level1/Roads/Road1/Path: Spline points: points 0 and 1 at most 100000 units apart (they are 1e+30 apart)|[PlayHook] The level was refused; the run stops"
    "scene_as_level|data/levels/Level1.json: /fields/levelTemplate: the path of a template, not of a scene ('scenes/Game.json')|[PlayHook] A scene failed to load; the run stops"
    "many_cones|templates/levels/stress/Stress.json: /children/3/children/14997: at most 60000 objects in one instance, nested templates included (the count passes it here)|[PlayHook] A scene failed to load; the run stops"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name line last <<<"$entry"
    folder="$work/$name"
    break_copy "$name" "$folder"

    status=0
    limited "$game" --validate --assets "$folder" >"$work/$name.validate" 2>"$work/$name.validate.log" || status=$?
    [[ $status -eq 1 ]] || fail "$name: --validate exited with status $status, expected 1: $(head -c 500 "$work/$name.validate")"
    grep -qxF "$line" "$work/$name.validate" || fail "$name: --validate did not report '$line': $(head -c 500 "$work/$name.validate")"

    status=0
    limited "$game" --headless --autoplay --levels 1 --assets "$folder" --data-dir "$work/$name.data" \
        --summary "$work/$name.json" >/dev/null 2>"$work/$name.log" || status=$?
    [[ $status -eq 1 ]] || fail "$name: the run exited with status $status, expected 1 (124 is a hang, above 128 a signal): $(grep -v '^\[Info\]' "$work/$name.log" | tail -3 | cut -c1-300)"
    # The refusal names the broken file, and the run says why it stops.
    errors=$(grep '^\[Error\]' "$work/$name.log" | cut -c1-1000)
    [[ $errors == *"${line%%:*}"* ]] || fail "$name: no error names ${line%%:*}: $errors"
    [[ $(tail -1 <<<"$errors") == "[Error] $last" ]] || fail "$name: the last error is not '$last': $errors"
    python3 - "$work/$name.json" "$name" <<'PY'
import json, sys
summary = json.load(open(sys.argv[1]))
if summary["levels"] or summary["log"]["errors"] < 2:
    sys.exit(f"content_limits: {sys.argv[2]}: expected no level played and the errors counted: {summary['levels']}, {summary['log']}")
PY
done

# Out of memory ends the program with its one line and status 1, never a signal: --validate of the
# 100,000 cones, and a run of the shipped game, in too little address space for them (where exactly
# memory runs out differs from machine to machine, so each gets a few limits; one that happens to suffice
# must give the ordinary outcome).
if [[ $limit_memory -eq 1 ]]; then
    oom="[Error] [main] Stopped by an uncaught std::bad_alloc: std::bad_alloc"
    for megabytes in 150 200 250; do
        status=0
        (ulimit -v $((megabytes << 10)) && exec timeout 60 "$game" --validate --assets "$work/many_cones") \
            >"$work/oom.validate" 2>"$work/oom.log" || status=$?
        [[ $status -eq 1 ]] || fail "--validate in $megabytes MB: status $status: $(tail -2 "$work/oom.log")"
        [[ $(tail -1 "$work/oom.log") == "$oom" ]] || grep -q "at most 60000 objects" "$work/oom.validate" ||
            fail "--validate in $megabytes MB: neither the refusal nor the out-of-memory line: $(tail -2 "$work/oom.log")"
        status=0
        (ulimit -v $((megabytes << 10)) && exec timeout 60 "$game" --headless --autoplay --levels 1 \
            --assets "$assets" --data-dir "$work/oom$megabytes") >/dev/null 2>"$work/oom.log" || status=$?
        [[ $status -eq 0 || ($status -eq 1 && $(tail -1 "$work/oom.log") == "$oom") ]] ||
            fail "a run in $megabytes MB: status $status: $(grep -v '^\[Info\]' "$work/oom.log" | tail -2)"
    done
fi

# write_save FOLDER NUMBER: a save record in FOLDER's save data whose level number is NUMBER.
write_save() {
    python3 "$(dirname "$0")/lib/save_record.py" "$1/savedata/DataSO_0.sdata" \
        '{"level":'"$2"',"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,"disableHaptic":false,"sound":true}'
}

# saved number | the number played | the number after Next
saves=("2147483647|1000000|1000000" "0|1|2" "-5|1|2")
for entry in "${saves[@]}"; do
    IFS='|' read -r saved played after <<<"$entry"
    data="$work/save$saved"
    write_save "$data" "$saved"
    status=0
    limited "$game" --headless --autoplay --levels 2 --level-file "$assets/data/levels/Level1.json" \
        --assets "$assets" --data-dir "$data" --summary "$work/save$saved.json" >/dev/null \
        2>"$work/save$saved.log" || status=$?
    [[ $status -eq 0 ]] || fail "saved level $saved: the run exited with status $status: $(tail -3 "$work/save$saved.log")"
    warnings=$(grep '^\[Warning\] \[LevelManager' "$work/save$saved.log" || true)
    [[ $warnings == "[Warning] [LevelManager::initialize] Saved level number $saved is outside 1 to 1000000; playing level $played" ]] ||
        fail "saved level $saved: expected one clamp warning, got: $warnings"
    python3 - "$work/save$saved.json" "$data/savedata/DataSO_0.sdata" "$saved" "$played" "$after" <<'PY'
import json, re, sys
summary_path, save_path, saved, played, after = sys.argv[1:]
numbers = [level["number"] for level in json.load(open(summary_path))["levels"]]
if numbers != [int(played), int(after)]:
    sys.exit(f"content_limits: saved level {saved}: levels played as {numbers}, expected {played} then {after}")
# The run stops at its second result, before a second Next: the save holds the second level's number.
stored = int(re.search(rb'"level":(-?\d+)', open(save_path, "rb").read()).group(1))
if stored != int(after):
    sys.exit(f"content_limits: saved level {saved}: the save holds {stored}, expected {after}")
PY
done
echo "content_limits: ${#cases[@]} broken contents refused; ${#saves[@]} saved level numbers clamped"
