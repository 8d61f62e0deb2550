#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the sanitizer build's tests and
# the fixed check of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/sanitize.sh
scripts/fuzz.sh --check
