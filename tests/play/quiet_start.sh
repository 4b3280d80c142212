#!/usr/bin/env bash
# What a player sees in the terminal, built as `make play` builds it: a fresh build folder configured for
# playing (no tests, no benchmarks, GoogleTest and Google Benchmark not even looked for) that builds the
# game alone. Then, on a machine without sound output (OpenAL's ALSA back-end with no device to open, as on a
# machine without a sound card):
#   - by default standard error holds the one warning that the game runs silent, and nothing else: no line
#     of ALSA's or OpenAL's own, no information line;
#   - --verbose, or GELATOWER_VERBOSE=1, brings the information lines back, the sound libraries' lines among
#     them; GELATOWER_VERBOSE=0 does not;
#   - --validate of the shipped content ends with one line counting what it checked: "no problems".
# A sanitizer build checks the terminal with its own executable and leaves the fresh build to the plain one.
# Usage: quiet_start.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

if [[ $(sanitizer_of) == none ]]; then
    source_dir=$(dirname "$(realpath "$assets")")
    make -C "$source_dir" --no-print-directory game BUILD="$work/build" JOBS="$(nproc)" >"$work/build.log" 2>&1 ||
        fail "make game failed: $(tail -20 "$work/build.log")"
    grep -qx 'GELATOWER_TESTS:BOOL=OFF' "$work/build/CMakeCache.txt" || fail "the fresh build folder has the tests on"
    ! grep -qiE '^(GTest|benchmark)_DIR' "$work/build/CMakeCache.txt" || fail "the play build looked for the test libraries"
    built=$(find "$work/build" -name '*.o' | grep -cE '/(tests|bench)/' || true)
    [[ $built -eq 0 ]] || fail "the play build compiled $built test or benchmark units"
    ! grep -q 'warning:' "$work/build.log" || fail "the play build warns: $(grep -m5 'warning:' "$work/build.log")"
    game=$work/build/app/gelatower
fi

# No ALSA device to open, wherever the test runs: OpenAL's ALSA back-end only, and an ALSA configuration
# without a default device.
: >"$work/asound.conf"
quiet() {
    local name=$1
    shift
    env -u GELATOWER_VERBOSE ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH="$work/asound.conf" SDL_AUDIODRIVER=dummy "$@" \
        --headless --frames 5 --assets "$assets" --data-dir "$work/data-$name" 2>"$work/$name.err" ||
        fail "$name: exit status $?: $(tail -5 "$work/$name.err")"
}
warning='[Warning] [AudioSystem] No sound output (OpenAL could not open an output device); the game runs silent'

quiet default "$game"
[[ $(cat "$work/default.err") == "$warning" ]] || fail "by default stderr is more than the warning: $(cat "$work/default.err")"
quiet zero env GELATOWER_VERBOSE=0 "$game"
[[ $(cat "$work/zero.err") == "$warning" ]] || fail "GELATOWER_VERBOSE=0 is verbose: $(head -5 "$work/zero.err")"

# As the player starts it, whatever this machine's sound: nothing but warnings and errors.
env -u GELATOWER_VERBOSE -u ALSOFT_DRIVERS SDL_AUDIODRIVER=dummy "$game" --headless --frames 5 --assets "$assets" \
    --data-dir "$work/data-machine" 2>"$work/machine.err" || fail "machine's sound: exit status $?"
! grep -v '^\[Warning\]\|^\[Error\]' "$work/machine.err" || fail "with this machine's sound, stderr has more than warnings"

for name in option variable; do
    if [[ $name == option ]]; then quiet option "$game" --verbose; else quiet variable env GELATOWER_VERBOSE=1 "$game"; fi
    err=$work/$name.err
    grep -qxF "$warning" "$err" || fail "$name: no warning: $(head -5 "$err")"
    grep -qxF '[Info] [Database::versionCheck] First Installation.' "$err" || fail "$name: no information lines"
    grep -q '^\[Info\] \[AudioDevice::openDefault\] ALSA lib ' "$err" || fail "$name: the sound library's lines are lost"
    ! grep -q '^ALSA lib\|^AL lib' "$err" || fail "$name: the sound library printed on its own: $(grep -m3 'lib' "$err")"
done
# --validate on good content says what it checked, counted, in one line, and exits 0.
"$game" --validate --assets "$assets" >"$work/validate.txt" 2>"$work/validate.err" ||
    fail "--validate of the shipped assets: status $?: $(cat "$work/validate.txt")"
[[ $(cat "$work/validate.txt") == "$(checked_files "$assets"): no problems" && ! -s $work/validate.err ]] ||
    fail "--validate said: $(cat "$work/validate.txt" "$work/validate.err")"
echo "quiet_start: ok"
