#!/usr/bin/env bash
# The built program in a real X session ends by SIGTERM as by Exit: a tab
# added with the Add Tab dialog since start-up is in the settings file after.
#
# usage: end-by-signal.sh <built Tamrin>
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
program_pid=
failure_logs=("program output=$work/program.log" "settings=$work/app/Tamrin.ini")
finish() { desktop_test_finish $? "$work" "$program_pid"; }
trap finish EXIT

mkdir -p "$work/app"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"
printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    'tab_address_1=http://127.0.0.1:9/s?q=TEST' > "$work/app/Tamrin.ini"

desktop_session_start "$work"
(run_in_private_home "$work" "$work/app/Tamrin") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"

add_tab_with_dialog "Signal" "http://127.0.0.1:9/sig?q=TEST"
# The tab is on the bar: the settings file still holds one.
grep -q '^#_tabs=1' "$work/app/Tamrin.ini" || fail "the settings were written before the signal"

kill -TERM "$program_pid"
wait_for 30 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "SIGTERM did not end the program"
status=0
wait "$program_pid" 2>/dev/null || status=$?
program_pid=
[[ $status -eq 0 ]] || fail "the program ended with status $status, not as Exit does"
settings=$(tr -d '\r' < "$work/app/Tamrin.ini")
for line in '#_tabs=2' 'tab_name_2=Signal' 'tab_address_2=http://127.0.0.1:9/sig?q=TEST'; do
    grep -qxF "$line" <<< "$settings" || fail "the settings file lacks '$line'"
done
echo "PASS"
