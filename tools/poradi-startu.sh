#!/usr/bin/env bash
# Writes src/app/funkce-startu.txt: the functions of Pigmo's own code that a
# start runs, until the first window is painted and idle, as the linker names
# them. The build puts them side by side at the front of the program's code,
# so that a start touches a few pages of it instead of most of them. Run it
# again after large changes to what the start does; a stale list costs only
# those pages (needs valgrind and Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target pigmo
prace=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$prace"' EXIT
Xvfb :97 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
sleep 1
mkdir -p "$prace/home"
# Callgrind writes its profile on SIGINT; the window is long idle by then.
DISPLAY=:97 HOME="$prace/home" XDG_CONFIG_HOME="$prace/home/.config" QT_QPA_PLATFORM=xcb \
    timeout -s INT 15 valgrind --tool=callgrind --demangle=no \
    --callgrind-out-file="$prace/profil" build/src/pigmo >/dev/null 2>&1 || true
# Each function once, without the marks callgrind gives recursion ('2); a
# constructor or destructor under both of its symbols, since the compiler
# emits one body for the two.
callgrind_annotate --threshold=100 "$prace/profil" |
    sed -nE 's/^ *[0-9,]+ +\([^)]*\) +[^ ]*:(_Z[^ ]*) \[.*\/src\/pigmo\]$/\1/p' |
    sed -E "s/'[0-9]+$//" |
    sed -E 'p; s/(C|D)1(E|v)/\12\2/' |
    LC_ALL=C sort -u > src/app/funkce-startu.txt
wc -l src/app/funkce-startu.txt
