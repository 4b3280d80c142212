#!/usr/bin/env bash
# Makes the game's sound clips, assets/resources/Audio/*.ogg, from nothing but SoX's synthesiser: every
# clip is an original sound built from tones, sweeps and filtered noise. The build does not run this
# script; its output is committed. Run it again after changing a recipe (it needs the Debian packages
# sox and libsox-fmt-base):
#
#   scripts/make-sounds.sh [OUTPUT_FOLDER]
#
# Clips are mono Ogg Vorbis at 44.1 kHz (the music at 22.05 kHz). Effects peak at -12 dBFS and the music
# at -18 dBFS: the mixer's master group lifts the whole mix by 10 dB when the game runs. Noise is drawn
# with SoX's repeatable seed (-R), so a second run gives the same sounds.
set -euo pipefail
out="${1:-$(dirname "$0")/../assets/resources/Audio}"
mkdir -p "$out"
rate=44100

# effect NAME SECONDS SYNTH-ARGS... -- EFFECTS...: one synthesised clip, peak-normalised to -12 dBFS.
effect() {
  local name=$1 seconds=$2
  shift 2
  local synth=() rest=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  rest=("$@")
  sox -R -n -r $rate -c 1 "$out/$name.ogg" synth "$seconds" "${synth[@]}" gain -6 "${rest[@]}" norm -12
}

# A cone joins the stack: a short rising blip. The game steps its pitch up along a pick-up streak.
effect ConePicked 0.14 sine 620-1240 -- fade q 0.004 0.14 0.07
# Cream lands on a cone: a soft, low squish.
effect CreamTopping 0.32 brownnoise sine 180-120 -- lowpass 900 fade h 0.03 0.32 0.2
# Chocolate is poured: a trembling drizzle of filtered noise.
effect ChocolateTopping 0.38 pinknoise -- bandpass 1400 400 tremolo 18 70 fade h 0.02 0.38 0.15
# A cone evolves at a gate: three quick notes going up (C6, E6, G6).
sox -R -n -r $rate -c 1 "$out/Evolve.ogg" \
  synth 0.09 sine 1046.5 fade q 0.003 0.09 0.03 : \
  synth 0.09 sine 1318.5 fade q 0.003 0.09 0.03 : \
  synth 0.22 sine 1568 fade q 0.003 0.22 0.15 norm -12
# A node is sold: a bright two-tone chime.
effect Sale 0.45 sine 1318.5 sine 1760 -- remix - fade q 0.002 0.45 0.38 norm -12
# A node is cut by an obstacle: three variants of a chop (noise burst over a falling thump).
effect Cut1 0.22 whitenoise sine 160-60 -- lowpass 3000 fade q 0.001 0.22 0.19
effect Cut2 0.2 whitenoise sine 200-70 -- lowpass 2400 fade q 0.001 0.2 0.17
effect Cut3 0.24 whitenoise sine 140-55 -- lowpass 3600 fade q 0.001 0.24 0.21
# The runner dies: a falling, wobbling tone.
effect Death 0.7 sine 420-110 -- tremolo 7 40 fade q 0.01 0.7 0.3
# The head eats the stack: two variants of a chomp.
effect Munch1 0.16 brownnoise sine 110-70 -- lowpass 700 fade q 0.002 0.16 0.12
effect Munch2 0.18 brownnoise sine 95-60 -- lowpass 600 fade q 0.002 0.18 0.14
# The head rises past a score block: a round pop whose pitch the game steps up block by block.
effect HeadRise 0.12 sine 300-560 -- fade q 0.003 0.12 0.08
# Level complete: a major arpeggio (C5 E5 G5 C6) that rings out.
sox -R -n -r $rate -c 1 "$out/LevelCompleted.ogg" \
  synth 0.12 triangle 523.25 fade q 0.004 0.12 0.04 : \
  synth 0.12 triangle 659.25 fade q 0.004 0.12 0.04 : \
  synth 0.12 triangle 783.99 fade q 0.004 0.12 0.04 : \
  synth 0.6 triangle 1046.5 fade q 0.004 0.6 0.45 norm -12
# Level failed: three falling minor notes (G4 Eb4 C4), slower.
sox -R -n -r $rate -c 1 "$out/LevelFailed.ogg" \
  synth 0.22 triangle 392 fade q 0.005 0.22 0.08 : \
  synth 0.22 triangle 311.13 fade q 0.005 0.22 0.08 : \
  synth 0.55 triangle 261.63 fade q 0.005 0.55 0.4 norm -12
# A button is pressed: a short, dry click.
effect ButtonClick 0.035 sine 2200 -- fade q 0.001 0.035 0.03

# The music: an eight-bar loop at 120 beats per minute (16 s) over C, A minor, F and G, two bars each.
# Each bar is a plucked bass note on every beat under a soft chord; the loop starts and ends on the same
# chord so that it repeats without a seam.
music_rate=22050
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bar() {  # bar FILE BASS CHORD-NOTE1 CHORD-NOTE2 CHORD-NOTE3
  local file=$1 bass=$2
  sox -R -n -r $music_rate -c 1 -b 16 "$tmp/bass.wav" \
    synth 0.5 pluck "$bass" fade q 0.005 0.5 0.3 : synth 0.5 pluck "$bass" fade q 0.005 0.5 0.3 : \
    synth 0.5 pluck "$bass" fade q 0.005 0.5 0.3 : synth 0.5 pluck "$bass" fade q 0.005 0.5 0.3
  sox -R -n -r $music_rate -c 1 -b 16 "$tmp/chord.wav" \
    synth 2 sine "$3" sine "$4" sine "$5" remix - tremolo 4 25 fade h 0.05 2 0.3 gain -6
  sox -m "$tmp/bass.wav" "$tmp/chord.wav" "$file"
}
bar "$tmp/1.wav" C2 C4 E4 G4
bar "$tmp/2.wav" A1 A3 C4 E4
bar "$tmp/3.wav" F1 F3 A3 C4
bar "$tmp/4.wav" G1 G3 B3 D4
sox "$tmp/1.wav" "$tmp/1.wav" "$tmp/2.wav" "$tmp/2.wav" "$tmp/3.wav" "$tmp/3.wav" "$tmp/4.wav" "$tmp/4.wav" \
  -C 2 "$out/Music.ogg" norm -18
