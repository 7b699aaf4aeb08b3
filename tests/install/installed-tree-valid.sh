#!/usr/bin/env bash
# Installs into a scratch root and validates it as a whole: the metainfo's
# launchable names the installed desktop entry, whose icon is installed; the
# program and its browser plugin find the program's own libraries in the tree.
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
plugin=$(find "$work/root" -name sorvanta_webengine.so)
[[ -n "$plugin" ]] || { echo "the browser plugin is not installed" >&2; exit 1; }
# Each of the program's libraries, resolved where the installed tree holds it.
for file in "$work/root/usr/bin/Tamrin" "$plugin"; do
    for library in libsorvanta_core.so libsorvanta_platform.so; do
        resolved=$(ldd "$file" | awk -v name="$library" '$1 == name && $3 ~ /^\// { print $3 }')
        [[ -n "$resolved" && "$(realpath "$resolved")" == "$(dirname "$plugin")/$library" ]] || {
            echo "$(basename "$file") finds $library at '${resolved:-nowhere}', not beside the plugin" >&2
            exit 1
        }
    done
done
appstreamcli validate-tree --no-net "$work/root"
