#!/usr/bin/env bash
# Runs every libFuzzer target in a build folder at once, each for the given number of seconds, from its
# seed corpus (fuzz/corpus/NAME/) and the corpus its earlier runs grew.
#
#   scripts/run-fuzzers.sh BUILD SECONDS [CORPORA]
#
# CORPORA (default BUILD/fuzz-corpus) holds one folder per target; a folder outside the build folder keeps
# what the fuzzers found between clones of the tree. A target that crashes, leaks or times out fails the
# run: its log's last lines are printed and the input that did it is left in BUILD (crash-*, leak-*,
# timeout-*). Each target runs in one process; the targets share the processors.
set -euo pipefail
build=$1; seconds=$2; corpora=${3:-$1/fuzz-corpus}
shopt -s nullglob
names=()
pids=()
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$corpora/$name"
  mkdir -p "$corpus"
  seeds="fuzz/corpus/${name#fuzz_}"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  echo "== $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/" "${args[@]}" \
    2>"$build/$name.log" &
  names+=("$name")
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if ! wait "${pids[$i]}"; then
    echo "== $name failed:"
    tail -n 40 "$build/$name.log"; status=1
  else
    echo "$name: $(grep -E 'stat::number_of_executed_units' "$build/$name.log" || echo 'no stats')"
  fi
done
exit $status
