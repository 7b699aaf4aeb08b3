#!/usr/bin/env bash
# The built program in a real X session: after a search shows a page on
# 127.0.0.1 that declares an OpenSearch description, the tab bar's menu offers
# to add that engine, the browser fetches the description, and the Add Tab
# dialog opens filled in; its Ok adds the engine, which the settings keep.
#
# usage: engine-from-page.sh <built Tamrin> <request recorder>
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

cat > "$work/site/results.html" <<'PAGE'
<html><head><title>Local results</title>
<link rel="search" type="application/opensearchdescription+xml" title="Local Books" href="/osd.xml">
</head><body><h1>Results</h1></body></html>
PAGE
cat > "$work/site/osd.xml" <<'DESCRIPTION'
<?xml version="1.0" encoding="UTF-8"?>
<OpenSearchDescription>
  <ShortName>Books</ShortName>
  <Url type="text/html" method="get" template="/find?q={searchTerms}&amp;page={startPage?}"/>
</OpenSearchDescription>
DESCRIPTION

"$recorder" "$work/requests.log" "$work/site" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    "tab_address_1=http://127.0.0.1:$port/results.html?q=TEST" > "$work/app/Tamrin.ini"

desktop_session_start "$work"
(run_in_private_home "$work" "$work/app/Tamrin") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"

# The tab menu: the tallest window of the program's that was not there before it opened (a tip is short).
menu=
program_windows() { xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null | sort; }
menu_up() {
    local w h tallest=40
    menu=
    for w in $(comm -13 <(echo "$windows_before") <(program_windows)); do
        [[ "$w" == "$window" ]] && continue
        h=$(xwininfo -id "$w" 2>/dev/null | sed -n 's/^ *Height: //p')
        (( ${h:-0} > tallest )) && { tallest=$h; menu=$w; }
    done
    [[ -n "$menu" ]]
}
menu_down() { ! xwininfo -id "$menu" 2>/dev/null | grep -q IsViewable; }
open_tab_menu() {
    windows_before=$(program_windows)
    xdotool mousemove --window "$window" 40 78 click 3
    wait_for 10 menu_up
}
menu_height() { xwininfo -id "$menu" | sed -n 's/^ *Height: //p'; }
# Its height before any page: a page's engine makes it taller.
xdotool windowactivate --sync "$window" 2>/dev/null || true
open_tab_menu || fail "the tab menu did not open"
plain_height=$(menu_height)
xdotool key Escape
wait_for 10 menu_down || fail "Esc did not close the tab menu"

search_until 250 47 books grep -q "^GET /results.html?q=books " "$work/requests.log" \
    || fail "the search did not load the page"
# The page's declarations are read once it has loaded: the menu is opened again until it offers more.
offers_engine() {
    open_tab_menu || return 1
    (( $(menu_height) > plain_height )) && return 0
    xdotool key Escape
    wait_for 10 menu_down
    return 1
}
for ((i = 0; i < 20; i++)); do offers_engine && break; done
(( $(menu_height) > plain_height )) || fail "the tab menu did not grow with the page's engine"
# The menu: Add Tab, Edit Tab…, then the page's engine.
xdotool key Down Down Down Return

dialog=
find_dialog() {
    dialog=$(xdotool search --onlyvisible --name '^Add Tab \[max = 30\]$' 2>/dev/null | head -n 1)
    [[ -n "$dialog" ]]
}
wait_for 20 find_dialog || fail "the menu did not offer the page's engine, or the dialog did not open"
grep -q "^GET /osd.xml " "$work/requests.log" || fail "the description was not fetched by the browser"
sleep 0.5
xdotool mousemove --window "$dialog" 373 188 click 1   # Ok
sleep 0.5
xdotool mousemove --window "$dialog" 461 188 click 1   # Cancel
wait_for 10 bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the Add Tab dialog did not close"

# Closing the window saves the tabs, the new one with the address the dialog was filled with.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
wait_for 30 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the window did not close"
wait "$program_pid" 2>/dev/null || true
program_pid=
settings=$(tr -d '\r' < "$work/app/Tamrin.ini")
for line in '#_tabs=2' 'tab_name_2=Books' "tab_address_2=http://127.0.0.1:$port/find?q=TEST"; do
    grep -qxF "$line" <<< "$settings" || fail "the settings file lacks '$line'"
done
echo "PASS"
