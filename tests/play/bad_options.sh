#!/usr/bin/env bash
# Bad command lines give exactly one line on standard error, naming the problem, and exit status 2; so
# does a level file that is not a level inside the assets folder.
# Usage: bad_options.sh <gelatower> <assets dir>
set -uo pipefail

game=$(realpath "$1")
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

expect() {
    local expected=$1
    shift
    "$@" >"$work/out.txt" 2>"$work/err.txt"
    local status=$?
    if [[ $status -ne 2 || $(cat "$work/err.txt") != "$expected" || -s $work/out.txt ]]; then
        echo "bad_options: '$*' gave status $status, stderr '$(cat "$work/err.txt")', expected 2 and '$expected'" >&2
        failed=1
    fi
}

expect "gelatower: unknown option '--fast'" "$game" --fast
expect "gelatower: --frames needs a number" "$game" --headless --frames
expect "gelatower: --size needs WxH in pixels, such as 540x960, not '540by960'" "$game" --size 540by960
expect "gelatower: --assets: no folder '$work/none'" "$game" --headless --assets "$work/none"
expect "gelatower: --sim-device needs one of None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR, not 'iPhone11'" \
    "$game" --headless --sim-device iPhone11
expect "gelatower: --device-name needs a device name: any text that is not empty, such as SM-J200F" \
    "$game" --headless --device-name ""
# Without --assets, the executable in its build folder finds the source tree's assets from any folder (an
# installed one the data folder installed with it: install.sh, which also tries a missing one).
cd "$work"
status=0
env -u GELATOWER_ASSETS "$game" --headless --frames 1 --data-dir "$work/data" >"$work/out.txt" 2>"$work/err.txt" ||
    status=$?
if [[ $status -ne 0 ]]; then
    echo "bad_options: without --assets, from another folder: status $status: $(tail -1 "$work/err.txt")" >&2
    failed=1
fi
cd - >/dev/null
echo '{"type": "LevelSO", "fields": {}}' >"$work/Outside.json"
expect "gelatower: --level-file: '$work/Outside.json' is not inside the assets folder '$assets'" \
    "$game" --headless --autoplay --level-file "$work/Outside.json" --assets "$assets" --data-dir "$work/data"
expect "gelatower: --level-file: data/DataSO.json: /type: a LevelSO data asset" \
    "$game" --headless --autoplay --level-file "$assets/data/DataSO.json" --assets "$assets" --data-dir "$work/data"
exit $failed
