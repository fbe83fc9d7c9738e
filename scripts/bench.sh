#!/usr/bin/env bash
# The game's speed figures from a release build, each printed next to its target:
#   - every Google Benchmark binary under bench/ (the run scene's step and frame among them)
#   - a ten-minute headless run: the whole process's wall time (start-up included) and
#     simulated seconds per wall second on one core, and its peak resident memory (measured
#     from outside, so the run's JSON keeps its shape)
#   - the window build under Xvfb: launch to first presented frame, and frames per second
#     at 1280×720 in "Play0", in the heaviest map, Night City ("Play2"), and in the garage
#     (its lit studio and turning car), with llvmpipe on two cores
# Usage: scripts/bench.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
build=${1:-build/release}
sim="$build/app/rushlane"
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# "name figure unit target verdict" in one aligned line; `ok` is 1 when the target holds.
report() {   # name figure unit target ok
  local verdict="OVER TARGET"
  [[ "$5" == 1 ]] && verdict="ok"
  printf '  %-44s %12s %-6s target %-12s %s\n' "$1" "$2" "$3" "$4" "$verdict"
}
# awk's comparison, as bash has no floating point.
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }' && echo 1 || echo 0; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
# The first processor this shell may run on, and the first two.
cpus=$(taskset -pc $$ 2>/dev/null | sed 's/.*: //')
first_cpu=$(echo "$cpus" | cut -d, -f1 | cut -d- -f1)
one_core=(); two_cores=()
if command -v taskset >/dev/null && [[ -n "$first_cpu" ]]; then
  one_core=(taskset -c "$first_cpu")
  two_cores=(taskset -c "$first_cpu,$((first_cpu + 1))")
fi

mapfile -t benches < <(find "$build/bench" -type f -name 'bench_*' -perm -u+x 2>/dev/null | sort)
if [[ ${#benches[@]} -eq 0 ]]; then
  echo "no benchmarks found under $build/bench" >&2
  exit 1
fi
for b in "${benches[@]}"; do
  name=$(basename "$b")
  echo "== $name"
  "$b" --benchmark_min_time=0.2 --benchmark_out="$work/$name.csv" --benchmark_out_format=csv
done

echo "== targets"
# The run scene's step and frame with the road full (12 traffic cars), CPU time.
if [[ -f "$work/bench_run.csv" ]]; then
  row=$(grep '^"BM_RunStepAndFrame12Cars"' "$work/bench_run.csv" || true)
  if [[ -n "$row" ]]; then
    us=$(echo "$row" | cut -d, -f4)
    cars=$(echo "$row" | awk -F, '{ print $NF }')
    report "step + frame of Play0, $(printf '%.1f' "$cars") cars" "$(printf '%.1f' "$us")" "us" "< 50 us" "$(below "$us" 50)"
  fi
fi

if [[ ! -x "$sim" ]]; then
  echo "no $sim: skipping the headless and window figures" >&2
  exit 0
fi

# The autopilot drives when this build has it; full throttle in mode No (which never ends
# early) otherwise.
if "$sim" sim --driver autopilot --seconds 1 >/dev/null 2>&1; then
  driver=(--driver autopilot --seconds 600)
else
  driver=(--driver throttle --seconds 600 --mode No --seed 1)
fi
echo "  headless run: rushlane sim ${driver[*]}"
walls=(); inner=(); rss=0; frames=0
now_ms() { awk -v n="$(date +%s%N)" 'BEGIN { printf "%.1f", n / 1e6 }'; }
for _ in 1 2 3 4 5; do
  t0=$(now_ms)
  if [[ -x /usr/bin/time ]]; then
    "${one_core[@]}" /usr/bin/time -f '%M' -o "$work/rss" "$sim" sim "${driver[@]}" >"$work/sim.json" 2>/dev/null
    kb=$(tail -n1 "$work/rss")
    (( kb > rss )) && rss=$kb
  else
    "${one_core[@]}" "$sim" sim "${driver[@]}" >"$work/sim.json" 2>/dev/null
  fi
  t1=$(now_ms)
  walls+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.0f", b - a }')")
  inner+=("$(grep -o '"wall_ms":[0-9]*' "$work/sim.json" | cut -d: -f2)")
  frames=$(grep -o '"frames":[0-9]*' "$work/sim.json" | cut -d: -f2)
done
wall=$(printf '%s\n' "${walls[@]}" | median)
run_ms=$(printf '%s\n' "${inner[@]}" | median)
# A run that crashes ends before its 600 s: the speed counts the virtual clock's frames
# (60 a second) the run really went through, against the whole process's time.
speed=$(awk -v w="$wall" -v f="$frames" 'BEGIN { printf "%.0f", f / 60 * 1000 / (w > 0 ? w : 1) }')
report "600 s run, whole process (median of 5)" "$wall" "ms" "< 120 ms" "$(below "$wall" 120)"
echo "  (the run went through $(awk -v f="$frames" 'BEGIN { printf "%.0f", f / 60 }') s of the virtual clock; its own wall_ms: $run_ms)"
report "simulated seconds per wall second" "$speed" "x" "> 5000 x" "$(below 5000 "$speed")"
if (( rss > 0 )); then
  mb=$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')
  report "peak resident memory of the run" "$mb" "MB" "< 32 MB" "$(below "$mb" 32)"
else
  echo "  no /usr/bin/time: peak memory not measured"
fi

# The full-throttle run through traffic (mode No, so it never ends early): the game's own
# cost without the autopilot's eyes.
if [[ "${driver[1]}" == autopilot ]]; then
  "${one_core[@]}" "$sim" sim --driver throttle --seconds 600 --mode No --seed 1 >"$work/sim.json" 2>/dev/null
  printf '  %-44s %12s %-6s (no target of its own)\n' "600 s at full throttle (mode No), wall time" \
    "$(grep -o '"wall_ms":[0-9]*' "$work/sim.json" | cut -d: -f2)" "ms"
fi

# The window build needs an X server: a private Xvfb, one per run of this script.
if ! command -v Xvfb >/dev/null; then
  echo "  no Xvfb: window figures not measured"
  exit 0
fi
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
display=$(head -n1 "$work/display")
if [[ -z "$display" ]]; then
  echo "  Xvfb did not start: window figures not measured"
  exit 0
fi
export DISPLAY=":$display"
# A scratch profile, never the user's: one short headless run answers the consent question,
# the first-run reminder and the tips on it, so the window's runs below drive unhindered.
export RUSHLANE_DATA_DIR="$work/profile"
"$sim" sim --prefs "$RUSHLANE_DATA_DIR" --consent accept --seconds 20 --mode No --seed 1 >/dev/null 2>&1

# Launch to first presented frame: the window logs the wall-clock moment of its first
# present; the launch is when this script starts the process. Median of five.
firsts=()
for _ in 1 2 3 4 5; do
  t0=$(date +%s.%N)
  "$sim" --uncapped --mute --screenshot "$work/first.png" --after-frames 1 2>"$work/first.log" >/dev/null || true
  at=$(grep -o 'first frame presented at [0-9.]*' "$work/first.log" | awk '{ print $5 }')
  [[ -n "$at" ]] && firsts+=("$(awk -v a="$at" -v b="$t0" 'BEGIN { printf "%.0f", (a - b) * 1000 }')")
done
if [[ ${#firsts[@]} -gt 0 ]]; then
  first=$(printf '%s\n' "${firsts[@]}" | median)
  report "launch to first frame (median of 5)" "$first" "ms" "< 150 ms" "$(below "$first" 150)"
else
  echo "  the window presented no frame: launch time not measured"
fi

# Frame rate with software rendering on two cores: 1200 frames without
# vsync or frame cap, the autopilot driving through traffic (the fly-in and countdown are
# only the first seconds of them); the window logs the mean interval between presents
# after the first. The median of three runs, as one run on a shared machine can be thrown
# by a neighbour. Night City ("Play2", the police car, lamps and towers) is the heaviest map;
# the garage draws its studio, the turning car and the menus' panels.
for scene in Play0 Play2 Garage; do
  rates=()
  for _ in 1 2 3; do
    LP_NUM_THREADS=2 "${two_cores[@]}" "$sim" --scene "$scene" --width 1280 --height 720 --uncapped --autopilot --mute \
      --screenshot "$work/play.png" --after-frames 1200 2>"$work/play.log" >/dev/null || true
    ms=$(grep -o '[0-9.]* ms per frame' "$work/play.log" | awk '{ print $1 }')
    [[ -n "$ms" ]] && rates+=("$(awk -v m="$ms" 'BEGIN { printf "%.1f", 1000 / m }')")
  done
  if [[ ${#rates[@]} -gt 0 ]]; then
    fps=$(printf '%s\n' "${rates[@]}" | median)
    report "$scene 1280x720, llvmpipe on 2 cores (median of 3)" "$fps" "fps" "> 60 fps" "$(below 60 "$fps")"
  else
    echo "  the window logged no frame times in $scene: frame rate not measured"
  fi
done
