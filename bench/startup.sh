#!/usr/bin/env bash
# Start-up cost, measured from exec to the painted window (the X server's
# damage events), side by side with Debian's own card game, interleaved, on
# one X server under one session bus as on a desktop:
#   splash    exec to the splash screen painted
#   table     the table painted, less the splash painted and its 1,500 ms
#   peak      the peak memory of the whole start-up
#   blank     the starts whose splash window was on the screen without its
#             picture: mapped more than two frames (33 ms) before its first
#             paint (the paint itself takes up to one on a busy machine), or
#             first painted with fewer than 64 colours (the picture shows
#             hundreds)
#   advisor   F2 on the table to the Advisor painted, the first opening of
#             a start and a later one (needs the XTEST library of the
#             benchmarks: scripts/deps.sh libxcb-xtest0-dev; left out without)
#   reference exec to Aisleriot's first window painted, and its peak memory
#             one second after
# Every figure is the median of the rounds. One run of each program comes
# first and is not counted: the first program of a session bus also starts
# the services it activates (the reference then takes twice its memory),
# which a desktop has running already; its figures are shown apart. Without a display it starts
# Xvfb itself. QUINTALOR_BASELINE=/path/to/an/older/quintalor measures that
# binary too, in the same rounds, for a before and after.
# Usage: bench/startup.sh [rounds]   (needs xvfb, dbus, time; aisleriot optional)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QUINTALOR_BUILD:-$here/build}
rounds=${1:-12}

if [ "${QUINTALOR_BENCH_INNER:-0}" != 1 ]; then
    cmake -S "$here" -B "$build" -G Ninja >/dev/null
    cmake --build "$build" --target quintalor bench_paint_watch quintalor_data quintalor_sounds >/dev/null
    cmake --build "$build" --target bench_key_paint_watch >/dev/null 2>&1 || true
    export QUINTALOR_BENCH_INNER=1
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$rounds"
    fi
    exec dbus-run-session -- "$0" "$rounds"
fi

watch=$build/bin/bench_paint_watch
keys=$build/bin/bench_key_paint_watch
[ -x "$keys" ] || keys=
scratch=$(mktemp -d)
trap '[ -n "${QUINTALOR_BENCH_KEEP:-}" ] && cp "$scratch/results" "$QUINTALOR_BENCH_KEEP"; rm -rf "$scratch"' EXIT
reference=$(command -v aisleriot || ls /usr/games/sol 2>/dev/null || true)

# A fresh home, settings and runtime folder (the single-instance lock) per run.
fresh() {
    local d
    d=$(mktemp -d "$scratch/run.XXXX")
    mkdir -p "$d/home" "$d/config" "$d/runtime"
    chmod 700 "$d/runtime"
    echo "HOME=$d/home XDG_CONFIG_HOME=$d/config XDG_RUNTIME_DIR=$d/runtime"
}

# quintalor <binary> <label>: appends "label splash table peak blank" to results.
quintalor() {
    local out splash table peak blank
    # shellcheck disable=SC2046
    out=$(env $(fresh) QUINTALOR_EXIT_AFTER_START=1 "$watch" --colours 400x247 -- "$1" 2>/dev/null)
    splash=$(awk '$1 == "paint" && $3 == "400x247" {print $2; exit}' <<<"$out")
    blank=$(awk '$1 == "paint" && $3 == "400x247" {print ($5 > 33 || $7 < 64) ? 1 : 0; exit}' <<<"$out")
    table=$(awk '$1 == "paint" && $3 == "663x478" {print $2; exit}' <<<"$out")
    peak=$(awk '$1 == "peak-rss" {print $2}' <<<"$out")
    echo "$2 $splash $(awk -v t="$table" -v s="$splash" 'BEGIN {print t - s - 1500}') $peak ${blank:-1}" \
        >>"$scratch/results"
}

# advisor <binary> <label>: appends "label-advisor first later" to results:
# F2 1.8 s after the table paints (the splash has gone), F2 to close, F2 again.
advisor() {
    local out
    # shellcheck disable=SC2046
    out=$(env $(fresh) "$keys" --size 372x478 --after 663x478 --press F2@1800,F2@2600,F2@3400 \
        -- "$1" 2>/dev/null) || true
    echo "$2-advisor $(awk '$2 == 1 {print $3}' <<<"$out") $(awk '$2 == 3 {print $3}' <<<"$out")" \
        >>"$scratch/results"
}

reference_run() {
    local out
    # shellcheck disable=SC2046
    out=$(env $(fresh) "$watch" --windows 1 --stop-after 1000 -- "$reference" 2>/dev/null)
    echo "reference $(awk '$1 == "paint" {print $2; exit}' <<<"$out") 0 \
$(awk '$1 == "peak-rss" {print $2}' <<<"$out")" >>"$scratch/results"
}

: >"$scratch/results"
quintalor "$build/bin/quintalor" quintalor
[ -n "$reference" ] && reference_run
sed -i 's/^/cold-/' "$scratch/results"
for i in $(seq "$rounds"); do
    quintalor "$build/bin/quintalor" quintalor
    [ -n "${QUINTALOR_BASELINE:-}" ] && quintalor "$QUINTALOR_BASELINE" baseline
    [ -n "$reference" ] && reference_run
    if [ -n "$keys" ]; then
        advisor "$build/bin/quintalor" quintalor
        [ -n "${QUINTALOR_BASELINE:-}" ] && advisor "$QUINTALOR_BASELINE" baseline
    fi
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
col() { awk -v l="$1" -v c="$2" '$1 == l && $c ~ /^-?[0-9.]+$/ {print $c}' "$scratch/results" | median; }
sum() { awk -v l="$1" -v c="$2" '$1 == l {n += $c} END {print n + 0}' "$scratch/results"; }

echo "$rounds rounds, interleaved, medians (session bus: ${DBUS_SESSION_BUS_ADDRESS:+yes})"
ref_paint= ref_peak=
if [ -n "$reference" ]; then
    ref_paint=$(col reference 2)
    ref_peak=$(col reference 4)
    printf '%-10s first window painted %7.1f ms                          peak %6.1f MiB\n' \
        "reference" "$ref_paint" "$(awk -v k="$ref_peak" 'BEGIN {print k / 1024}')"
    printf '%-10s first window painted %7.1f ms                          peak %6.1f MiB  (first run of the session)\n' \
        "reference" "$(col cold-reference 2)" "$(awk -v k="$(col cold-reference 4)" 'BEGIN {print k / 1024}')"
fi
for label in quintalor baseline; do
    grep -q "^$label " "$scratch/results" || continue
    splash=$(col "$label" 2)
    table=$(col "$label" 3)
    peak=$(col "$label" 4)
    printf '%-10s splash painted %7.1f ms   table +%6.1f ms after its 1,500   peak %6.1f MiB' \
        "$label" "$splash" "$table" "$(awk -v k="$peak" 'BEGIN {print k / 1024}')"
    if [ -n "$ref_paint" ]; then
        awk -v s="$splash" -v r="$ref_paint" -v p="$peak" -v q="$ref_peak" \
            'BEGIN {printf "   (%.2f of the reference'"'"'s first window, %.2f of its memory)", s / r, p / q}'
    fi
    echo
    echo "$label splash first painted blank in $(sum "$label" 5) of $rounds starts"
    if grep -q "^$label-advisor " "$scratch/results"; then
        printf '%-10s F2 -> Advisor painted: first %6.1f ms, later %6.1f ms (%s and %s of %d with no paint)\n' \
            "$label" "$(col "$label-advisor" 2)" "$(col "$label-advisor" 3)" \
            "$(awk -v l="$label-advisor" '$1 == l && ($2 == "none" || $2 == "") {n++} END {print n + 0}' "$scratch/results")" \
            "$(awk -v l="$label-advisor" '$1 == l && ($3 == "none" || $3 == "") {n++} END {print n + 0}' "$scratch/results")" \
            "$rounds"
    fi
done
