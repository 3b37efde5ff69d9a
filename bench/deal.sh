#!/usr/bin/env bash
# The pace of a first deal and a draw of five cards with the real pauses.
# Usage: bench/deal.sh [rounds]   (builds into build/ first)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build" -G Ninja >/dev/null
cmake --build "$here/build" --target bench_deal quintalor_data quintalor_sounds >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_CONFIG_HOME=$(mktemp -d) \
    "$here/build/bin/bench_deal" "${1:-5}"
