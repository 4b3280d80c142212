#!/usr/bin/env bash
# The player model (--autoplay=human):
#   - a run repeats for a seed: two runs of the same level, skill and seed give the same summary (results,
#     rows, frames), and a run with another seed differs (so that the comparison can see a difference);
#   - its skill changes the outcome the expected way: on each level of the table, over the same seeds, a
#     player of skill 0.9 completes the level more often than one of skill 0.1.
# Usage: human.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

# play NAME LEVEL SKILL SEED: one level played by the model; prints "completed" or "failed".
play() {
    "$game" --headless --mute --autoplay=human --skill "$3" --seed "$4" --levels 1 \
        --level-file "$assets/data/levels/$2.json" --summary "$work/$1.json" --data-dir "$work/$1" \
        --assets "$assets" >/dev/null 2>"$work/$1.log" ||
        fail "$1: gelatower exited with status $? (log: $(tail -3 "$work/$1.log"))"
    grep -o '"result":"[a-z]*"' "$work/$1.json" | cut -d'"' -f4
}

levels_of() { grep -o '"levels":\[[^]]*\]' "$work/$1.json"; }

play same1 Level8 0.5 11 >/dev/null
play same2 Level8 0.5 11 >/dev/null
play other Level8 0.5 12 >/dev/null
[[ $(levels_of same1) == "$(levels_of same2)" ]] ||
    fail "the same seed played differently: $(levels_of same1) / $(levels_of same2)"
[[ $(levels_of same1) != "$(levels_of other)" ]] ||
    fail "seeds 11 and 12 played the same: $(levels_of same1)"

# Levels whose hazards a beginner meets late: spikes after bends, walls of spikes and of saws.
for level in Level5 Level32 Level40; do
    low=0 high=0
    for seed in 1 2 3 4 5 6 7 8; do
        [[ $(play "$level.low.$seed" "$level" 0.1 "$seed") == completed ]] && low=$((low + 1))
        [[ $(play "$level.high.$seed" "$level" 0.9 "$seed") == completed ]] && high=$((high + 1))
    done
    ((high > low)) || fail "$level: skill 0.9 completed $high of 8 seeds, skill 0.1 $low: no better"
    echo "human: $level over seeds 1-8: skill 0.1 completed $low, skill 0.9 $high"
done
echo "human: ok"
