#!/usr/bin/env bash
# Installs what building Pigmo needs on Debian 12, skipping what is there.
# With the argument "deb" it also installs what building the Debian package
# needs; "test" adds what the tests need, the package checks included.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-image-formats-plugins libxcb1-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libwayland-dev wayland-protocols qt6-base-private-dev
    fonts-dejavu-core
)
if [ "${1:-}" = deb ] || [ "${1:-}" = test ]; then
    packages+=(
        dpkg-dev file
    )
fi
if [ "${1:-}" = test ]; then
    packages+=(
        xvfb xdotool xauth x11-utils x11-xserver-utils
        desktop-file-utils appstream lintian
        dbus xdg-desktop-portal python3-dbusmock libglib2.0-bin
        weston xwayland wl-clipboard qt6-wayland sway
        fonts-liberation2 fonts-noto-core fonts-cantarell
    )
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
