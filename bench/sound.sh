#!/usr/bin/env bash
# Sound latency, from the moment a sound is asked for to its first sample
# at the sink, recorded from the sink's monitor, on a PulseAudio server of
# the benchmark's own (a null sink, in a private runtime folder). The sink
# renders in real time at the latency its clients ask for, without
# rewinding what it has rendered, so its monitor hears a sample when the
# sink plays it:
#   first   a click on BET through XTEST -> its sound, the first of a start
#   later   the same for the next BET clicks of that start
#   paplay  one paplay process of the same file, in the same rounds
#   lost    the starts whose first sound never reached the sink (within 3 s;
#           one later than a second is counted late and left out of the times)
# and, once per run, the ways of keeping one output open compared on the
# same file: a Qt audio sink in push mode and the game's own stream.
# Medians, with the lowest and highest quartile. QUINTALOR_BASELINE=/path/to/an/older/quintalor
# (with its sound plugin beside it) measures that build too, in the same rounds. The game's own start-up
# includes the splash's 3 seconds, so a round takes about 6 seconds.
# Usage: bench/sound.sh [rounds] [later sounds per start]   (default 12, 4)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QUINTALOR_BUILD:-$here/build}
rounds=${1:-12}
later=${2:-4}

if [ "${QUINTALOR_BENCH_INNER:-0}" != 1 ]; then
    # The server and its tools are the benchmark's alone: the game's package
    # only recommends a sound server.
    "$here/scripts/deps.sh" pulseaudio pulseaudio-utils libxcb-xtest0-dev xvfb xauth dbus
    cmake -S "$here" -B "$build" -G Ninja >/dev/null
    cmake --build "$build" --target quintalor quintalor_sound bench_sound_watch quintalor_data \
        quintalor_sounds >/dev/null
    export QUINTALOR_BENCH_INNER=1
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
    fi
    exec dbus-run-session -- "$0" "$@"
fi

watch=$build/bin/bench_sound_watch
wave=$build/bin/SOUND/BET/00.WAV
scratch=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
# QUINTALOR_BENCH_KEEP=<file> keeps every measurement.
[ -n "${QUINTALOR_BENCH_KEEP:-}" ] && trap 'cp "$scratch/results" "$QUINTALOR_BENCH_KEEP"; cleanup' EXIT

mkdir -m 700 "$scratch/pulse" "$scratch/pulse-home"
HOME=$scratch/pulse-home XDG_RUNTIME_DIR=$scratch/pulse \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
    -L "module-native-protocol-unix socket=$scratch/pulse/native auth-anonymous=1" \
    -L "module-null-sink sink_name=bench norewinds=1" 2>"$scratch/server.log" &
server=$!
export PULSE_SERVER=unix:$scratch/pulse/native
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null

# A fresh home, settings and runtime folder (the single-instance lock) per start.
fresh() {
    local d
    d=$(mktemp -d "$scratch/run.XXXX")
    mkdir -p "$d/home" "$d/config" "$d/runtime"
    chmod 700 "$d/runtime"
    echo "HOME=$d/home XDG_CONFIG_HOME=$d/config XDG_RUNTIME_DIR=$d/runtime"
}

: >"$scratch/results"
# A measurement that fails is left out of the figures rather than ending the run.
"$watch" way qt "$wave" 12 >>"$scratch/results" || true
"$watch" way stream "$wave" 12 >>"$scratch/results" || true
for i in $(seq "$rounds"); do
    # shellcheck disable=SC2046
    env $(fresh) "$watch" game "$later" -- "$build/bin/quintalor" >>"$scratch/results" || true
    if [ -n "${QUINTALOR_BASELINE:-}" ]; then
        # shellcheck disable=SC2046
        { env $(fresh) "$watch" game "$later" -- "$QUINTALOR_BASELINE" || true; } |
            sed 's/^/baseline-/' >>"$scratch/results"
    fi
    for _ in $(seq $((later + 1))); do "$watch" paplay "$wave" >>"$scratch/results" || true; done
done

# label -> "median (quartiles low-high, n)"
stats() {
    awk -v l="$1" '$1 == l && $2 ~ /^-?[0-9.]+$/ {print $2}' "$scratch/results" | sort -g |
        awk '{v[NR] = $1} END {
            if (NR == 0) { print "none"; exit }
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%6.2f ms  (quartiles %.2f-%.2f, range %.2f-%.2f, n %d)", m,
                v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)], v[1], v[NR], NR }'
}
median() { awk -v l="$1" '$1 == l && $2 ~ /^-?[0-9.]+$/ {print $2}' "$scratch/results" | sort -g |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
lost() { awk -v l="$1" '$1 == l && $2 == "lost"' "$scratch/results" | wc -l; }
late() { awk -v l="$1" '$1 == l && $2 == "late"' "$scratch/results" | wc -l; }

echo "$rounds rounds of one start, 1 first and $later later BET sounds, and $((later + 1)) paplay runs"
printf '%-8s %s\n' first "$(stats first)" later "$(stats later)" paplay "$(stats paplay)"
p=$(median paplay)
awk -v f="$(median first)" -v l="$(median later)" -v p="$p" \
    'BEGIN {printf "first / paplay %.2f, later / paplay %.2f (goal: at most 2)\n", f / p, l / p}'
echo "first sound lost in $(lost first) of $rounds starts (late in $(late first)); later sounds lost: $(lost later) (late $(late later)); paplay lost: $(lost paplay) (late $(late paplay))"
if [ -n "${QUINTALOR_BASELINE:-}" ]; then
    printf '%-8s %s\n' "baseline first" "$(stats baseline-first)" "baseline later" "$(stats baseline-later)"
    echo "baseline first sound lost in $(lost baseline-first) of $rounds starts (late in $(late baseline-first))"
fi
echo "one output kept open, 12 plays of the same file each:"
printf '%-12s %s\n' "qt sink" "$(stats way-qt)" "own stream" "$(stats way-stream)"
