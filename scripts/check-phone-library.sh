#!/usr/bin/env bash
# Checks the phone library that `make phone` builds: a shared object that exports SDL_main, the entry
# point SDL's Android activity calls, and that holds none of the desktop program's code.
set -euo pipefail
library="${1:?usage: check-phone-library.sh path/to/libmain.so}"
fail() { echo "check-phone-library: $*" >&2; exit 1; }
[ -f "$library" ] || fail "no library at $library"
readelf -h "$library" | grep -qE 'Type: +DYN' || fail "$library is not a shared object"
symbols="$(nm -DC --defined-only "$library")"
grep -qE ' T SDL_main$' <<<"$symbols" || fail "$library does not export SDL_main"
desktop="$(grep -E 'app::(CommandLine|Autopilot|RunSummary|PlayHook|ClickCounter|appMain|hostDef)' <<<"$symbols" || true)"
[ -z "$desktop" ] || fail "desktop-only code in $library:"$'\n'"$desktop"
echo "check-phone-library: $library exports SDL_main and holds no desktop-only code"
