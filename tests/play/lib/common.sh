# Sourced by a play test right after `set -euo pipefail`: the two arguments every play test takes (the
# gelatower executable and the assets folder), a work folder removed when the test exits, and fail, which
# prints its message after the test's name and stops the test.
game=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
test_name=$(basename "$0" .sh)
fail() {
    echo "$test_name: $*" >&2
    exit 1
}
