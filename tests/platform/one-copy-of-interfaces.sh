#!/usr/bin/env bash
# The types the program and its browser plugin share are defined once, in the
# shared libraries, and imported by both: a copy of its own in either would
# make a second type that casts and signals do not take for the first.
#
# usage: one-copy-of-interfaces.sh <platform library> <core library> <built Tamrin> <browser plugin>
set -euo pipefail

platform=$1
core=$2
program=$3
plugin=$4
failed=0

# Names a file defines (from its full symbol table), exports and imports, demangled.
defined() { nm -C --defined-only "$1" | cut -d' ' -f3-; }
exported() { nm -DC --defined-only "$1" | cut -d' ' -f3-; }
imported() { nm -DC --undefined-only "$1" | sed 's/^ *U //'; }
# lists <list> <file> <symbol>: whether the list of the file names the symbol.
lists() {
    local names
    names=$("$1" "$2")
    grep -qxF -- "$3" <<<"$names"
}

# expect_one_copy <library> <symbol> [<file that must import it>...]
expect_one_copy() {
    local library=$1 symbol=$2 file
    shift 2
    lists exported "$library" "$symbol" || { echo "$(basename "$library") does not export '$symbol'" >&2; failed=1; }
    for file in "$program" "$plugin"; do
        if lists defined "$file" "$symbol"; then
            echo "$(basename "$file") has a copy of its own of '$symbol'" >&2
            failed=1
        fi
    done
    for file in "$@"; do
        lists imported "$file" "$symbol" || { echo "$(basename "$file") does not import '$symbol'" >&2; failed=1; }
    done
}

expect_one_copy "$platform" "typeinfo for sorvanta::WebView" "$program" "$plugin"
expect_one_copy "$platform" "sorvanta::WebView::staticMetaObject" "$program" "$plugin"
expect_one_copy "$platform" "typeinfo for sorvanta::BrowserFactory" "$plugin"
expect_one_copy "$platform" "typeinfo for sorvanta::UserDialogs"
expect_one_copy "$core" "sorvanta::nextZoomStep(double, int)" "$plugin"
exit $failed
