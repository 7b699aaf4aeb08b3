#!/usr/bin/env bash
# The built program's browser in a real X session, against pages served on
# 127.0.0.1: a target="_blank" link and a script's window.open load in the
# view; a popup with a size of its own opens in a window, talks to its opener
# and closes itself; a download lands in a private download folder with its
# bytes, beside a file of the same name that it leaves alone, and one that
# breaks off or is cancelled leaves nothing; a page's full-screen request
# covers the screen and Esc brings the window back as it was; Ctrl+F shows the
# find field; a self-signed HTTPS page asks before it shows; a download folder
# that cannot be made gives an error.
#
# usage: browser-in-real-window.sh <built Tamrin> <browser pages server>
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

mkdir -p "$work/app" "$work/home/config" "$work/home/Incoming"
chmod 700 "$work/home"
copy_program "$program" "$work/app"
# The desktop's download folder, as the user's own settings name it.
echo 'XDG_DOWNLOAD_DIR="$HOME/Incoming"' > "$work/home/config/user-dirs.dirs"
echo "kept as it was" > "$work/home/Incoming/report.bin"
start_pages_server "$server" 300000

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=2' 'tabs_bottom=0' \
    'tab_name_1=Local' "tab_address_1=http://127.0.0.1:$port/TEST" \
    'tab_name_2=Secure' "tab_address_2=https://127.0.0.1:$secure_port/TEST" > "$work/app/Tamrin.ini"

desktop_session_start "$work"
start_program() {
    (run_in_private_home "$work" "$work/app/Tamrin") >> "$work/program.log" 2>&1 &
    program_pid=$!
}
start_program

wait_for_main_window "$program_pid" || fail "the main window did not appear"
xdotool windowactivate --sync "$window" 2>/dev/null || true

requested() { grep -qxF "$1" "$work/requests.log" 2>/dev/null; }
# Shown windows taller than a tip or a bubble, which come and go with the pointer.
visible_windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort); do
        (( $(xwininfo -id "$w" 2>/dev/null | sed -n 's/^ *Height: //p') + 0 > 40 )) && echo "$w"
    done
    return 0
}
geometry() { xwininfo -id "$window" | grep -E '^ *(Absolute|Width|Height)'; }

# Ctrl+L picks the keyword field; the keys after it type the keywords and search.
search() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key ctrl+l
    sleep 0.3
    xdotool type --delay 20 "$1"
    xdotool key "${2:-Return}"
}
# A point in the page, right of the statistics panel and under the tab bar.
click_page() { xdotool mousemove --window "$window" 500 260 click 1; }

step "a target=_blank link loads in the view"
search links
wait_for 60 requested "GET /links HTTP/1.1" || fail "the links page was not requested"
before=$(visible_windows)
# A click may come before the page takes clicks; it is tried again until it lands.
click_until() { local i; for ((i = 0; i < 10; i++)); do click_page; wait_for 2 "$@" && return 0; done; return 1; }
click_until requested "GET /blank-target HTTP/1.1" || fail "the target=_blank link did not load"
# Once the opened page has loaded, a window of its own would be up.
wait_for 20 requested "GET /blank-target-loaded HTTP/1.1" || fail "the page the link opened did not load"
[[ "$(visible_windows)" == "$before" ]] || fail "the link opened a window of its own"
title=$(xdotool getwindowname "$window")
[[ "$title" == "Sorvanta v.3 - links" ]] || fail "following a link changed the caption to '$title'"

step "a script's window.open loads in the view"
search script-open
wait_for 20 requested "GET /script-open HTTP/1.1" || fail "the script page was not requested"
click_until requested "GET /opened-by-script HTTP/1.1" || fail "window.open on a click did not load"
wait_for 20 requested "GET /opened-by-script-loaded HTTP/1.1" || fail "the page window.open opened did not load"
[[ "$(visible_windows)" == "$before" ]] || fail "window.open opened a window of its own"

step "a sized popup opens in a window of its own, talks to its opener and closes itself"
search popup
wait_for 20 requested "GET /popup HTTP/1.1" || fail "the popup page was not requested"
popup=
find_popup() { popup=$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Sign in$' 2>/dev/null | head -n 1); [[ -n "$popup" ]]; }
click_until find_popup || fail "window.open with a size showed no window"
popup_gone() { ! xwininfo -id "$popup" 2>/dev/null | grep -q IsViewable; }
for ((i = 0; i < 10; i++)); do
    xdotool mousemove --window "$popup" 150 100 click 1
    wait_for 2 requested "GET /opener-heard-signed-in HTTP/1.1" && break
done
requested "GET /opener-heard-signed-in HTTP/1.1" || fail "the opener did not hear from its popup"
wait_for 10 popup_gone || fail "window.close() left the popup open"

step "a download lands in the download folder under a free name"
search report.bin
saved="$work/home/Incoming/report (1).bin"
wait_for 30 test -f "$saved" || fail "no '$saved'"
wait_for 10 cmp -s "$saved" "$work/served.bin" || fail "the saved file does not hold the served bytes"
[[ "$(cat "$work/home/Incoming/report.bin")" == "kept as it was" ]] || fail "the download replaced a file"
! ls "$work/home/Incoming" | grep -q '\.part$' || fail "a partial file was left behind"

step "a download that breaks off leaves no file"
search broken.bin
wait_for 20 requested "GET /broken.bin HTTP/1.1" || fail "the broken download was not requested"
# A whole download after it: once that is saved, the broken one has had its time.
search report.bin
wait_for 30 cmp -s "$work/home/Incoming/report (2).bin" "$work/served.bin" || fail "the download after the broken one was not saved"
wait_for 20 bash -c "! ls '$work/home/Incoming' | grep -q '\.part\$'" || fail "the broken download left its partial file"
[[ ! -e "$work/home/Incoming/broken.bin" ]] || fail "the broken download left a file under its name"

step "Cancel stops a download and leaves no file"
search stalled.bin
stalled_files() { ls "$work/home/Incoming" | grep -q '^stalled'; }
wait_for 20 stalled_files || fail "the stalled download did not start"
no_stalled_files() { ! stalled_files; }
# The notice's Cancel sits left of its close box, along the window's bottom edge.
width=$(xwininfo -id "$window" | sed -n 's/^ *Width: //p')
height=$(xwininfo -id "$window" | sed -n 's/^ *Height: //p')
xdotool mousemove --window "$window" $((width - 74)) $((height - 13)) click 1
wait_for 20 no_stalled_files || fail "Cancel left $(ls "$work/home/Incoming")"

step "full screen and Esc"
search fullscreen
wait_for 20 requested "GET /fullscreen HTTP/1.1" || fail "the full-screen page was not requested"
sleep 1.5
was=$(geometry)
full=
find_full() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
        xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN && { full=$w; return 0; }
    done
    return 1
}
click_until find_full || fail "the page's full-screen request showed no full-screen window"
size=$(xwininfo -id "$full" | sed -n 's/^ *\(Width\|Height\): //p' | tr '\n' x)
[[ "$size" == "1280x900x" ]] || fail "the full-screen window is ${size%x}, not the screen"
sleep 0.5
xdotool key Escape
no_full() { ! find_full; }
wait_for 20 no_full || fail "Esc did not leave full screen"
as_it_was() { [[ "$(geometry)" == "$was" ]]; }
wait_for 10 as_it_was || fail "the window came back as $(geometry), not as $was"

step "Ctrl+F shows the find field"
search find
wait_for 20 requested "GET /find HTTP/1.1" || fail "the find page was not requested"
# A text the page lacks tints the field: the field is there and searching.
tinted_pixels() { import -window "$window" -depth 8 txt:- 2>/dev/null | grep -ci '#FFD6D6' || true; }
tinted() { (( $(tinted_pixels) > 100 )); }
xdotool key ctrl+f
sleep 0.3
xdotool type --delay 20 "zzqqxx"
wait_for 10 tinted || fail "no tinted find field after Ctrl+F and a missing word"
xdotool key Escape
untinted() { (( $(tinted_pixels) < 100 )); }
wait_for 10 untinted || fail "Esc did not close the find bar"

step "a self-signed HTTPS page asks first"
search secure ctrl+2
box=
# The question box, not the tray icon that bears the same name.
find_box() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Sorvanta$' 2>/dev/null); do
        (( $(xwininfo -id "$w" 2>/dev/null | sed -n 's/^ *Width: //p') + 0 > 100 )) && { box=$w; return 0; }
    done
    return 1
}
wait_for 30 find_box || fail "no question about the certificate"
xdotool windowactivate --sync "$box" 2>/dev/null || true
# A mark in the request log at the answer: the page must be requested only after it.
echo "-- Yes pressed" >> "$work/requests.log"
xdotool key alt+y
wait_for 30 requested "https GET /secure HTTP/1.1" || fail "the page did not load after Yes"
first_secure=$(grep -nxF "https GET /secure HTTP/1.1" "$work/requests.log" | head -n 1 | cut -d: -f1)
answered=$(grep -nxF -- "-- Yes pressed" "$work/requests.log" | cut -d: -f1)
(( first_secure > answered )) || fail "the page was fetched before the user agreed"

step "a download folder that cannot be made says so and saves nothing"
desktop_end_process "$program_pid"
echo "a file where the folder should be" > "$work/home/blocked"
echo 'XDG_DOWNLOAD_DIR="$HOME/blocked/Incoming"' > "$work/home/config/user-dirs.dirs"
start_program
wait_for_main_window "$program_pid" || fail "the main window did not appear again"
search report.bin
wait_for 30 find_box || fail "no error about the download folder"
# The box's words also go to the program's output, where they can be read.
wait_for 10 grep -qF "Cannot save downloads in the folder $work/home/blocked/Incoming" "$work/program.log" \
    || fail "the error does not name the folder: $(grep -F Cannot "$work/program.log")"
[[ "$(cat "$work/home/blocked")" == "a file where the folder should be" ]] || fail "the download touched the file"
echo "PASS"
