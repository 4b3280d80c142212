#!/usr/bin/env bash
# Bad command lines give exactly one line on standard error, naming the problem, and exit status 2; so
# do the options that need the game, until it exists.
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
# Without --assets the default folder is "assets" below the working directory.
cd "$work"
expect "gelatower: no assets folder 'assets' (give one with --assets DIR)" \
    env -u GELATOWER_ASSETS "$game" --headless --frames 1
cd - >/dev/null
expect "gelatower: --autoplay needs the game, which this build does not have yet" \
    "$game" --headless --autoplay --assets "$assets" --data-dir "$work/data"
expect "gelatower: --levels needs the game, which this build does not have yet" \
    "$game" --headless --levels 2 --assets "$assets" --data-dir "$work/data"
exit $failed
