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
#             a start and a later one, for a player whose Advisor was open
#             when the last game ended (its flag in the round's settings) (needs the XTEST library of the
#             benchmarks: scripts/deps.sh libxcb-xtest0-dev; left out without)
#   deal      the first deal of a game, Enter to the fifth card painted on
#             the table and to the table's paint after it (the dealer and
#             the message: the deal done), with the Advisor open and closed;
#             with it open, the Advisor's first and last paints after the
#             deal done; and
#             the processor time of the second after Enter (XTEST as above)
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
    cmake --build "$build" --target bench_key_paint_watch bench_deal_paint_watch >/dev/null 2>&1 || true
    export QUINTALOR_BENCH_INNER=1
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$rounds"
    fi
    exec dbus-run-session -- "$0" "$rounds"
fi

watch=$build/bin/bench_paint_watch
keys=$build/bin/bench_key_paint_watch
[ -x "$keys" ] || keys=
deals=$build/bin/bench_deal_paint_watch
[ -x "$deals" ] || deals=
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
# The settings say the Advisor was open when the last game ended, as they do
# for a player who uses it: the start then paints its window once ahead.
advisor() {
    local out vars config
    vars=$(fresh)
    config=${vars#*XDG_CONFIG_HOME=}
    config=${config%% *}
    mkdir -p "$config/Quintalor"
    printf '[Game%%20Settings]\nAdvisor%%20Open%%20At%%20End=1\n' >"$config/Quintalor/Quintalor.conf"
    # shellcheck disable=SC2086
    out=$(env $vars "$keys" --size 372x478 --after 663x478 --press F2@1800,F2@2600,F2@3400 \
        -- "$1" 2>/dev/null) || true
    echo "$2-advisor $(awk '$2 == 1 {print $3}' <<<"$out") $(awk '$2 == 3 {print $3}' <<<"$out")" \
        >>"$scratch/results"
}

# deal <binary> <label> <open|closed> <round>: appends "label-deal-open round
# card done advisor-last cpu advisor-first" to results (the Advisor's paints
# from the deal done): F2 (open) 1.8 s after the table paints,
# N for a new game of 100 credits 2.6 s after it, Enter 3.4 s after it; each
# figure from Enter.
deal() {
    local out vars config press=n@2600,Return@3400
    vars=$(fresh)
    config=${vars#*XDG_CONFIG_HOME=}
    config=${config%% *}
    mkdir -p "$config/Quintalor"
    printf '[Game%%20Settings]\nStart%%20Credit=100\n' >"$config/Quintalor/Quintalor.conf"
    [ "$3" = open ] && press=F2@1800,$press
    # shellcheck disable=SC2086
    out=$(env $vars "$deals" --after 663x478 --rect 663x478:524,220,125,177 --window 372x478 \
        --press "$press" -- "$1" 2>/dev/null) || true
    echo "$2-deal-$3 $4 $(awk '$1 == "rect" {r = $2} $1 == "next" {n = $2} $1 == "window" {w = $2}
        $1 == "first" {f = $2} $1 == "cpu" {c = $2}
        function after(t) {return (t == "none" || t == "" || n == "none") ? "none" : t - n}
        END {print r, n, after(w), c, after(f)}' <<<"$out")" >>"$scratch/results"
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
    if [ -n "$deals" ]; then
        # Open and closed take turns at going first.
        order="open closed"
        [ $((i % 2)) = 0 ] && order="closed open"
        for way in $order; do
            deal "$build/bin/quintalor" quintalor "$way" "$i"
            [ -n "${QUINTALOR_BASELINE:-}" ] && deal "$QUINTALOR_BASELINE" baseline "$way" "$i"
        done
    fi
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
col() { awk -v l="$1" -v c="$2" '$1 == l && $c ~ /^-?[0-9.]+$/ {print $c}' "$scratch/results" | median; }
sum() { awk -v l="$1" -v c="$2" '$1 == l {n += $c} END {print n + 0}' "$scratch/results"; }
# The spread of a column: its first and third quartiles, "q1-q3".
spread() {
    awk -v l="$1" -v c="$2" '$1 == l && $c ~ /^-?[0-9.]+$/ {print $c}' "$scratch/results" | sort -g |
        awk '{v[NR] = $1} END {if (NR) printf "%.1f-%.1f", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)]}'
}
# The median of the differences, round by round, of column c of label a less
# that of label b.
paired() {
    awk -v a="$1" -v b="$2" -v c="$3" '($1 == a || $1 == b) && $c ~ /^-?[0-9.]+$/ {v[$1, $2] = $c}
        END {for (k in v) {split(k, p, SUBSEP); if (p[1] == a && (b, p[2]) in v) print v[k] - v[b, p[2]]}}' \
        "$scratch/results" | median
}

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
        printf '%-10s F2 -> Advisor painted: first %6.1f ms (%s), later %6.1f ms (%s) (%s and %s of %d with no paint)\n' \
            "$label" "$(col "$label-advisor" 2)" "$(spread "$label-advisor" 2)" \
            "$(col "$label-advisor" 3)" "$(spread "$label-advisor" 3)" \
            "$(awk -v l="$label-advisor" '$1 == l && ($2 == "none" || $2 == "") {n++} END {print n + 0}' "$scratch/results")" \
            "$(awk -v l="$label-advisor" '$1 == l && ($3 == "none" || $3 == "") {n++} END {print n + 0}' "$scratch/results")" \
            "$rounds"
    fi
    if grep -q "^$label-deal-open " "$scratch/results"; then
        o=$label-deal-open c=$label-deal-closed
        printf '%-10s deal, Enter -> fifth card: open %6.1f ms (%s), closed %6.1f ms (%s), open later by %+.1f ms\n' \
            "$label" "$(col $o 3)" "$(spread $o 3)" "$(col $c 3)" "$(spread $c 3)" "$(paired $o $c 3)"
        printf '%-10s deal, Enter -> deal done on the table: open %6.1f ms (%s), closed %6.1f ms (%s), open later by %+.1f ms\n' \
            "$label" "$(col $o 4)" "$(spread $o 4)" "$(col $c 4)" "$(spread $c 4)" "$(paired $o $c 4)"
        printf '%-10s deal, Advisor painted %.1f ms (%s) after the deal done, its last paint %.1f ms (%s) (%s of %d with no paint)\n' \
            "$label" "$(col $o 7)" "$(spread $o 7)" "$(col $o 5)" "$(spread $o 5)" \
            "$(awk -v l=$o '$1 == l && $5 !~ /^-?[0-9.]+$/ {n++} END {print n + 0}' "$scratch/results")" "$rounds"
        printf '%-10s deal, processor in the second after Enter: open %6.1f ms (%s), closed %6.1f ms (%s), open more by %+.1f ms\n' \
            "$label" "$(col $o 6)" "$(spread $o 6)" "$(col $c 6)" "$(spread $c 6)" "$(paired $o $c 6)"
    fi
done
