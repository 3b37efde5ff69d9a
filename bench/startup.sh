#!/usr/bin/env bash
# Start-up cost: the time from the program's start to the table shown and the
# splash screen gone, less the three seconds the splash screen is held, and
# the peak memory of the whole run. Uses the program's own timestamps
# (QUINTALOR_TIMESTAMPS) and /usr/bin/time -v. Usage: bench/startup.sh [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
cmake -S "$here" -B "${QUINTALOR_BUILD:-$here/build}" -G Ninja >/dev/null
cmake --build "${QUINTALOR_BUILD:-$here/build}" --target quintalor >/dev/null
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
wrap=()
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then wrap=(xvfb-run -a); fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
for i in $(seq "$runs"); do
    out=$(XDG_CONFIG_HOME="$config" QUINTALOR_TIMESTAMPS=1 QUINTALOR_EXIT_AFTER_START=1 \
          "${wrap[@]}" /usr/bin/time -v -o "$config/time.txt" "${QUINTALOR_BUILD:-$here/build}/bin/quintalor" 2>&1 || true)
    out+=$'\n'$(cat "$config/time.txt")
    shown=$(sed -n 's/^quintalor: table shown at \([0-9]*\) ms/\1/p' <<<"$out")
    done_=$(sed -n 's/^quintalor: start-up done at \([0-9]*\) ms/\1/p' <<<"$out")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\)/\1/p' <<<"$out")
    echo "run $i: table shown at ${shown} ms (less 1500 of splash: $((shown - 1500)) ms)," \
         "start-up done at ${done_} ms (less 3000: $((done_ - 3000)) ms), peak memory $((rss / 1024)) MiB"
done
