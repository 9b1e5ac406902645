#!/usr/bin/env bash
# Generates the sound effects in data/sounds/ with SoX (apt-get install sox).
# 16-bit mono 22050 Hz; every file is normalised below full scale so nothing clips.
set -euo pipefail
cd "$(dirname "$0")/.."
out=data/sounds
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fmt=(-r 22050 -b 16 -c 1)
# Repeatable mode: the noise sources give the same bytes on every run.
sox() { command sox -R "$@"; }

# A plucked note: name, seconds, frequency.
note() {
    sox -n "${fmt[@]}" "$tmp/$1.wav" synth "$2" pluck "$3" fade q 0.005 "$2" "$(awk -v d="$2" 'BEGIN { print d * 0.6 }')"
}

# A chord of plucked notes mixed together: name, seconds, frequencies...
chord() {
    local name=$1 len=$2
    shift 2
    local parts=()
    local i=0
    for f in "$@"; do
        note "${name}_$i" "$len" "$f"
        parts+=("$tmp/${name}_$i.wav")
        i=$((i + 1))
    done
    sox -m "${parts[@]}" "$tmp/$name.wav"
}

# Soft key click: a short filtered noise tap over a low knock.
sox -n "${fmt[@]}" "$tmp/tap.wav" synth 0.03 pinknoise lowpass 2500 fade q 0.001 0.03 0.027
sox -n "${fmt[@]}" "$tmp/knock.wav" synth 0.03 sine 700 fade q 0.001 0.03 0.028
sox -m "$tmp/tap.wav" "$tmp/knock.wav" "$out/but1.wav" gain -n -9

# Subtle tick.
sox -n "${fmt[@]}" "$out/click.wav" synth 0.015 sine 2600 fade q 0.001 0.015 0.013 gain -n -12

# Gentle swish: band-limited noise swelling and fading.
sox -n "${fmt[@]}" "$out/fp.wav" synth 0.22 pinknoise highpass 800 lowpass 4000 \
    fade h 0.09 0.22 0.13 gain -n -12

# Start lights: three short ready beeps, then a higher, longer go.
sox -n "${fmt[@]}" "$out/Beep.wav" synth 0.14 sine 880 fade q 0.005 0.14 0.03 gain -n -6
sox -n "${fmt[@]}" "$out/Beep2.wav" synth 0.4 sine 1320 fade q 0.005 0.4 0.12 gain -n -6

# Fanfares: C major arpeggios in plucked notes (C5 E5 G5 C6).
C5=523.25 E5=659.26 G5=783.99 C6=1046.50 G4=392.00 A4=440.00 F4=349.23 E4=329.63 D4=293.66 B4=493.88
note n1 0.12 $C5; note n2 0.12 $E5; note n3 0.12 $G5
chord n4 0.45 $C6 $G5
sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/n4.wav" "$out/lesson_n.wav" gain -n -3

note g1 0.11 $C5; note g2 0.11 $E5; note g3 0.11 $G5; note g4 0.11 $C6
chord g5 0.7 $C5 $E5 $G5 $C6
sox "$tmp/g1.wav" "$tmp/g2.wav" "$tmp/g3.wav" "$tmp/g4.wav" "$tmp/g5.wav" "$out/lesson_g.wav" gain -n -3

note w1 0.1 $G4; note w2 0.1 $C5; note w3 0.1 $E5; note w4 0.2 $G5; note w5 0.1 $E5
chord w6 0.6 $C5 $E5 $G5 $C6
sox "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/w3.wav" "$tmp/w4.wav" "$tmp/w5.wav" "$tmp/w6.wav" "$out/win_ex_g.wav" gain -n -3

# Soft descending motif: sine tones, quieter than the fanfares.
for f in $A4 $G4 $F4; do
    sox -n "${fmt[@]}" "$tmp/l_$f.wav" synth 0.22 sine "$f" fade q 0.02 0.22 0.08
done
sox -n "${fmt[@]}" "$tmp/l_end.wav" synth 0.5 sine $E4 fade q 0.02 0.5 0.35
sox "$tmp/l_$A4.wav" "$tmp/l_$G4.wav" "$tmp/l_$F4.wav" "$tmp/l_end.wav" "$out/lose_e.wav" gain -n -8

for f in "$out"/*.wav; do
    printf '%-22s %s s\n' "$f" "$(soxi -D "$f")"
done
