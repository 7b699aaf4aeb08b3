#!/usr/bin/env bash
# Builds the Debian package and checks it holds exactly the files that
# `cmake --install` puts in place, that its program finds the program's own
# libraries in the package, and that it depends on the Qt libraries the
# program links.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/root" && find . ! -type d | sed 's|^\.||' | sort) >"$work/installed"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=("$work"/package/*.deb)
# Entries that are not directories, as /usr/... paths.
dpkg-deb -c "${deb[0]}" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$work/packaged"

if ! diff -u "$work/installed" "$work/packaged"; then
    echo "the package's files differ from the installed files (- installed, + packaged)" >&2
    exit 1
fi

dpkg-deb -x "${deb[0]}" "$work/unpacked"
for library in libsorvanta_core.so libsorvanta_platform.so; do
    resolved=$(ldd "$work/unpacked/usr/bin/Tamrin" | awk -v name="$library" '$1 == name && $3 ~ /^\// { print $3 }')
    [[ "$resolved" == "$work/unpacked/"* ]] || {
        echo "the packaged program finds $library at '${resolved:-nowhere}', outside the package" >&2
        exit 1
    }
done

depends=$(dpkg-deb --info "${deb[0]}" | sed -n 's/^ Depends: //p')
echo "Depends: $depends"
# One package name a line, without version bounds.
names=$(tr ',' '\n' <<<"$depends" | sed 's/(.*//; s/^ *//; s/ *$//')
for library in libc6 libqt6core6 libqt6widgets6 libqt6webenginewidgets6 libqt6svg6; do
    grep -qx "$library" <<<"$names" || {
        echo "Depends does not name $library" >&2
        exit 1
    }
done
