#!/usr/bin/env bash
# Runs every fuzz target for a fixed time over its seed corpus (fuzz/corpus/<target>/, every
# input replayed first, so a crash input kept there is checked on each run). New inputs the
# fuzzer finds go to BUILD/fuzz-corpus/<target>/, a crash input to BUILD/fuzz-crashes/.
# usage: scripts/fuzz.sh BUILD_DIR SECONDS [TARGET...]
set -euo pipefail
build=${1:?usage: fuzz.sh BUILD_DIR SECONDS [TARGET...]}
seconds=${2:?usage: fuzz.sh BUILD_DIR SECONDS [TARGET...]}
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for dir in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

mkdir -p "$build/fuzz-crashes"
failed=()
for t in "${targets[@]}"; do
  bin="$build/fuzz/fuzz_$t"
  [[ -x "$bin" ]] || { echo "fuzz: no target $bin" >&2; failed+=("$t"); continue; }
  mkdir -p "$build/fuzz-corpus/$t"
  log="$build/fuzz-$t.log"
  echo "fuzz: $t for ${seconds}s"
  if ! "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -artifact_prefix="$build/fuzz-crashes/$t-" \
       "$build/fuzz-corpus/$t" "$root/fuzz/corpus/$t" >"$log" 2>&1; then
    failed+=("$t")
    tail -n 60 "$log" >&2
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: failed: ${failed[*]} (inputs in $build/fuzz-crashes/)" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets clean"
