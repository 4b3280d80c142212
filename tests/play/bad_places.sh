#!/usr/bin/env bash
# Bad files and bad places, tried as a hostile user would: each gets a clear answer, nothing hangs or
# crashes, and nothing stored is lost.
#   - a --data-dir that cannot be written: one line naming it, exit 2;
#   - an unwritable default data folder: one warning, the game plays on;
#   - a save file and a stored-preferences file nested 100,000 deep: one decode error each, no crash; the
#     preferences are moved aside, not written over;
#   - a FIFO in a save file's place: refused at once, no hang;
#   - temporary files that an interrupted save left behind: removed at start-up;
#   - a template nested 100,000 deep, and a missing first scene: --validate names them and exits 1.
# Usage: bad_places.sh <gelatower> <assets dir>
set -uo pipefail

game=$(realpath "$1")
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "bad_places: $*" >&2
    failed=1
}

# Runs three headless frames with the data in $1; stderr in $work/err.txt, the status in $status.
play() {
    local data=$1
    shift
    status=0
    timeout 60 "$game" --headless --frames 3 --assets "$assets" --data-dir "$data" "$@" \
        >"$work/out.txt" 2>"$work/err.txt" || status=$?
}
lines() {  # the lines of $work/err.txt at level $1 ("Error", "Warning")
    grep "^\[$1\]" "$work/err.txt" || true
}

# Unwritable --data-dir: a file, a folder below /proc, a folder that takes no new files.
touch "$work/a-file"
for data in "$work/a-file" /proc/self/gelatower /proc/self; do
    play "$data"
    if [[ $status -ne 2 || $(wc -l <"$work/err.txt") -ne 1 ]] || ! grep -q "^gelatower: --data-dir: .*'$data'" "$work/err.txt"; then
        fail "--data-dir $data: status $status, stderr: $(cat "$work/err.txt")"
    fi
done

# Unwritable default folder: one warning about it, play on, exit 0.
status=0
env -u XDG_DATA_HOME HOME=/proc/self timeout 60 "$game" --headless --frames 3 --assets "$assets" \
    >"$work/out.txt" 2>"$work/err.txt" || status=$?
[[ $status -eq 0 ]] || fail "unwritable default folder: status $status: $(cat "$work/err.txt")"
[[ $(grep -c "^\[Warning\] \[appMain\] .*progress will not be kept$" "$work/err.txt") -eq 1 ]] ||
    fail "unwritable default folder: no one warning: $(cat "$work/err.txt")"

# A save file nested 100,000 deep: one decode error naming it.
python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from save_record import write_save_record
write_save_record(sys.argv[2], "{\"level\":" + "[" * 100000 + "]" * 100000 + "}")' \
    "$(dirname "$0")/lib" "$work/deep-save/savedata/DataSO_0.sdata"
play "$work/deep-save"
errors=$(lines Error)
[[ $status -eq 0 && $(printf '%s\n' "$errors" | grep -c .) -eq 1 && $errors == *"DataSO_0.sdata"*"JSON nested at most 512 deep"* ]] ||
    fail "deep save file: status $status, errors: $errors"

# Stored preferences nested 100,000 deep: one warning, and the file moved aside whole.
mkdir -p "$work/deep-prefs"
python3 -c "print('{\"a\":' + '[' * 100000 + ']' * 100000 + '}', end='')" >"$work/deep-prefs/prefs.json"
cp "$work/deep-prefs/prefs.json" "$work/prefs.copy"
play "$work/deep-prefs"
aside=("$work"/deep-prefs/prefs.json.unreadable-*)
[[ $status -eq 0 && -z $(lines Error) ]] || fail "deep preferences: status $status: $(cat "$work/err.txt")"
if [[ ${#aside[@]} -ne 1 || ! -f ${aside[0]} ]] || ! cmp -s "${aside[0]}" "$work/prefs.copy"; then
    fail "deep preferences were not moved aside whole: $(ls "$work/deep-prefs")"
fi

# A FIFO in the save file's place: no hang, one error, and a stale temporary file removed.
mkdir -p "$work/fifo/savedata"
mkfifo "$work/fifo/savedata/DataSO_0.sdata"
touch -d '-1 hour' "$work/fifo/savedata/DataSO_0.sdata.tmp.Ab12Cd"
play "$work/fifo"
[[ $status -eq 0 ]] || fail "FIFO save file: status $status (124 is a hang): $(cat "$work/err.txt")"
[[ $(lines Error) == *"DataSO_0.sdata': not a regular file"* ]] || fail "FIFO save file: errors: $(lines Error)"
[[ ! -e $work/fifo/savedata/DataSO_0.sdata.tmp.Ab12Cd ]] || fail "the stale temporary file is still there"

# --validate: a template nested 100,000 deep and a missing first scene, one line each.
cp -r "$assets" "$work/assets"
rm "$work/assets/scenes/Game.json"
python3 -c "print('{\"children\": [' * 100000 + '{}' + ']}' * 100000)" >"$work/assets/templates/Deep.json"
status=0
timeout 60 "$game" --validate --assets "$work/assets" >"$work/out.txt" 2>"$work/err.txt" || status=$?
count() { find "$work/assets/$1" -name '*.json' | wc -l; }
expected="scenes/Game.json: (document): an existing, readable file
templates/Deep.json: (document): JSON nested at most 512 deep (level 513 opens at byte 3584)
$(count scenes) scenes, $(count templates) templates, $(count data) data assets, $(count animators) animator \
controllers and the physics settings: 2 problems"
[[ $status -eq 1 && $(cat "$work/out.txt") == "$expected" ]] ||
    fail "--validate: status $status, output: $(cat "$work/out.txt") $(cat "$work/err.txt")"
exit $failed
