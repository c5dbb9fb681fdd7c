#!/usr/bin/env bash
# Installs the build into its configured prefix, checks the installed files,
# then drives the installed program as a user on a virtual X display: ticks
# both remembering options in "Nastavení", confirms, closes. Its settings must
# land in $XDG_CONFIG_HOME, a folder it creates, and nothing beside the
# executable.
#
#   tst_instalace.sh BUILD_DIR PREFIX BINDIR ID
set -euo pipefail

if [ "${1:-}" = --na-displeji ]; then
    # Second half, inside xvfb-run. Coordinates are the controls' places in
    # the designed forms (client coordinates; there is no window manager).
    program=$2 konfigurace=$3 desktop=$4
    "$program" '#FF8000' &
    pid=$!
    hlavni=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pigmo$' | head -n1)
    trida=$(xprop -id "$hlavni" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
    ocekavana=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    [ "$trida" = "$ocekavana" ] || { echo "WM_CLASS class '$trida', desktop entry '$ocekavana'"; exit 1; }

    xdotool mousemove --window "$hlavni" 213 316 click 1            # Tl_Konfig
    konfig=$(timeout 30 xdotool search --sync --onlyvisible --name '^Nastavení prostředí$' | head -n1)
    xdotool mousemove --window "$konfig" 24 200 click 1             # ChB_PamatovatFormulare
    xdotool mousemove --window "$konfig" 24 224 click 1             # ChB_PamatovatBarvu
    xdotool mousemove --window "$konfig" 277 340 click 1            # Tl_Ok
    for _ in $(seq 100); do
        [ -f "$konfigurace/Pigmo/Pigmo.ini" ] && break
        sleep 0.1
    done
    xdotool mousemove --window "$hlavni" 373 316 click 1            # Tl_Konec
    timeout 30 tail --pid="$pid" -f /dev/null
    wait "$pid"
    exit
fi

build=$1 prefix=$2 bindir=$3 id=$4
chyba() { echo "FAIL: $*"; exit 1; }

rm -rf "$prefix"
cmake --install "$build" >/dev/null

for soubor in "$bindir/pigmo" \
    "$prefix/share/applications/$id.desktop" \
    "$prefix/share/metainfo/$id.metainfo.xml" \
    "$prefix/share/icons/hicolor/scalable/apps/$id.svg" \
    "$prefix/share/man/man1/pigmo.1.gz" \
    "$prefix/share/doc/pigmo/copyright" \
    "$prefix/share/doc/pigmo/changelog.gz"; do
    [ -f "$soubor" ] || chyba "not installed: $soubor"
done
for rozmer in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${rozmer}x$rozmer/apps/$id.png
    [ -f "$png" ] || chyba "not installed: $png"
    file "$png" | grep -q "PNG image data, $rozmer x $rozmer," || chyba "wrong size: $png"
done
# The entry, the AppStream file and the icons fit together as installed.
vystup=$(appstreamcli validate-tree --no-net "$prefix") || chyba "$vystup"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME=$tmp/konfigurace HOME=$tmp/domov QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
xvfb-run -a -s '-screen 0 1280x800x24' \
    "$0" --na-displeji "$bindir/pigmo" "$XDG_CONFIG_HOME" "$prefix/share/applications/$id.desktop" \
    || chyba "the installed program did not run to its end"

ini=$XDG_CONFIG_HOME/Pigmo/Pigmo.ini
[ -f "$ini" ] || chyba "no $ini"
for radek in PamatovatFormulare=1 PamatovatBarvu=1 VybranaBarva=33023; do
    grep -q "^$radek" "$ini" || chyba "$ini lacks $radek"
done
[ "$(ls -A "$bindir")" = pigmo ] || chyba "beside the executable: $(ls -A "$bindir")"
[ -z "$(find "$prefix" -name Pigmo.ini)" ] || chyba "a Pigmo.ini inside the installation"
echo "PASS: settings in $ini"
