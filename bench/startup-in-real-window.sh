#!/usr/bin/env bash
# Start-up in a real X session (Xvfb + icewm): the time from starting a program
# until its window is mapped and viewable, for the program and for a bare
# QWebEngineView window, in alternating pairs; prints each pair and the medians.
#
# usage: bench/startup-in-real-window.sh <built Tamrin> <bench_bare_webview_window> [pairs]
# The timer, bench_window_shown, is taken from beside the bare window.
set -euo pipefail

program=$1
bare=$(realpath "$2")
timer=$(dirname "$bare")/bench_window_shown
pairs=${3:-10}
[[ -x "$timer" ]] || { echo "$timer is not built: it needs libxcb1-dev" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/desktop-session.sh
source "$here/../tests/e2e/desktop-session.sh"

work=$(mktemp -d)
finish() {
    desktop_session_stop
    rm -rf "$work"
}
trap finish EXIT

mkdir -p "$work/app" "$work/home"
copy_program "$program" "$work/app"
printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    'tab_address_1=http://127.0.0.1:9/?q=TEST' > "$work/app/Tamrin.ini"
desktop_session_start "$work"

# Prints the milliseconds from starting $1 until a viewable window of it,
# titled starting with $2, is up; the timer then ends it and all it began.
time_to_window() {
    (run_in_private_home "$work" "$timer" "$2" "$1") 2> "$work/timer.err" ||
        fail "$(cat "$work/timer.err")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured start of each, so both find their files in the disk cache.
time_to_window "$work/app/Tamrin" 'Sorvanta v' > /dev/null
time_to_window "$bare" 'Bare web view' > /dev/null

printf '%6s %12s %12s %7s\n' pair program_ms bare_ms ratio
: > "$work/program.times"
: > "$work/bare.times"
for ((n = 1; n <= pairs; n++)); do
    p=$(time_to_window "$work/app/Tamrin" 'Sorvanta v')
    b=$(time_to_window "$bare" 'Bare web view')
    echo "$p" >> "$work/program.times"
    echo "$b" >> "$work/bare.times"
    printf '%6d %12d %12d %7s\n' "$n" "$p" "$b" "$(awk -v p="$p" -v b="$b" 'BEGIN { printf "%.2f", p / b }')"
done
mp=$(median < "$work/program.times")
mb=$(median < "$work/bare.times")
printf 'median %12s %12s %7s\n' "$mp" "$mb" "$(awk -v p="$mp" -v b="$mb" 'BEGIN { printf "%.2f", p / b }')"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
