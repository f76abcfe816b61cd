#!/usr/bin/env bash
# Times the program's start to its first painted window against a bare Qt
# window of the same size, as whole processes, alternating, and prints the
# ratio of the medians. Usage: compare.sh [runs] (default 15). Runs on the
# display given by QT_QPA_PLATFORM / DISPLAY (offscreen when neither is set).
set -euo pipefail
bin="$(cd "$(dirname "$0")" && pwd)"
runs="${1:-15}"
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
# The start-up program must not find a first run's tour or write into the
# user's own preferences.
scratch="$(mktemp -d)"
export XDG_DATA_HOME="$scratch" HOME="$scratch"
time_ms() {
  local t0 t1
  t0=$(date +%s%N)
  "$1" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  echo $(( (t1 - t0) / 1000 ))
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'; }
"$bin/bench_startup_velmora" >/dev/null 2>&1 || true # the first run fills the caches
bare=(); prog=()
for ((i = 0; i < runs; i++)); do
  bare+=("$(time_ms "$bin/bench_startup_bare")")
  prog+=("$(time_ms "$bin/bench_startup_velmora")")
done
mb=$(printf '%s\n' "${bare[@]}" | median)
mp=$(printf '%s\n' "${prog[@]}" | median)
awk -v b="$mb" -v p="$mp" 'BEGIN { printf "bare window: %.1f ms, program: %.1f ms, ratio of medians: %.2f\n", b/1000, p/1000, p/b }'
