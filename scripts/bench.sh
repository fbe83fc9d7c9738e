#!/usr/bin/env bash
# Runs every benchmark binary of a release build and prints its figures.
set -euo pipefail
build=${1:-build/release}
shopt -s nullglob
for b in "$build"/bench/bench_*; do
  [[ -x "$b" ]] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
