#!/usr/bin/env bash
# The built program's browser in a real X session, with a page on 127.0.0.1
# that asks for notifications as it loads: a Yes/No box asks, Return answers
# its default No and the page is denied; a reload is denied again without a
# second box; after a new start the box asks again, and Yes grants.
#
# usage: permissions-in-real-window.sh <built Tamrin> <browser pages server>
set -euo pipefail

program=$1
server=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
server_pid=
program_pid=
failure_logs=("program output=$work/program.log" "requests=$work/requests.log")
finish() { desktop_test_finish $? "$work" "$program_pid" "$server_pid"; }
trap finish EXIT

mkdir -p "$work/app" "$work/home"
chmod 700 "$work/home"
copy_program "$program" "$work/app"
start_pages_server "$server" 1000

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' \
    'tab_name_1=Local' "tab_address_1=http://127.0.0.1:$port/TEST" > "$work/app/Tamrin.ini"

desktop_session_start "$work"
start_program() {
    (run_in_private_home "$work" "$work/app/Tamrin") >> "$work/program.log" 2>&1 &
    program_pid=$!
    wait_for_main_window "$program_pid" || fail "the main window did not appear"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
}
start_program

times_requested() { grep -cxF "$1" "$work/requests.log" 2>/dev/null || true; }
denied() { times_requested "GET /permission?denied HTTP/1.1"; }
granted() { times_requested "GET /permission?granted HTTP/1.1"; }
denied_times() { (( $(denied) >= $1 )); }
granted_times() { (( $(granted) >= $1 )); }
search() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key ctrl+l
    sleep 0.3
    xdotool type --delay 20 "$1"
    xdotool key Return
}
question=
# A question box of the program: a window named as the program, wider than the tray icon.
find_question() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Sorvanta$' 2>/dev/null); do
        (( $(xwininfo -id "$w" 2>/dev/null | sed -n 's/^ *Width: //p') + 0 > 100 )) && { question=$w; return 0; }
    done
    return 1
}
# Presses keys in the question box, again while it stays open: the first may come before it has the focus.
answer() {
    local i
    for ((i = 0; i < 10; i++)); do
        xdotool windowactivate --sync "$question" 2>/dev/null || true
        xdotool key "$1"
        wait_for 2 bash -c "! xwininfo -id $question 2>/dev/null | grep -q IsViewable" && return 0
    done
    return 1
}

step "a page asking for notifications raises a question; Return answers No"
search ask-notify
wait_for 60 find_question || fail "no question about the page's notifications"
(( $(denied) + $(granted) == 0 )) || fail "the page had its answer before the question was answered"
answer Return || fail "Return did not close the question"
wait_for 20 denied_times 1 || fail "after No the page was not denied"
(( $(granted) == 0 )) || fail "after No the page was granted"

step "a reload is denied again without a second question"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key F5
second_answer() { find_question || denied_times 2; }
wait_for 30 second_answer || fail "the reloaded page got no answer"
find_question && fail "the reloaded page was asked about again"
(( $(granted) == 0 )) || fail "the reloaded page was granted"

step "after a new start the question comes again, and Yes grants"
kill -TERM "$program_pid"
wait_for 30 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end"
wait "$program_pid" 2>/dev/null || true
program_pid=
start_program
search ask-notify
wait_for 60 find_question || fail "no question after the new start"
answer alt+y || fail "Alt+Y did not close the question"
wait_for 20 granted_times 1 || fail "after Yes the page was not granted"
echo "PASS"
