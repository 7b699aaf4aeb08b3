#!/usr/bin/env bash
# The hand-off in a real X session (Xvfb + icewm): the time from starting a
# second launch with keywords until the running copy's page requests them,
# beside a cold start with keywords until its first page request, in
# alternating pairs; prints each pair and the medians.
#
# usage: bench/hand-off-in-real-window.sh <built Tamrin> <e2e_request_recorder> [pairs]
set -euo pipefail

program=$1
recorder=$2
pairs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/desktop-session.sh
source "$here/../tests/e2e/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
copy_pid=
finish() {
    desktop_end_process "$copy_pid"
    desktop_end_process "$recorder_pid"
    desktop_session_stop
    rm -rf "$work"
}
trap finish EXIT

mkdir -p "$work/app" "$work/home"
copy_program "$program" "$work/app"
"$recorder" "$work/requests.log" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")
printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    "tab_address_1=http://127.0.0.1:$port/?q=TEST" > "$work/app/Tamrin.ini"
desktop_session_start "$work"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits for the request for $1 and prints the milliseconds since $2.
ms_until_request() {
    local word=$1 start=$2
    until grep -qF "q=$word " "$work/requests.log" 2>/dev/null; do sleep 0.005; done
    echo $(($(now_ms) - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%6s %12s %12s %7s\n' pair handoff_ms cold_ms ratio
: > "$work/handoff.times"
: > "$work/cold.times"
for ((n = 0; n <= pairs; n++)); do
    start=$(now_ms)
    (run_in_private_home "$work" "$work/app/Tamrin" "cold$n") > /dev/null 2>&1 &
    copy_pid=$!
    c=$(ms_until_request "cold$n" "$start")
    start=$(now_ms)
    (run_in_private_home "$work" "$work/app/Tamrin" "warm$n") > /dev/null 2>&1
    h=$(ms_until_request "warm$n" "$start")
    desktop_end_process "$copy_pid"
    copy_pid=
    # The first pair warms the disk cache and is not counted.
    ((n == 0)) && continue
    echo "$h" >> "$work/handoff.times"
    echo "$c" >> "$work/cold.times"
    printf '%6d %12d %12d %7s\n' "$n" "$h" "$c" "$(awk -v h="$h" -v c="$c" 'BEGIN { printf "%.2f", h / c }')"
done
mh=$(median < "$work/handoff.times")
mc=$(median < "$work/cold.times")
printf 'median %12s %12s %7s\n' "$mh" "$mc" "$(awk -v h="$mh" -v c="$mc" 'BEGIN { printf "%.2f", h / c }')"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
