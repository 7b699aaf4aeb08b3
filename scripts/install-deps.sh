#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# asking apt-get only for the ones that are missing.
set -euo pipefail

packages=(
    make cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-webengine-dev qt6-svg-dev qt6-charts-dev qt6-declarative-dev libgl-dev libx11-dev libxcb1-dev
    fonts-dejavu-core
    xvfb xauth icewm xdotool x11-utils xclip imagemagick openssl
    dbus-daemon at-spi2-core python3-pyatspi x11-session-utils x11-xserver-utils
    clang libclang-rt-14-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    syncthing
    desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
