#!/usr/bin/env bash
# The built program in a real X session, with engines that take POST: a search
# with a tab that has a body arrives on 127.0.0.1 as a POST carrying that body,
# and the page it answers shows; Refresh asks the engine again; an OpenSearch
# description of a POST engine, imported through Import Tabs, searches the same way.
#
# usage: post-engines-in-real-window.sh <built Tamrin> <request recorder>
set -euo pipefail

program=$1
recorder=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
failure_logs=("program output=$work/program.log" "requests=$work/requests.log" "settings=$work/app/Tamrin.ini")
finish() { desktop_test_finish $? "$work" "$program_pid" "$recorder_pid"; }
trap finish EXIT

mkdir -p "$work/app" "$work/site"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"

# Each answer loads a picture of its own, so its request tells that the page was shown.
for page in find opac; do
    printf '<html><head><title>%s</title></head><body><h1>Results</h1><img src="/%s-shown.png"></body></html>\n' \
        "$page" "$page" > "$work/site/$page"
done

"$recorder" "$work/requests.log" "$work/site" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

cat > "$work/library.xml" <<DESCRIPTION
<?xml version="1.0" encoding="UTF-8"?>
<OpenSearchDescription>
  <ShortName>Catalogue</ShortName>
  <Url type="text/html" method="post" template="http://127.0.0.1:$port/opac">
    <Param name="term" value="{searchTerms}"/>
    <Param name="db" value="all"/>
    <Param name="page" value="{startPage?}"/>
  </Url>
</OpenSearchDescription>
DESCRIPTION

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Library' \
    "tab_address_1=http://127.0.0.1:$port/find" 'tab_post_1=q=TEST&lang=en' > "$work/app/Tamrin.ini"

desktop_session_start "$work"
(run_in_private_home "$work" "$work/app/Tamrin") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"

# The request logged just before the body line that matches.
request_before_body() { grep -B1 -xF "body: $1" "$work/requests.log" | head -n 1; }
times_requested() { grep -cxF "$1" "$work/requests.log" 2>/dev/null || true; }

step "a search with the POST engine"
keywords='red apple & pie'
search_until 250 47 "$keywords" grep -qxF "body: q=red+apple+%26+pie&lang=en" "$work/requests.log" \
    || fail "no POST body with the keywords arrived"
[[ "$(request_before_body 'q=red+apple+%26+pie&lang=en')" == "POST /find HTTP/1.1" ]] \
    || fail "the body did not come with a POST to /find"
wait_for 20 grep -q "^GET /find-shown.png " "$work/requests.log" || fail "the page the engine answered did not show"

step "Refresh asks the engine again"
posted_again() { test "$(times_requested 'POST /find HTTP/1.1')" -ge 2; }
# Again until it posts: the first key may come before the window has the focus.
for attempt in 1 2 3; do
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers F5
    wait_for 10 posted_again && break
done
posted_again || fail "Refresh did not post the search again"

step "an imported POST description searches"
dialog=
find_window() { dialog=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1); [[ -n "$dialog" ]]; }
for attempt in 1 2 3 4 5; do
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" 40 78 click 3
    sleep 0.3
    xdotool key Up Up Return   # Import Tabs…, just above Compare…
    wait_for 3 find_window '^Import Tabs$' && break
done
[[ -n "$dialog" ]] || fail "Import Tabs did not open its file dialog"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool type --delay 20 "$work/library.xml"
xdotool key Return
wait_for 10 find_window '^Information$' || fail "the import said nothing"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key Return
wait_for 10 bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the import's message did not close"

xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+2   # searches the keywords with the second tab
wait_for 20 grep -qxF "body: term=red+apple+%26+pie&db=all" "$work/requests.log" \
    || fail "the imported engine did not post the keywords"
[[ "$(request_before_body 'term=red+apple+%26+pie&db=all')" == "POST /opac HTTP/1.1" ]] \
    || fail "the imported engine's body did not come with a POST to /opac"
wait_for 20 grep -q "^GET /opac-shown.png " "$work/requests.log" || fail "the imported engine's page did not show"

step "the settings keep the imported engine's body"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
wait_for 30 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the window did not close"
wait "$program_pid" 2>/dev/null || true
program_pid=
settings=$(tr -d '\r' < "$work/app/Tamrin.ini")
for line in '#_tabs=2' 'tab_name_2=Catalogue' "tab_address_2=http://127.0.0.1:$port/opac" \
    'tab_post_2=term=TEST&db=all' 'tab_post_1=q=TEST&lang=en'; do
    grep -qxF "$line" <<< "$settings" || fail "the settings file lacks '$line'"
done
echo "PASS"
