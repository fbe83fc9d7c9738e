#!/usr/bin/env bash
# The balance sweep: the autopilot drives every car × map × mode × seed headless, fanned
# out with GNU parallel (add `--sshlogin` hosts through PARALLEL_OPTS to spread it), and
# rl_balance gathers the runs into runs.csv, charts and a Markdown page.
#   scripts/balance.sh [--seeds N] [--seconds S] [--cars "0 1 …"] [--maps "0 1 …"]
#                      [--modes "One Two …"] [--out DIR] [--build DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=3 seconds=300 out=build/balance build=build/release
cars="" maps="0 1 2 3" modes="One Two Timer No"
while [[ $# -gt 0 ]]; do
  case $1 in
    --seeds) seeds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --cars) cars=$2; shift 2 ;;
    --maps) maps=$2; shift 2 ;;
    --modes) modes=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "balance: unknown option $1 (see the top of $0)" >&2; exit 2 ;;
  esac
done
[[ $seeds =~ ^[1-9][0-9]*$ ]] || { echo "balance: --seeds must be a whole number above 0" >&2; exit 2; }
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "balance: --seconds must be a whole number above 0" >&2; exit 2; }
command -v parallel >/dev/null || { echo "balance: GNU parallel is missing (scripts/install-deps.sh)" >&2; exit 1; }
game=$(realpath "$build/app/rushlane")
report=$(realpath "$build/tools/balance/rl_balance")
[[ -x $game && -x $report ]] || { echo "balance: build $build first (make build-release)" >&2; exit 1; }
# Every car in the shipped sheet, unless some are named.
if [[ -z $cars ]]; then
  count=$(grep -o '"carid": *[0-9]*' assets/Config/CarInfoConfigSheetSerializableSet.json | grep -o '[0-9]*$' | sort -un | wc -l)
  cars=$(seq -s ' ' 0 $((count - 1)))
fi

mkdir -p "$out"
runs="$out/runs.tsv"
export RUSHLANE_BALANCE_GAME=$game RUSHLANE_BALANCE_SECONDS=$seconds
# One line per run: car, map, mode, seed, seconds, then the runner's JSON.
one_run() {
  local json
  json=$("$RUSHLANE_BALANCE_GAME" sim --car "$1" --map "$2" --mode "$3" --seed "$4" \
         --seconds "$RUSHLANE_BALANCE_SECONDS" --driver autopilot 2>/dev/null) || json="{}"
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$RUSHLANE_BALANCE_SECONDS" "$json"
}
export -f one_run
# shellcheck disable=SC2086
parallel --will-cite --keep-order ${PARALLEL_OPTS:-} one_run \
  ::: $cars ::: $maps ::: $modes ::: $(seq 1 "$seeds") > "$runs"
"$report" "$runs" "$out"
echo "balance: $(wc -l < "$runs") runs; report in $out/README.md"
