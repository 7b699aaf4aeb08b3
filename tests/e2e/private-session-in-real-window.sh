#!/usr/bin/env bash
# The built program in a real X session against a page on 127.0.0.1 that sets
# a cookie kept for a day. A normal run stores its cookie in the browser's
# profile on disk; a run started with --private searches a page that sets
# another, and afterwards nothing of that search is on disk: no cookie, no
# keyword log line. The next normal run still has the first cookie and sends it.
#
# usage: private-session-in-real-window.sh <built Tamrin> <request recorder>
set -euo pipefail

program=$1
recorder=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
failure_logs=("program output=$work/program.log" "requests=$work/requests.log")
finish() { desktop_test_finish $? "$work" "$program_pid" "$recorder_pid"; }
trap finish EXIT

mkdir -p "$work/app"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"

"$recorder" "$work/requests.log" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

# The engine's page sets a cookie named by the keywords.
printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    "tab_address_1=http://127.0.0.1:$port/cookie?q=TEST" > "$work/app/Tamrin.ini"
month=$(LC_ALL=C date +%B_%Y)
log="$work/app/keywords_$month.txt"

desktop_session_start "$work"

# Starts the program with the given arguments and waits for its window.
start_program() {
    (run_in_private_home "$work" "$work/app/Tamrin" "$@") >> "$work/program.log" 2>&1 &
    program_pid=$!
    wait_for_main_window "$program_pid" || fail "the main window did not appear"
}

# Ends the program as Exit does, its profile freed on the way out.
end_program() {
    kill -TERM "$program_pid"
    _program_ended() { ! kill -0 "$program_pid" 2>/dev/null || [[ $(ps -o stat= -p "$program_pid") == Z* ]]; }
    wait_for 30 _program_ended || fail "the program did not end"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

step "a normal run stores cookie normalcookieA"
start_program
search_until 250 47 normalcookieA grep -qxF "GET /cookie?q=normalcookieA HTTP/1.1" "$work/requests.log" \
    || fail "no request for the normal search"
wait_for 10 grep -qF normalcookieA "$log" || fail "the normal search was not logged"
end_program
cookies=$(find "$work/home" -name Cookies -type f | head -n 1)
[[ -n "$cookies" ]] || fail "the normal profile keeps no Cookies file under the program's home"
grep -qa normalcookieA "$cookies" || fail "cookie normalcookieA is not in $cookies"
log_before=$(sha256sum < "$log")

step "a private run leaves nothing of its search on disk"
start_program --private
title=$(xdotool getwindowname "$window")
[[ "$title" == "Sorvanta v.3 (Private)" ]] || fail "the private window's title is '$title'"
search_until 250 47 privatecookieB grep -qxF "GET /cookie?q=privatecookieB HTTP/1.1" "$work/requests.log" \
    || fail "no request for the private search"
wait_for 10 eval '[[ $(xdotool getwindowname "$window") == "Sorvanta v.3 - privatecookieB (Private)" ]]' \
    || fail "the title is '$(xdotool getwindowname "$window")'"
# The private profile starts empty: the normal cookie is not sent.
! grep -A1 -xF "GET /cookie?q=privatecookieB HTTP/1.1" "$work/requests.log" | grep -q normalcookieA \
    || fail "the private search sent the normal profile's cookie"
# A second search in the same private session sends the private cookie back: the cookie was taken, in memory.
search_until 250 47 privatecookieC grep -qxF "cookie: privatecookieB=kept" "$work/requests.log" \
    || fail "the private session did not keep its cookie while it ran"

step "leaving through the list's menu returns to the normal profile at once"
_normal_title() { [[ $(xdotool getwindowname "$window") == "Sorvanta v.3 - privatecookieC" ]]; }
for attempt in 1 2 3 4 5; do
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    # The statistics list's empty part; its menu opens on the pause, then Private Session.
    xdotool mousemove --window "$window" 80 450 click 3
    sleep 0.3
    xdotool key Down Down Return
    wait_for 3 _normal_title && break
done
_normal_title || fail "leaving the private session left the title '$(xdotool getwindowname "$window")'"
search_until 250 47 leftprivate grep -qxF "GET /cookie?q=leftprivate HTTP/1.1" "$work/requests.log" \
    || fail "no request for the search after leaving"
grep -A1 -xF "GET /cookie?q=leftprivate HTTP/1.1" "$work/requests.log" | grep -q '^cookie: .*normalcookieA=kept' \
    || fail "the normal profile's cookie was not sent after leaving the private session"
wait_for 10 grep -qF leftprivate "$log" || fail "the search after leaving was not logged"
end_program
found=$(grep -rlaE 'privatecookie[BC]' "$work/home" "$work/app" || true)
[[ -z "$found" ]] || fail "the private search left traces in: $found"
[[ $(grep -vF leftprivate "$log" | sha256sum) == "$log_before" ]] || fail "the private search changed the keyword log"

step "the next normal run still sends cookie normalcookieA"
start_program
search_until 250 47 normalagain grep -qxF "GET /cookie?q=normalagain HTTP/1.1" "$work/requests.log" \
    || fail "no request for the search after the private run"
grep -A1 -xF "GET /cookie?q=normalagain HTTP/1.1" "$work/requests.log" | grep -q '^cookie: .*normalcookieA=kept' \
    || fail "the normal profile's cookie was not sent after the private run"
echo "PASS"
