#!/usr/bin/env bash
# No include goes up: not between the layers (platform -> framework -> game -> app), and not inside
# platform/ against its folder order (scripts/arch/includes.py, FOLDER_ORDER). Then the check is shown to
# bite: in a scratch copy of the sources, a platform/core file that includes platform/ui and one that
# includes game/ are each refused, by file and line.
# Usage: layers.sh <gelatower> <assets dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

tree=$(cd "$(dirname "$0")/../.." && pwd)
tool=$tree/scripts/arch/includes.py

python3 "$tool" --check >"$work/report.txt" 2>"$work/refused.txt" ||
    fail "an include goes up: $(cat "$work/refused.txt")"
grep -q '^platform/: .* folders, bottom to top: core ' "$work/report.txt" || fail "no platform/ folder order"
grep -q '^between the layers (platform -> framework -> game -> app): 0 upward include lines$' \
    "$work/report.txt" || fail "the report counts includes between the layers: $(cat "$work/report.txt")"

mkdir "$work/copy"
cp -r "$tree/platform" "$tree/framework" "$tree/game" "$tree/app" "$work/copy/"
log=$work/copy/platform/core/Log.cpp
line=$(($(wc -l <"$log") + 1))
echo '#include "platform/ui/Canvas.h"' >>"$log"
echo '#include "game/flow/GameManager.h"' >>"$log"
if python3 "$tool" --root "$work/copy" --check >"$work/planted.txt" 2>"$work/planted-refused.txt"; then
    fail "the planted upward includes went through"
fi
grep -qF "platform/core/Log.cpp:$line: platform/core includes platform/ui, which is above it" \
    "$work/planted-refused.txt" || fail "the include of platform/ui was not refused: $(cat "$work/planted-refused.txt")"
grep -qF "platform/core/Log.cpp:$((line + 1)): platform includes game (game/flow/GameManager.h)" \
    "$work/planted-refused.txt" || fail "the include of game/ was not refused: $(cat "$work/planted-refused.txt")"
[[ $(wc -l <"$work/planted-refused.txt") == 2 ]] ||
    fail "expected the two planted lines alone: $(cat "$work/planted-refused.txt")"
echo "layers: ok"
