#!/usr/bin/env bash
# Installs into a scratch root and validates it as a whole: the metainfo's
# launchable names the installed desktop entry, whose icon is installed.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
icon=$(sed -n 's/^Icon=//p' "$work/root/usr/share/applications/com.example.Sorvanta.desktop")
test -f "$work/root/usr/share/icons/hicolor/scalable/apps/$icon.svg" || {
    echo "the menu entry's icon $icon is not installed" >&2
    exit 1
}
test -x "$work/root/usr/bin/Tamrin"
appstreamcli validate-tree --no-net "$work/root"
