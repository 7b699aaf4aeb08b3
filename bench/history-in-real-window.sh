#!/usr/bin/env bash
# Start-up and a search in a real X session (Xvfb + icewm) with a year of
# keyword history: A keeps 12 months of logs in the program's folder, B has the
# same lines split among 4 machine folders in a history folder, and both the
# months' statistics files (B's first start counts them). Times, in
# alternating rounds, from starting the program until its window is viewable,
# and from pressing Enter in the keyword field until the month's log grows;
# prints each round and the medians.
#
# usage: bench/history-in-real-window.sh <built Tamrin> <bench_window_shown> [rounds]
# LINES_A_MONTH (default 10000) sets each month's lines, in total over the machines.
set -euo pipefail

program=$1
timer=$(realpath "$2")
rounds=${3:-10}
lines=${LINES_A_MONTH:-10000}
machines=4
[[ -x "$timer" ]] || { echo "$timer is not built: it needs libxcb1-dev" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/desktop-session.sh
source "$here/../tests/e2e/desktop-session.sh"

work=$(mktemp -d)
running=
finish() {
    desktop_end_process "$running"
    desktop_session_stop
    rm -rf "$work"
}
trap finish EXIT

this_machine=bench-4f2a9c
settings() {
    printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
        'tab_address_1=http://127.0.0.1:9/?q=TEST' "$@"
}

# A month's log as a heavy user leaves it: one line in five a keyword of its own,
# the rest repeats weighted towards the first ones, CR LF line ends.
make_log() {
    awk -v lines="$1" -v seed="$2" 'BEGIN {
        srand(seed)
        split("ka lo mi ne su ta ri po ve do lin ux app le zeb ra qt net web sho mar kon tre bi", syl, " ")
        distinct = int(lines / 5)
        for (k = 1; k <= distinct; k++) {
            word = ""
            for (w = 1 + int(rand() * 3); w > 0; w--) {
                part = ""
                for (s = 1 + int(rand() * 3); s > 0; s--) part = part syl[1 + int(rand() * 24)]
                word = word (word == "" ? "" : " ") part
            }
            kw[k] = word " " k
        }
        for (n = 0; n < lines; n++) printf "%s\r\n", kw[int(distinct ^ rand())]
    }'
}

# The months' stamps, this one and the 11 before it, as the program names them.
stamps=()
for ((m = 0; m < 12; m++)); do
    stamps+=("$(LC_ALL=C date -d "$(date +%Y-%m-15) -$m month" +%B_%Y)")
done
current=${stamps[0]}

mkdir -p "$work/A" "$work/B" "$work/history" "$work/home-A/home" "$work/home-B/home"
copy_program "$program" "$work/A"
copy_program "$program" "$work/B"
settings > "$work/A/Tamrin.ini"
settings "history_folder=$work/history" "machine_name=$this_machine" > "$work/B/Tamrin.ini"
names=("$this_machine" other-1d83e0 other-77b5c2 other-c0e914)
for ((m = 0; m < 12; m++)); do
    make_log "$lines" "$((m + 1))" > "$work/month.txt"
    cp "$work/month.txt" "$work/A/keywords_${stamps[m]}.txt"
    # The same lines, a quarter to each machine.
    for ((i = 0; i < machines; i++)); do
        mkdir -p "$work/history/${names[i]}"
        awk -v n="$machines" -v i="$i" '(NR - 1) % n == i' "$work/month.txt" \
            > "$work/history/${names[i]}/keywords_${stamps[m]}.txt"
    done
done
rm "$work/month.txt"
log_A=$work/A/keywords_$current.txt
log_B=$work/history/$this_machine/keywords_$current.txt

desktop_session_start "$work"

# Prints the milliseconds from starting program $1 until its window is up;
# the timer then ends it and all it began.
time_to_window() {
    (run_in_private_home "$work/home-$1" "$timer" 'Sorvanta v' "$work/$1/Tamrin") 2> "$work/timer.err" ||
        fail "$(cat "$work/timer.err")"
}

# Sets took to the milliseconds from pressing Enter in the keyword field of
# program $1 until its month's log grows; not in a subshell, so the trap can end the program.
time_search() {
    local log="log_$1" before start now
    log=${!log}
    (run_in_private_home "$work/home-$1" "$work/$1/Tamrin") > "$work/program.log" 2>&1 &
    running=$!
    wait_for_main_window "$running" || fail "the window of $1 did not show"
    sleep 1
    before=$(stat -c %s "$log" 2>/dev/null || echo 0)
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" 250 47 click 1
    xdotool key ctrl+a
    xdotool type --delay 30 "bench keyword"
    sleep 0.3
    start=$(date +%s%N)
    xdotool key Return
    for ((i = 0; i < 5000; i++)); do
        [[ $(stat -c %s "$log" 2>/dev/null || echo 0) -gt $before ]] && break
        sleep 0.002
    done
    now=$(date +%s%N)
    ((i < 5000)) || fail "the search in $1 left its log as it was"
    desktop_end_process "$running"
    running=
    took=$(((now - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v b="$1" -v a="$2" 'BEGIN { printf "%.2f", b / a }'; }

# One unmeasured start of each builds its statistics files, as the program would have left them,
# and brings its files into the disk cache.
time_to_window A > /dev/null
time_to_window B > /dev/null
[[ -d "$work/history/$this_machine" && $(find "$work/history" -name 'keywords_*' | wc -l) -eq $((12 * machines)) ]] ||
    fail "B does not keep its logs in the history folder"
# One machine's start counts nothing: its statistics files are what its searches left. The
# same lines make the same counts, so A gets the ones B's start counted, then a start of its own.
cp "$work"/B/most_searched_* "$work/A/"
[[ $(find "$work/A" -name 'most_searched_*' | wc -l) -eq 12 ]] || fail "B's start did not count its 12 months"
time_to_window A > /dev/null

echo "$lines lines a month, 12 months; B: $machines machines in a history folder"
printf '%6s %10s %10s %7s\n' round A_start B_start ratio
: > "$work/A.times"
: > "$work/B.times"
for ((n = 1; n <= rounds; n++)); do
    a=$(time_to_window A)
    b=$(time_to_window B)
    echo "$a" >> "$work/A.times"
    echo "$b" >> "$work/B.times"
    printf '%6d %10d %10d %7s\n' "$n" "$a" "$b" "$(ratio "$b" "$a")"
done
ma=$(median < "$work/A.times")
mb=$(median < "$work/B.times")
printf 'median %10s %10s %7s\n' "$ma" "$mb" "$(ratio "$mb" "$ma")"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '%6s %10s %10s %7s\n' round A_search B_search ratio
: > "$work/A.times"
: > "$work/B.times"
for ((n = 1; n <= rounds; n++)); do
    time_search A
    a=$took
    time_search B
    b=$took
    echo "$a" >> "$work/A.times"
    echo "$b" >> "$work/B.times"
    printf '%6d %10d %10d %7s\n' "$n" "$a" "$b" "$(ratio "$b" "$a")"
done
ma=$(median < "$work/A.times")
mb=$(median < "$work/B.times")
printf 'median %10s %10s %7s\n' "$ma" "$mb" "$(ratio "$mb" "$ma")"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
