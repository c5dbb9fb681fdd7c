#!/usr/bin/env bash
# Installs what is missing, builds Pigmo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIGMO_BUILD_TESTS=OFF -DPIGMO_BUILD_BENCH=OFF
cmake --build build --target pigmo
exec build/src/pigmo "$@"
