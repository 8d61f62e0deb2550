#!/usr/bin/env bash
# The printed sheets' benchmark (drawing_bench) run in this tree and in an older one, so the
# two tables can be read side by side.
#
# Usage: bench/compare_sheets.sh OLDER_TREE [FILTER [BENCHMARK_OPTION...]]
#   OLDER_TREE  a worktree of this project at an older commit, made for instance with
#               `git worktree add ../wt-before <commit>`; it is used as scratch: this tree's
#               bench/drawing_bench.cpp is copied into it and, when its bench/CMakeLists.txt
#               has no drawing_bench yet, this tree's target lines are added there. Never
#               commit in it.
#   FILTER      which benchmarks run in both trees (--benchmark_filter), all of them by
#               default. Sheets whose text placement has not been made fast yet may not
#               finish: pick the small ones then, e.g. '/(10|4|1000)$'.
#   the rest    handed to both runs after --benchmark_min_time=2 (two seconds of runs a
#               benchmark, so the largest sheets are timed more than once), which they may
#               override (e.g. --benchmark_min_time=0.5 --benchmark_repetitions=3).
#
# Only drawing_bench and what it links is built in each tree, into its own ./build, configured
# as scripts/build.sh configures (an older tree's build.sh may build everything); JOBS sets how
# many compilers run at once (all cores by default). Then the older tree's table is printed,
# then this tree's.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
older="$(cd "${1:?usage: bench/compare_sheets.sh OLDER_TREE [FILTER [BENCHMARK_OPTION...]]}" && pwd)"
filter="${2:-.}"
shift $(( $# < 2 ? $# : 2 ))

if [[ "$older" == "$here" ]]; then
  echo "the older tree must be another worktree than this one" >&2
  exit 1
fi

# The benchmark into the older tree, with this tree's target lines when it has none.
cp "$here/bench/drawing_bench.cpp" "$older/bench/drawing_bench.cpp"
if ! grep -q 'drawing_bench' "$older/bench/CMakeLists.txt"; then
  {
    echo
    echo 'if(benchmark_FOUND)'
    sed -n '/add_executable(drawing_bench/,/benchmark::benchmark)/p' "$here/bench/CMakeLists.txt"
    echo 'endif()'
  } >> "$older/bench/CMakeLists.txt"
fi

for tree in "$older" "$here"; do
  echo "== building drawing_bench in $tree"
  cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON \
        -DBUILD_SHOTS=OFF >/dev/null
  cmake --build "$tree/build" -j"${JOBS:-$(nproc)}" --target drawing_bench
done

for tree in "$older" "$here"; do
  echo
  echo "== $tree ($(git -C "$tree" log -1 --format='%h %s' | cut -c1-100))"
  "$tree/build/bench/drawing_bench" --benchmark_filter="$filter" --benchmark_min_time=2 "$@"
done
