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

# A ten-minute headless run at full throttle through traffic (mode No, so it never ends
# early): its wall time is the run's speed as a whole.
sim="$build/app/rushlane"
if [[ -x "$sim" ]]; then
  echo "== rushlane sim --driver throttle --seconds 600 --mode No"
  "$sim" sim --driver throttle --seconds 600 --mode No --seed 1 2>/dev/null \
    | grep -o '"wall_ms":[0-9]*' | sed 's/"wall_ms":/wall time (ms): /'
fi
