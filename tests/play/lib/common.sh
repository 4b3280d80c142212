# Sourced by a play test right after `set -euo pipefail`: the two arguments every play test takes (the
# gelatower executable and the assets folder), a work folder removed when the test exits, and fail, which
# prints its message after the test's name and stops the test; sanitizer_of names the sanitizer the game
# was built with, and expect_validate checks what --validate reports on a broken copy of the assets.
game=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
test_name=$(basename "$0" .sh)
fail() {
    echo "$test_name: $*" >&2
    exit 1
}
# "address", "thread" or "none": the sanitizer built into the game. Read from the executable itself (its
# runtime's entry symbol), without a pipe that a reader stopping early could break.
sanitizer_of() {
    if grep -qa __tsan_init "$game"; then
        echo thread
    elif grep -qa __asan_init "$game"; then
        echo address
    else
        echo none
    fi
}

# checked_files FOLDER: what --validate's closing line says it checked in the assets in FOLDER, counted
# from the files there, before the ": no problems" or ": N problems".
checked_files() {
    count() { find "$1/$2" -name '*.json' | wc -l; }
    echo "$(count "$1" scenes) scenes, $(count "$1" templates) templates, $(count "$1" data) data assets," \
        "$(count "$1" animators) animator controllers and the physics settings"
}

# expect_validate FOLDER LINE...: --validate on the assets in FOLDER exits with status 1 and reports each
# LINE exactly, in any order, and nothing else but its closing line, which counts them.
expect_validate() {
    local folder=$1 status=0 line
    shift
    "$game" --validate --assets "$folder" >"$work/validate.txt" 2>"$work/validate.log" || status=$?
    [[ $status -eq 1 ]] || fail "--validate exited with status $status, expected 1: $(cat "$work/validate.txt")"
    for line in "$@"; do
        grep -qxF "$line" "$work/validate.txt" || fail "--validate did not report '$line': $(cat "$work/validate.txt")"
    done
    [[ $(wc -l <"$work/validate.txt") -eq $(($# + 1)) ]] || fail "--validate reported more: $(cat "$work/validate.txt")"
    local problems="$# problems"
    [[ $# -eq 1 ]] && problems="1 problem"
    [[ $(tail -1 "$work/validate.txt") == *": $problems" ]] ||
        fail "--validate does not end with '$problems': $(tail -1 "$work/validate.txt")"
}
