#!/usr/bin/env bash
# Builds the Debian package from a Release build installed to /usr and prints
# the package's path. Usage: tools/deb.sh [BUILD_DIR]   (default: build-deb)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh deb
build=${1:-build-deb}

# Debian's hardening flags; CMake takes CPPFLAGS from nowhere, so they join
# the compiler flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"

# Only the package's path goes to standard output.
{
    cmake --fresh -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX=/usr -DPIGMO_BUILD_TESTS=OFF -DPIGMO_BUILD_BENCH=OFF
    cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
    rm -f "$build"/pigmo_*.deb
    (cd "$build" && cpack -G DEB)
} >&2
realpath "$build"/pigmo_*.deb
