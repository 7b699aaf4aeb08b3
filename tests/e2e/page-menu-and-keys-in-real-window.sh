#!/usr/bin/env bash
# The built program's browser in a real X session, against pages served on
# 127.0.0.1: the page's own menu searches a double-clicked word with the
# current engine and hands a link to the desktop's opener; Ctrl+plus zooms the
# page, as a reload shows; F3 moves the find to the next match; a cookie a
# page set is sent again after the program ends and starts anew.
#
# usage: page-menu-and-keys-in-real-window.sh <built Tamrin> <browser pages server>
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

mkdir -p "$work/app" "$work/bin" "$work/home"
chmod 700 "$work/home"
copy_program "$program" "$work/app"
# The desktop's opener, first on the program's PATH, records what it was handed.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/opened.part" && mv "%s/opened.part" "%s/opened"\n' \
    "$work" "$work" "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
start_pages_server "$server" 1000

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' \
    'tab_name_1=Local' "tab_address_1=http://127.0.0.1:$port/TEST" > "$work/app/Tamrin.ini"

desktop_session_start "$work"
start_program() {
    (PATH="$work/bin:$PATH" && unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP \
        && run_in_private_home "$work" "$work/app/Tamrin") >> "$work/program.log" 2>&1 &
    program_pid=$!
    wait_for_main_window "$program_pid" || fail "the main window did not appear"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
}
start_program

requested() { grep -qxF "$1" "$work/requests.log" 2>/dev/null; }
# Ctrl+L picks the keyword field; the keys after it type the keywords and search.
search() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key ctrl+l
    sleep 0.3
    xdotool type --delay 20 "$1"
    xdotool key Return
}
# A point in the page, right of the statistics panel and under the tab bar.
page_x=500
page_y=260
menu=
# The page's menu: a window of the program's that was not there before.
menu_up() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null); do
        grep -qxF "$w" <<< "$windows_before" || { menu=$w; return 0; }
    done
    return 1
}
# Opens the page's menu where the pointer is and picks its last item.
pick_last_menu_item() {
    windows_before=$(xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null)
    xdotool mousemove --window "$window" "$page_x" "$page_y" click 3
    wait_for 10 menu_up || fail "the page's menu did not open"
    xdotool key Up Return
}

step "the page's menu searches a double-clicked word with the current engine"
month=$(LC_ALL=C date +%B_%Y)
search word
wait_for 60 requested "GET /word HTTP/1.1" || fail "the word page was not requested"
# A double-click may come before the page takes clicks; it is tried again until the page reports the selection.
for ((i = 0; i < 10; i++)); do
    xdotool mousemove --window "$window" "$page_x" "$page_y" click --repeat 2 --delay 80 1
    wait_for 2 requested "GET /selected-wombat HTTP/1.1" && break
done
requested "GET /selected-wombat HTTP/1.1" || fail "double-clicking did not select the word"
pick_last_menu_item
wait_for 20 requested "GET /wombat HTTP/1.1" || fail "the menu's Search item made no search for the word"
wait_for 10 grep -qw wombat "$work/app/keywords_$month.txt" 2>/dev/null \
    || fail "the keyword log lacks the word searched from the menu"

step "the page's menu hands a link to the desktop's opener"
search far-link
wait_for 20 requested "GET /far-link HTTP/1.1" || fail "the link page was not requested"
for ((i = 0; i < 10; i++)); do
    xdotool mousemove --window "$window" "$page_x" "$page_y" click 3
    wait_for 2 requested "GET /menu-on-link HTTP/1.1" && break
done
requested "GET /menu-on-link HTTP/1.1" || fail "the link did not take the right-click"
xdotool key Escape
pick_last_menu_item
wait_for 20 test -f "$work/opened" || fail "Open Link in Desktop Browser ran no desktop opener"
[[ "$(cat "$work/opened")" == "http://127.0.0.1:$port/elsewhere" ]] \
    || fail "the desktop opener was handed '$(cat "$work/opened")'"
! requested "GET /elsewhere HTTP/1.1" || fail "the link opened in the view too"

step "Ctrl+plus zooms the page, as a reload shows"
widths() { sed -n 's|^GET /zoom-width-\([0-9]*\) HTTP/1.1$|\1|p' "$work/requests.log" 2>/dev/null; }
search zoom
wait_for 20 requested "GET /zoom HTTP/1.1" || fail "the zoom page was not requested"
wait_for 20 bash -c "grep -q '^GET /zoom-width-' '$work/requests.log'" || fail "the zoom page did not report its width"
xdotool key ctrl+plus
xdotool key F5
two_widths() { (( $(widths | wc -l) >= 2 )); }
wait_for 20 two_widths || fail "the reloaded page did not report its width"
read -r -d '' plain zoomed < <(widths | head -n 2) || true
(( zoomed < plain )) || fail "after Ctrl+plus the page is $zoomed px wide, as before ($plain px)"

step "F3 moves the find to the next match"
search far-matches
wait_for 20 requested "GET /far-matches HTTP/1.1" || fail "the page with two matches was not requested"
xdotool key ctrl+f
sleep 0.3
xdotool type --delay 20 "quokka"
# A key may come before the find is through; it is pressed again until the second match shows.
for ((i = 0; i < 4; i++)); do
    xdotool key F3
    wait_for 3 requested "GET /second-match-shown HTTP/1.1" && break
done
requested "GET /second-match-shown HTTP/1.1" || fail "F3 did not move to the second match"
xdotool key Escape

step "a cookie a page set is sent again after the program starts anew"
search set-cookie
wait_for 20 requested "GET /set-cookie HTTP/1.1" || fail "the cookie page was not requested"
wait_for 20 requested "GET /set-cookie-loaded HTTP/1.1" || fail "the cookie page did not finish loading"
grep -A1 -xF "GET /set-cookie-loaded HTTP/1.1" "$work/requests.log" | grep -qxF "  Cookie: kept=yes" \
    || fail "the page's own request after the cookie carried none"
kill -TERM "$program_pid"
wait_for 30 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end"
wait "$program_pid" 2>/dev/null || true
program_pid=
start_program
search after-restart
wait_for 60 requested "GET /after-restart HTTP/1.1" || fail "no request after the new start"
grep -A1 -xF "GET /after-restart HTTP/1.1" "$work/requests.log" | grep -qxF "  Cookie: kept=yes" \
    || fail "the request after the new start carried no cookie"
echo "PASS"
