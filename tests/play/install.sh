#!/usr/bin/env bash
# The install, tried as a player would: `cmake --install` into a temporary prefix, the prefix moved as a
# whole, and the installed executable started from another folder, with no GELATOWER_ASSETS and no
# --assets. It must find the data folder installed beside it (not the source tree), play a few headless
# frames and write its summary. The desktop entry passes desktop-file-validate, and the icons it names are
# there, in the sizes their folders say.
# Bad input: an installed data folder with a file missing, and one that is gone, give one line naming what
# is missing (every place looked at, for a folder that is gone) and exit status 1.
# Usage: install.sh <gelatower in its build folder> <assets dir>
set -uo pipefail

build=$(dirname "$(realpath "$1")")
while [[ $build != / && ! -f $build/CMakeCache.txt ]]; do build=$(dirname "$build"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "install: $*" >&2
    failed=1
}

if ! cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1; then
    echo "install: cmake --install $build failed: $(cat "$work/install.log")" >&2
    exit 1
fi
mv "$work/prefix" "$work/moved"
prefix=$work/moved
mkdir -p "$work/elsewhere" "$work/home"

# Runs the installed executable from another folder with a fresh home; stderr in $work/err.txt, the status
# in $status.
play() {
    status=0
    (cd "$work/elsewhere" && env -u GELATOWER_ASSETS -u XDG_DATA_HOME HOME="$work/home" \
        timeout 60 "$prefix/bin/gelatower" --headless "$@" >"$work/out.txt" 2>"$work/err.txt") || status=$?
}

play --frames 5 --summary summary.json
[[ $status -eq 0 ]] || fail "the installed game exited with status $status: $(cat "$work/err.txt")"
python3 - "$work/elsewhere/summary.json" <<'PY' || failed=1
import json, sys
try:
    s = json.load(open(sys.argv[1]))
except (OSError, ValueError) as e:
    sys.exit(f"install: no summary: {e}")
if s["frames"] != 5 or s["log"]["errors"] != 0:
    sys.exit(f"install: summary of the installed game: {json.dumps(s)}")
PY
[[ -d $work/home/.local/share/gelatower ]] || fail "the installed game kept nothing in ~/.local/share/gelatower"

entry=$prefix/share/applications/gelatower.desktop
desktop-file-validate "$entry" >"$work/validate.txt" 2>&1 || fail "desktop-file-validate: $(cat "$work/validate.txt")"
grep -qx 'Icon=gelatower' "$entry" && grep -qx 'Exec=gelatower' "$entry" || fail "the desktop entry: $(cat "$entry")"
python3 - "$prefix/share/icons/hicolor" <<'PY' || failed=1
import glob, struct, sys
icons = sorted(glob.glob(f"{sys.argv[1]}/*/apps/gelatower.png"))
if len(icons) < 2:
    sys.exit(f"install: fewer than two icon sizes: {icons}")
for icon in icons:
    data = open(icon, "rb").read(32)
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    folder = icon.split("/")[-3]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or folder != f"{width}x{height}" or (depth, colour) != (8, 6):
        sys.exit(f"install: {icon} is {width} x {height}, depth {depth}, colour type {colour}")
PY
[[ -s $prefix/share/man/man6/gelatower.6.gz ]] || fail "no manual page"
# The page lists the keys and gestures: among them F1, F2 and the debug panel's three fingers, each an entry.
for control in Escape F1 F2 'three fingers'; do
    zcat "$prefix/share/man/man6/gelatower.6.gz" | grep -qx "\.B $control" || fail "the manual page lacks $control"
done

# A file of the installed data folder missing: one line naming it.
data=$prefix/share/gelatower/assets
rm "$data/templates/runner/Runner.json"
play --frames 3
expected="gelatower: the assets folder '$data' is incomplete: missing templates/runner/Runner.json"
[[ $status -eq 1 && $(cat "$work/err.txt") == "$expected" ]] ||
    fail "a file missing: status $status, stderr: $(cat "$work/err.txt")"

# The data folder gone, with GELATOWER_ASSETS naming nothing either: one line naming both places, and no
# fall-back to the source tree the executable was built from.
rm -rf "$prefix/share/gelatower"
status=0
(cd "$work/elsewhere" && GELATOWER_ASSETS=$work/none HOME=$work/home timeout 60 "$prefix/bin/gelatower" \
    --headless --frames 3 >"$work/out.txt" 2>"$work/err.txt") || status=$?
expected="gelatower: no assets folder: looked in '$work/none' (GELATOWER_ASSETS), '$data' (the installed data folder); give one with --assets DIR or GELATOWER_ASSETS"
[[ $status -eq 1 && $(cat "$work/err.txt") == "$expected" ]] ||
    fail "no data folder: status $status, stderr: $(cat "$work/err.txt")"
[[ $failed -eq 0 ]] && echo "install: ok"
exit $failed
