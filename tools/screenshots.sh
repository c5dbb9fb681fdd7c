#!/usr/bin/env bash
# Builds the picture tool and writes docs/hlavni.png, docs/nastroje.png,
# docs/web.png and docs/konfig.png (and more, see screenshots.cpp), headless. Extra arguments go to the tool: a folder and a
# colour (default: docs "#FF8000").
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIGMO_BUILD_TESTS=OFF -DPIGMO_BUILD_BENCH=OFF
cmake --build build --target pigmo-screenshots
# A full-HD screen, so that the tools window shows as it opens on a desktop
# (the offscreen platform's own screen is 800 x 600).
obrazovka=$(mktemp --suffix=.json)
trap 'rm -f "$obrazovka"' EXIT
echo '{"screens": [{"name": "Obrazovka", "x": 0, "y": 0, "width": 1920, "height": 1080}]}' > "$obrazovka"
QT_QPA_PLATFORM="offscreen:configfile=$obrazovka" build/tools/pigmo-screenshots "$@"
