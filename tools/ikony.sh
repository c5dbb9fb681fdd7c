#!/usr/bin/env bash
# Renders the PNG sizes of the application icon and of the eyedropper from
# their SVG sources (needs rsvg-convert from librsvg2-bin). Run it again
# whenever an SVG changes and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/../data/ikony"
id=io.github.pigmo.Pigmo
for rozmer in 16 22 24 32 48 64 128 256; do
    mkdir -p "$rozmer"
    rsvg-convert --width "$rozmer" --height "$rozmer" --format png \
        --output "$rozmer/$id.png" "$id.svg"
done
for rozmer in 16 32; do
    rsvg-convert --width "$rozmer" --height "$rozmer" --format png \
        --output "../kapatko/$rozmer.png" ../kapatko/kapatko.svg
done
