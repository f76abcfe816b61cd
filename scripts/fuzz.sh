#!/usr/bin/env bash
# Runs each fuzz target for the given number of seconds (default 300).
# Needs clang with libFuzzer; without it, says so and succeeds, so the
# g++ build and its tests stand on their own.
set -euo pipefail
seconds=${1:-300}
[ "$seconds" -gt 0 ] || exit 0
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, fuzz targets skipped"
  exit 0
fi
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
if ! cmake --build "$build" > "$build/build.log" 2>&1; then
  cat "$build/build.log"
  exit 1
fi
status=0
for target in val format masks prefs notes; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  # Committed seed files (real and hostile inputs) are read, never written.
  seeds=()
  [ -d "$root/fuzz/corpus/$target" ] && seeds=("$root/fuzz/corpus/$target")
  options=()
  # Release notes: pages up to the view's 64 KB cap, spelled with the markup
  # of the dictionary; a page that takes longer than a second (ten times what
  # any page may take) is a finding, left as timeout-*.
  [ "$target" = notes ] && options=(-max_len=65536 -timeout=1 -dict="$root/fuzz/notes.dict")
  # A finding leaves crash-* in the build folder and prints its input; the
  # run stops at the first one.
  if "$build/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 "${options[@]}" \
       -artifact_prefix="$build/" "$corpus" "${seeds[@]}" > "$build/$target.log" 2>&1; then
    runs=$(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$build/$target.log" | tail -1)
    echo "fuzz_$target: ${runs:-no run count}, no finding"
  else
    echo "fuzz_$target: FINDING, see $build/$target.log"
    tail -30 "$build/$target.log"
    status=1
  fi
done
exit $status
