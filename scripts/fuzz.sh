#!/usr/bin/env bash
# Runs every fuzz program (or those named) for the given seconds each, a few at a time, and
# prints each target's figures. Usage: scripts/fuzz.sh [seconds] [target...]
# The programs come from the sanitizer build (scripts/sanitize.sh builds them). Corpora grow
# in build-sanitize/fuzz/corpus/<target>; an input that breaks a check is kept in
# build-sanitize/fuzz/findings/<target>/: reduce it, name it for what it shows and add it to
# tests/fuzz/regressions/<target>/ once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=build-sanitize
jobs=${JOBS:-$(nproc)}
[ -d "$build/fuzz" ] || { echo "no fuzz programs: run scripts/sanitize.sh first" >&2; exit 2; }
targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in "$build"/fuzz/*.seeds; do targets+=("$(basename "$f" .seeds)"); done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_one() {
  local name=$1 exe
  exe=$(find "$build/tests/fuzz" -maxdepth 1 -type f -name "fuzz_$name" | head -n1)
  [ -x "$exe" ] || { echo "$name: no program fuzz_$name" >&2; return 1; }
  local corpus=$build/fuzz/corpus/$name findings=$build/fuzz/findings/$name
  mkdir -p "$corpus" "$findings"
  # libFuzzer reads folders: the seed files and folders are gathered into one.
  local seeds=$build/fuzz/seeds/$name
  rm -rf "$seeds" && mkdir -p "$seeds"
  while IFS= read -r s; do
    if [ -f "$s" ]; then cp "$s" "$seeds/"; elif [ -d "$s" ]; then find "$s" -maxdepth 1 -type f -exec cp {} "$seeds/" \;; fi
  done <"$build/fuzz/$name.seeds"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
         -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" \
         >"$build/fuzz/$name.log" 2>&1 || true
}

mkdir -p "$build/fuzz"
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then wait -n || true; running=$((running - 1)); fi
done
wait

status=0
printf '%-10s %12s %8s %10s %8s %9s\n' target runs seconds runs/s corpus findings
for t in "${targets[@]}"; do
  log=$build/fuzz/$t.log
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  secs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo "-")
  corpus=$(find "$build/fuzz/corpus/$t" -type f | wc -l)
  found=$(find "$build/fuzz/findings/$t" -type f | wc -l)
  printf '%-10s %12s %8s %10s %8s %9s\n' "$t" "${runs:-0}" "${secs:--}" "${rate:-0}" "$corpus" "$found"
  if ((found > 0)) || ! grep -q 'Done [0-9]* runs' "$log"; then
    status=1
    echo "  $t: see $log and $build/fuzz/findings/$t/" >&2
  fi
done
exit $status
