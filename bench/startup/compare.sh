#!/usr/bin/env bash
# Times the program's start to its first painted window against a bare Qt
# window of the same size, as whole processes, alternating; both end at their
# first paint. Prints the ratio of the medians of the times and of the peak
# resident memory each reports at that paint. Usage: compare.sh [runs]
# (default 15). Runs on the display given by QT_QPA_PLATFORM / DISPLAY
# (offscreen when neither is set).
set -euo pipefail
bin="$(cd "$(dirname "$0")" && pwd)"
runs="${1:-15}"
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
# The start-up program must not find a first run's tour or write into the
# user's own preferences.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch" HOME="$scratch"
out="$scratch/out.txt"
# One run: appends its time in µs and its peak memory in KiB to the two files
# named after the program.
run_once() {
  local t0 t1 kib
  t0=$(date +%s%N)
  "$bin/$1" >"$out" 2>/dev/null || true
  t1=$(date +%s%N)
  kib=$(awk '$1 == "peak_rss_kib" { print $2 }' "$out")
  if [ -z "$kib" ]; then
    echo "$1 ended without painting a window" >&2
    exit 1
  fi
  echo $(( (t1 - t0) / 1000 )) >>"$scratch/$1.us"
  echo "$kib" >>"$scratch/$1.kib"
  awk '$1 == "window" { print $2 }' "$out" >"$scratch/$1.size"
}
median() { sort -n "$1" | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'; }
"$bin/bench_startup_velmora" >/dev/null 2>&1 || true # the first run fills the caches and writes the preferences
for ((i = 0; i < runs; i++)); do
  run_once bench_startup_bare
  run_once bench_startup_velmora
done
if ! cmp -s "$scratch/bench_startup_bare.size" "$scratch/bench_startup_velmora.size"; then
  echo "the windows differ in size: bare $(cat "$scratch/bench_startup_bare.size"), program $(cat "$scratch/bench_startup_velmora.size")" >&2
  exit 1
fi
tb=$(median "$scratch/bench_startup_bare.us"); tp=$(median "$scratch/bench_startup_velmora.us")
mb=$(median "$scratch/bench_startup_bare.kib"); mp=$(median "$scratch/bench_startup_velmora.kib")
awk -v tb="$tb" -v tp="$tp" -v mb="$mb" -v mp="$mp" 'BEGIN {
  printf "start to first paint: bare window %.1f ms, program %.1f ms, ratio of medians %.2f\n", tb/1000, tp/1000, tp/tb
  printf "peak memory:          bare window %.1f MiB, program %.1f MiB, ratio of medians %.2f\n", mb/1024, mp/1024, mp/mb
}'
