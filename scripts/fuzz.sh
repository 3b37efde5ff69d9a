#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ and runs each for a set time,
# from its seed corpus in fuzz/corpus/<target>/ into a work corpus in
# build-fuzz/corpus/<target>/, then prints each target's exec count.
#
# Usage: scripts/fuzz.sh [-t seconds] [-j parallel] [-s] [target...]
#   -t  time per target (default 60)
#   -j  targets run at once (default 1), each under nice -n 10
#   -s  from the seeds alone: the work corpus of earlier runs is dropped first
#       (what CI does, so each run starts from the same inputs)
# Without targets, every fuzz/fuzz_*.cpp. Findings land in
# build-fuzz/findings/<target>/; the script fails if any, and when a target
# ends other than by its time running out.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"
seconds=60
jobs=1
seeds_only=0
while getopts "t:j:s" opt; do
    case $opt in
        t) seconds=$OPTARG ;;
        j) jobs=$OPTARG ;;
        s) seeds_only=1 ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for src in "$here"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
for t in "${targets[@]}"; do
    if [ ! -d "$here/fuzz/corpus/$t" ]; then
        echo "fuzz: no seed corpus fuzz/corpus/$t" >&2
        exit 1
    fi
done

"$here/scripts/deps.sh" clang-14 libclang-rt-14-dev
# Programs run during the build (the wave generator) are instrumented too.
export ASAN_OPTIONS=detect_leaks=0
CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTALOR_FUZZ=ON -DQUINTALOR_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"
unset ASAN_OPTIONS

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:print_suppressions=0"
run_one() {
    local t=$1
    local work="$build/corpus/$t" found="$build/findings/$t" log="$build/logs/$t.log"
    if [ "$seeds_only" = 1 ]; then rm -rf "$work"; fi
    rm -f "$log.rc"
    mkdir -p "$work" "$found" "$(dirname "$log")"
    # The work corpus keeps growing over runs; the seeds are read, never written.
    # Leak checks stay on; fuzz/lsan.supp names the font caches that live on.
    local rc=0
    (cd "$found" && nice -n 10 "$build/fuzz/$t" -max_total_time="$seconds" \
        -artifact_prefix="$found/" -print_final_stats=1 -rss_limit_mb=4096 -timeout=10 \
        "$work" "$here/fuzz/corpus/$t") >"$log" 2>&1 || rc=$?
    echo "$rc" >"$log.rc"
}

status=0
pids=()
names=()
for t in "${targets[@]}"; do
    run_one "$t" &
    pids+=($!)
    names+=("$t")
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
for i in "${!pids[@]}"; do wait "${pids[$i]}" || true; done

printf '%-20s %14s %10s %s\n' target execs seconds result
for t in "${targets[@]}"; do
    log="$build/logs/$t.log"
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    if ls "$build/findings/$t"/crash-* "$build/findings/$t"/leak-* "$build/findings/$t"/timeout-* \
          "$build/findings/$t"/oom-* >/dev/null 2>&1 || grep -q 'ERROR: libFuzzer\|SUMMARY: .*Sanitizer' "$log"; then
        result="FINDING (see $log)"
        status=1
    elif [ "$(cat "$log.rc" 2>/dev/null)" != 0 ]; then
        result="FAILED (exit $(cat "$log.rc" 2>/dev/null || echo ?), see $log)"
        status=1
    else
        result=ok
    fi
    printf '%-20s %14s %10s %s\n' "$t" "${execs:-?}" "$seconds" "$result"
done
exit $status
