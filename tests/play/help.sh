#!/usr/bin/env bash
# --help prints the usage and every option, one line each, and exits 0 with nothing on standard error;
# --version prints the program name and its version.
# Usage: help.sh <gelatower> <assets dir>
set -euo pipefail

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "help: $*" >&2
    exit 1
}

"$game" --help >"$work/out.txt" 2>"$work/err.txt" || fail "--help exited with status $?"
[[ ! -s $work/err.txt ]] || fail "--help wrote to standard error: $(cat "$work/err.txt")"
head -1 "$work/out.txt" | grep -q '^usage: gelatower' || fail "no usage line: $(head -1 "$work/out.txt")"
for option in --headless --frames --autoplay --skill --start-delay --levels --summary --screenshot --data-dir \
    --assets --validate --level-file --seed --size --sim-device --device-name --mute --lang --press --quality \
    --verbose --help --version; do
    [[ $(grep -c -- "^  $option\b" "$work/out.txt") == 1 ]] || fail "$option is not listed once"
done
# Then a blank line and what a player presses: the pointer, the keys and the gesture, one line each.
for control in drag "Left, Right, A, D" Escape "M, V, R, Q" F1 "three fingers" F2; do
    [[ $(grep -c -- "^  $control  " "$work/out.txt") == 1 ]] || fail "'$control' is not listed once"
done
[[ $(wc -l <"$work/out.txt") == 33 ]] || fail "expected 33 lines, got $(wc -l <"$work/out.txt")"

version=$("$game" --version) || fail "--version exited with status $?"
[[ $version =~ ^gelatower\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
echo "help: ok"
