#!/usr/bin/env bash
# Runs the fuzz programs of the sanitizer build (scripts/sanitize.sh builds them), every one or
# those named, a few at a time, and prints each target's figures.
#
#   scripts/fuzz.sh --check [target...]
#       The check CI runs: each target its own fixed number of inputs (RUNS in
#       tests/fuzz/CMakeLists.txt) from a fixed random seed, starting from the committed seeds and
#       regressions only, one process per target. The same commit gives the same figures and the
#       same verdict on every run.
#   scripts/fuzz.sh SECONDS [target...]
#       Exploring, after a change to a reader, a computation or a sheet: each target for SECONDS,
#       its corpus growing in build-sanitize/fuzz/corpus/<target> from one run to the next.
#       FORK=n runs each target as n processes (libFuzzer's -fork) that go on past a finding.
#
# An input that breaks a check is kept in build-sanitize/fuzz/findings/<target>/: reduce it,
# name it for what it shows and add it to tests/fuzz/regressions/<target>/ once the fault is
# mended.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=explore
if [ "${1:-}" = --check ]; then
  mode=check
  shift
else
  seconds=${1:-60}
  shift || true
fi
build=build-sanitize
jobs=${JOBS:-$(nproc)}
[ -d "$build/fuzz" ] || { echo "no fuzz programs: run scripts/sanitize.sh first" >&2; exit 2; }
targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in "$build"/fuzz/*.seeds; do targets+=("$(basename "$f" .seeds)"); done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
common=(-timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1)

# The seed files of a target (its seed files and the files of its seed folders), sorted by
# name, one a line.
seed_files() {
  local s
  while IFS= read -r s; do
    if [ -f "$s" ]; then echo "$s"; elif [ -d "$s" ]; then find "$s" -maxdepth 1 -type f; fi
  done <"$build/fuzz/$1.seeds" | LC_ALL=C sort
}

run_one() {
  local name=$1 exe
  exe=$build/tests/fuzz/fuzz_$name
  [ -x "$exe" ] || { echo "$name: no program fuzz_$name" >&2; return 1; }
  local findings=$build/fuzz/findings/$name log=$build/fuzz/$name.log
  mkdir -p "$findings"
  if [ "$mode" = check ]; then
    # Nothing read from a folder (a folder's order differs from one file system to another)
    # and comparisons not traced (their operands hold addresses, which differ from one process
    # to the next and would steer the mutations differently each time).
    local list=$build/fuzz/$name.inputs
    rm -rf "$findings" && mkdir -p "$findings"
    seed_files "$name" | paste -sd, >"$list"
    "$exe" "${common[@]}" -use_cmp=0 -seed=1 -runs="$(cat "$build/fuzz/$name.runs")" \
           -seed_inputs=@"$list" -artifact_prefix="$findings/" >"$log" 2>&1 || true
  else
    local corpus=$build/fuzz/corpus/$name seeds=$build/fuzz/seeds/$name
    mkdir -p "$corpus"
    rm -rf "$seeds" && mkdir -p "$seeds"
    seed_files "$name" | while IFS= read -r f; do cp "$f" "$seeds/"; done
    local fork=()
    [ -n "${FORK:-}" ] && fork=(-fork="$FORK" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    "$exe" "${common[@]}" "${fork[@]}" -max_total_time="$seconds" -artifact_prefix="$findings/" \
           "$corpus" "$seeds" >"$log" 2>&1 || true
  fi
}

stat() { grep -o "stat::$1: *[0-9]*" "$2" | grep -o '[0-9]*$' || echo 0; }

mkdir -p "$build/fuzz"
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then wait -n || true; running=$((running - 1)); fi
done
wait

status=0
printf '%-10s %10s %7s %7s %7s %8s %8s\n' target runs cov ft corpus findings seconds
for t in "${targets[@]}"; do
  log=$build/fuzz/$t.log
  # The last status line: "#N DONE cov: C ft: F corp: K/..." (or the last before a finding).
  last=$(grep -E '^#[0-9]+' "$log" | tail -n1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo -)
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo -)
  corpus=$(grep -o 'corp: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo -)
  secs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo -)
  found=$(find "$build/fuzz/findings/$t" -type f | wc -l)
  runs=$(stat number_of_executed_units "$log" | tail -n1)
  if grep -q 'INFO: exiting: ' "$log"; then  # a run of -fork: its figures are the last line's
    runs=$(grep -o '^#[0-9]*' <<<"$last" | tr -d '#')
    secs=$(grep -o 'INFO: exiting: [0-9]* time: [0-9]*' "$log" | grep -o '[0-9]*$')
  fi
  printf '%-10s %10s %7s %7s %7s %8s %8s\n' "$t" "${runs:-0}" "${cov:--}" "${ft:--}" \
         "${corpus:--}" "$found" "${secs:--}"
  if ((found > 0)) || ! grep -qE 'Done [0-9]* runs|INFO: exiting: ' "$log"; then
    status=1
    echo "  $t: see $log and $build/fuzz/findings/$t/" >&2
    grep -m3 -E 'Broken|ERROR|runtime error' "$log" | sed 's/^/    /' >&2 || true
  fi
done
exit $status
