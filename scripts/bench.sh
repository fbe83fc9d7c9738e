#!/usr/bin/env bash
# Runs every benchmark binary of a release build and prints its figures.
set -euo pipefail
build=${1:-build/release}
mapfile -t benches < <(find "$build/bench" -type f -name 'bench_*' -perm -u+x | sort)
if [[ ${#benches[@]} -eq 0 ]]; then
  echo "no benchmarks found under $build/bench" >&2
  exit 1
fi
for b in "${benches[@]}"; do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
