#!/usr/bin/env bash
# Builds the standard-C++ cores, the readers and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, so the libFuzzer programs come with them) into
# ./build-sanitize, and runs those tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DWATERWORKS_SANITIZE=ON -DWARNINGS_AS_ERRORS=ON "${launcher[@]}" >/dev/null
cmake --build build-sanitize -j"$jobs" --target core_checks
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
