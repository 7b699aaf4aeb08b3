#!/usr/bin/env bash
# Two copies of the program, as on two computers: each with its own data
# directory and machine name, its history folder in one of two folders that
# two Syncthing instances on 127.0.0.1 keep in step. Searches on both, once
# Syncthing reports the folder in sync, end as the same counts in both
# windows (each start counts every machine's logs), with no conflict copy.
#
# usage: history-two-copies-syncthing.sh <built Tamrin> <request recorder>
set -euo pipefail

program=$1
recorder=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"
pair="$here/syncthing-pair.py"

command -v syncthing > /dev/null || fail "syncthing is not installed (scripts/install-deps.sh installs it)"

work=$(mktemp -d)
recorder_pid=
sync_a_pid=
sync_b_pid=
copy_a_pid=
copy_b_pid=
failure_logs=("copy a=$work/program-a.log" "copy b=$work/program-b.log" "syncthing a=$work/syncthing-a.log"
              "syncthing b=$work/syncthing-b.log")
finish() {
    desktop_test_finish $? "$work" "$copy_a_pid" "$copy_b_pid" "$sync_a_pid" "$sync_b_pid" "$recorder_pid"
}
trap finish EXIT

"$recorder" "$work/requests.log" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

for side in a b; do
    mkdir -p "$work/app-$side" "$work/sync-$side" "$work/$side"
    mkdir -m 700 "$work/$side/home"
    copy_program "$program" "$work/app-$side"
    printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
        "tab_address_1=http://127.0.0.1:$port/s?q=TEST" "history_folder=$work/sync-$side" \
        > "$work/app-$side/Tamrin.ini"
done
python3 "$pair" setup "$work" "$work/sync-a" "$work/sync-b" > /dev/null || fail "Syncthing could not be set up"
for side in a b; do
    STNODEFAULTFOLDER=1 STNOUPGRADE=1 syncthing serve --home="$work/syncthing-$side" --no-browser --no-restart \
        > "$work/syncthing-$side.log" 2>&1 &
    eval "sync_${side}_pid=$!"
done

desktop_session_start "$work"
step "the two Syncthing instances connect"
wait_for 60 python3 "$pair" connected "$work" || fail "the two Syncthing instances did not connect"

start_copy() {
    (run_in_private_home "$work/$1" "$work/app-$1/Tamrin") >> "$work/program-$1.log" 2>&1 &
    eval "copy_${1}_pid=$!"
    wait_for_main_window "$!" || fail "copy $1's window did not appear"
}
stop_copy() {
    local pid_name="copy_${1}_pid"
    desktop_end_process "${!pid_name}"
    eval "$pid_name="
}
# A search handed to the running copy from the command line; it is logged once the page is asked for.
# The lines of the keyword in the copy's own machine folder, named in its settings at its start.
logged() {
    local machine
    machine=$(sed -n 's/^machine_name=\(.*\)\r$/\1/p' "$work/app-$1/Tamrin.ini")
    [[ -n "$machine" ]] || fail "copy $1 has no machine name"
    cat "$work/sync-$1/$machine"/keywords_*.txt 2>/dev/null | grep -cxF "$2"$'\r' || true
}
search() {
    local side=$1 keyword=$2 before
    before=$(logged "$side" "$keyword")
    (run_in_private_home "$work/$side" timeout 10 "$work/app-$side/Tamrin" "$keyword") > /dev/null 2>&1 \
        || fail "the launch searching $keyword on copy $side failed"
    wait_for 30 eval '[[ $(logged "$side" "$keyword") -gt $before ]]' || fail "copy $side did not log $keyword"
}
in_sync() {
    python3 "$pair" scan "$work" a && python3 "$pair" scan "$work" b && sleep 1 && python3 "$pair" in-sync "$work"
}
statistics() { tr -d '\r' < "$(ls "$work/app-$1"/most_searched_*.txt)" | paste -sd' '; }

step "two copies start, each in its own machine folder"
start_copy a
start_copy b

step "searches on both copies"
search a lisbon
search a porto
search b lisbon
search b faro
search a braga
search a lisbon
wait_for 90 in_sync || fail "Syncthing did not report the folder in sync"

step "after a new start both windows show the merged counts"
stop_copy a
stop_copy b
start_copy a
start_copy b
expected="001|braga 001|faro 001|porto 003|lisbon"
[[ "$(statistics a)" == "$expected" ]] || fail "copy a shows '$(statistics a)', not '$expected'"
[[ "$(statistics b)" == "$expected" ]] || fail "copy b shows '$(statistics b)', not '$expected'"
machines_a=$(ls "$work/sync-a" | wc -l)
[[ $machines_a -eq 2 ]] || fail "$machines_a machine folders, not 2: $(ls "$work/sync-a")"
conflicts=$(find "$work/sync-a" "$work/sync-b" -name '*sync-conflict*')
[[ -z "$conflicts" ]] || fail "conflict copies: $conflicts"
echo "PASS"
