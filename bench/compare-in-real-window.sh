#!/usr/bin/env bash
# Compare in a real X session (Xvfb + icewm), against pages served on 127.0.0.1
# that report their first paint back to the server:
#   single:  four searches one after another in the single view (Ctrl+1 to
#            Ctrl+4, each after the page before has painted), from the first
#            key to the fourth page painted;
#   compare: a compare of the same four engines, from the chooser's Compare
#            (Enter) to the last of the four panes painted;
# then the memory of all the program's processes (the program and every
# QtWebEngineProcess under it; the sum of Pss of /proc/<pid>/smaps_rollup)
# with one pane showing one page (before the single searches) and with the
# four panes, and the number of page processes of each. Each round starts the program afresh;
# prints each round and the medians.
#
# usage: bench/compare-in-real-window.sh <built Tamrin> <request recorder> [rounds]
set -euo pipefail

program=$1
recorder=$2
rounds=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/desktop-session.sh
source "$here/../tests/e2e/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
finish() {
    desktop_end_process "$program_pid"
    desktop_end_process "$recorder_pid"
    desktop_session_stop
    rm -rf "$work"
}
trap finish EXIT
mkdir -p "$work/app" "$work/site" "$work/home"
copy_program "$program" "$work/app"

# A page of some weight, which asks the server for /painted-<engine> after its first paint.
for engine in a b c d; do
    {
        echo "<html><head><title>Engine $engine</title></head><body style='font:15px sans-serif'>"
        for ((i = 1; i <= 40; i++)); do
            echo "<div><a href='/r$i'>Result $i of engine $engine</a><p>Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor.</p></div>"
        done
        echo "<script>requestAnimationFrame(() => requestAnimationFrame(() => fetch('/painted-$engine?' + location.search.slice(3))));</script></body></html>"
    } > "$work/site/$engine.html"
done

"$recorder" "$work/requests.log" "$work/site" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")
desktop_session_start "$work"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
painted() { grep -qs "^GET /painted-$1?$2 " "$work/requests.log"; }

# Sum of Pss over the program and all its descendants, in MiB.
descendants() {
    local pid
    echo "$1"
    for pid in $(pgrep -P "$1" || true); do descendants "$pid"; done
}
pss_mib() {
    local total=0 pid kb
    for pid in $(descendants "$program_pid"); do
        kb=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
        total=$((total + ${kb:-0}))
    done
    echo $((total / 1024))
}
# Page processes: those the browser's zygote processes, the program's children, forked.
renderers() {
    local count=0 zygote
    for zygote in $(pgrep -P "$program_pid" -f -- '--type=zygote' || true); do
        count=$((count + $({ pgrep -P "$zygote" || true; } | wc -l)))
    done
    echo "$count"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

type_keywords() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" 250 47 click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
}

round() {
    local n=$1 start end single compare one onepages four procs chooser= engine
    printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=4' 'tabs_bottom=0' \
        'tab_name_1=A' "tab_address_1=http://127.0.0.1:$port/a.html?q=TEST" \
        'tab_name_2=B' "tab_address_2=http://127.0.0.1:$port/b.html?q=TEST" \
        'tab_name_3=C' "tab_address_3=http://127.0.0.1:$port/c.html?q=TEST" \
        'tab_name_4=D' "tab_address_4=http://127.0.0.1:$port/d.html?q=TEST" \
        'compare_tabs=1,2,3,4' > "$work/app/Tamrin.ini"
    (run_in_private_home "$work" "$work/app/Tamrin") > "$work/program.log" 2>&1 &
    program_pid=$!
    wait_for_main_window "$program_pid" || fail "the main window did not appear"
    xdotool windowsize --sync "$window" 1200 800 2>/dev/null || true
    # The browser engine up and warm before anything is timed.
    type_keywords "warm$n"
    xdotool key Return
    wait_for 60 painted a "warm$n" || fail "the first page did not paint"
    sleep 2
    one=$(pss_mib)
    onepages=$(renderers)

    type_keywords "single$n"
    start=$(now_ms)
    for engine in a b c d; do
        xdotool key "ctrl+$(( $(printf '%d' "'$engine") - 96 ))"
        wait_for 30 painted "$engine" "single$n" || fail "engine $engine did not paint in the single view"
    done
    end=$(now_ms)
    single=$((end - start))

    type_keywords "compare$n"
    xdotool key ctrl+shift+Return
    wait_for 10 eval 'chooser=$(xdotool search --onlyvisible --name "^Compare Engines$" 2>/dev/null | head -n 1); [[ -n "$chooser" ]]' \
        || fail "the chooser did not open"
    xdotool windowactivate --sync "$chooser" 2>/dev/null || true
    start=$(now_ms)
    xdotool key Return
    for engine in a b c d; do
        wait_for 60 painted "$engine" "compare$n" || fail "pane $engine did not paint"
    done
    end=$(now_ms)
    compare=$((end - start))
    sleep 2
    four=$(pss_mib)
    procs=$(renderers)
    desktop_end_process "$program_pid"
    program_pid=
    echo "$single" >> "$work/single"
    echo "$compare" >> "$work/compare"
    echo "$one" >> "$work/one"
    echo "$four" >> "$work/four"
    printf '%6d %10d %11d %9d %10d %7s %8d %8d\n' "$n" "$single" "$compare" "$one" "$four" \
        "$(awk -v f="$four" -v o="$one" 'BEGIN { printf "%.2f", f / o }')" "$onepages" "$procs"
}

printf '%6s %10s %11s %9s %10s %7s %8s %8s\n' round single_ms compare_ms pss1_MiB pss4_MiB ratio pages1 pages4
for ((n = 1; n <= rounds; n++)); do round "$n"; done
s=$(median < "$work/single"); c=$(median < "$work/compare"); o=$(median < "$work/one"); f=$(median < "$work/four")
printf '%6s %10s %11s %9s %10s %7s\n' median "$s" "$c" "$o" "$f" "$(awk -v f="$f" -v o="$o" 'BEGIN { printf "%.2f", f / o }')"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
