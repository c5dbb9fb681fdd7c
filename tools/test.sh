#!/usr/bin/env bash
# Installs what is missing, builds Pigmo and runs every test headless: once in
# a normal build, once under AddressSanitizer and UBSan; builds the Debian
# package and checks it with lintian, whose errors fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)

# Installing inside the build folder lets the install test install this very
# build and run the installed copy, without a build of its own.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIGMO_WERROR=ON \
    -DCMAKE_INSTALL_PREFIX="$PWD/build-test/instalace"
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

deb=$(tools/deb.sh build-deb)
lintian --fail-on error "$deb"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPIGMO_SANITIZE=ON -DPIGMO_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
# GCC 12's __tls_get_addr interceptor takes a dynamic TLS block that malloc
# happens to place 16 bytes into a page for one with a glibc 2.19 header and
# reads the words before it; the leak check's tracer then dies of SIGSEGV at
# exit, in about one run of a hundred, depending on allocation order alone.
# Without the interceptor those blocks are still found, as heap blocks that
# the thread's TLS vector points at.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
