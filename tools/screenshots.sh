#!/usr/bin/env bash
# Builds the picture tool and writes docs/hlavni.png, docs/web.png and
# docs/konfig.png, headless. Extra arguments go to the tool: a folder and a
# colour (default: docs "#FF8000").
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIGMO_BUILD_TESTS=OFF -DPIGMO_BUILD_BENCH=OFF
cmake --build build --target pigmo-screenshots
QT_QPA_PLATFORM=offscreen build/tools/pigmo-screenshots "$@"
