#!/usr/bin/env bash
# Configures and builds every program and test into ./build, warnings counted as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON -DBUILD_SHOTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
