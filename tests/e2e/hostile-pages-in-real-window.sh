#!/usr/bin/env bash
# The built program's browser in a real X session against pages on 127.0.0.1
# that try things by themselves: thirty popups on load open no window and show
# the blocked-popup notice, while a click still opens its popup; twenty
# downloads on load save nothing before the question, and No saves nothing; a
# killed page process shows the notice, and its Reload button asks for the
# page again.
#
# usage: hostile-pages-in-real-window.sh <built Tamrin> <browser pages server>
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
echo 'XDG_DOWNLOAD_DIR="$HOME/Incoming"' > "$work/home/config/user-dirs.dirs"
start_pages_server "$server" 1000

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' \
    'tab_name_1=Local' "tab_address_1=http://127.0.0.1:$port/TEST" > "$work/app/Tamrin.ini"

desktop_session_start "$work"
(run_in_private_home "$work" "$work/app/Tamrin") >> "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"
xdotool windowactivate --sync "$window" 2>/dev/null || true

requested() { grep -qxF "$1" "$work/requests.log" 2>/dev/null; }
times_requested() { grep -cxF "$1" "$work/requests.log" 2>/dev/null || true; }
# Visible windows of the program other than its own, which bear its name (the tray icon too).
other_windows() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == Sorvanta* ]] || echo "$w"
    done
}
search() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key ctrl+l
    sleep 0.3
    xdotool type --delay 20 "$1"
    xdotool key Return
}
click_page() { xdotool mousemove --window "$window" 500 260 click 1; }
click_until() { local i; for ((i = 0; i < 10; i++)); do click_page; wait_for 2 "$@" && return 0; done; return 1; }
# The main window's pixels in one colour, as "#RRGGBB".
pixels_of() { import -window "$window" -depth 8 txt:- 2>/dev/null | grep -ci "$1" || true; }
question=
# A question box of the program: a window named as the program, wider than the tray icon.
find_question() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Sorvanta$' 2>/dev/null); do
        (( $(xwininfo -id "$w" 2>/dev/null | sed -n 's/^ *Width: //p') + 0 > 100 )) && { question=$w; return 0; }
    done
    return 1
}
storm_files() { ls -A "$work/home/Incoming"; }

step "thirty popups on load open no window and the notice says so"
search popup-storm
wait_for 30 requested "GET /popup-storm-done HTTP/1.1" || fail "the popup storm did not run its script"
sleep 1
[[ -z "$(other_windows)" ]] || fail "the popup storm opened a window"
! grep -q "GET /storm-popup-" "$work/requests.log" || fail "a storm popup was requested"
# The notice takes the window's bottom rows from the page, whose colour fills the rest.
bottom_rows() {
    local height
    height=$(xwininfo -id "$window" | sed -n 's/^ *Height: //p')
    import -window "$window" -crop "0x20+0+$((height - 20))" -depth 8 txt:- 2>/dev/null | grep -ci '#3366CC' || true
}
storm_shows() { (( $(pixels_of '#3366CC') > 1000 )); }
wait_for 30 storm_shows || fail "the popup storm page did not show"
notice_shows() { (( $(bottom_rows) == 0 )); }
wait_for 10 notice_shows || fail "no notice under the page"

step "a click on the page's button still opens its popup"
popup=
find_popup() { popup=$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Clicked popup$' 2>/dev/null | head -n 1); [[ -n "$popup" ]]; }
for ((i = 0; i < 10; i++)); do click_page; wait_for 2 find_popup && break; done
find_popup || fail "a click on window.open showed no popup"
popup_gone() { ! xwininfo -id "$popup" 2>/dev/null | grep -q IsViewable; }
for ((i = 0; i < 10; i++)); do
    xdotool mousemove --window "$popup" 150 100 click 1
    wait_for 2 popup_gone && break
done
popup_gone || fail "the clicked popup did not close itself"

step "twenty downloads on load save nothing before the question, and No saves nothing"
search download-storm
wait_for 30 find_question || fail "no question about the storm's downloads"
[[ -z "$(storm_files)" ]] || fail "saved before the question: $(storm_files)"
# Every box the storm raises is answered No, until its script is through and no box is left.
answer_no() {
    if find_question; then
        xdotool windowactivate --sync "$question" 2>/dev/null || true
        xdotool key alt+n
    fi
    requested "GET /download-storm-done HTTP/1.1" && ! find_question
}
wait_for 60 answer_no || fail "the storm's questions did not end"
sleep 2
[[ -z "$(storm_files)" ]] || fail "No still saved: $(storm_files)"

step "a killed page process shows the notice, and Reload loads the page again"
search steady
wait_for 30 requested "GET /steady HTTP/1.1" || fail "the steady page was not requested"
page_colour() { (( $(pixels_of '#22AA66') > 1000 )); }
wait_for 30 page_colour || fail "the steady page did not show"
# The program's page processes: its descendants named as renderers, or forked
# from the engine's zygote, which keep the zygote's name until they rename themselves.
is_zygote() { grep -qa -- '--type=zygote' "/proc/$1/cmdline" 2>/dev/null; }
renderers() {
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        if ! grep -qa -- '--type=renderer' "/proc/$pid/cmdline" 2>/dev/null; then
            is_zygote "$pid" && is_zygote "$(awk '{print $4}' "/proc/$pid/stat" 2>/dev/null)" || continue
        fi
        local up=$pid
        while [[ -n "$up" && "$up" != 1 && "$up" != 0 ]]; do
            [[ "$up" == "$program_pid" ]] && { echo "$pid"; break; }
            up=$(awk '{print $4}' "/proc/$up/stat" 2>/dev/null)
        done
    done
}
killed=
found_renderers() { killed=$(renderers); [[ -n "$killed" ]]; }
wait_for 30 found_renderers || fail "no page process under the program"
kill -9 $killed
notice_colour() { (( $(pixels_of '#FFF4D6') > 1000 )); }
wait_for 30 notice_colour || fail "no notice after the page process was killed"
page_colour && fail "the dead page still shows"
loads=$(times_requested "GET /steady HTTP/1.1")
# The Reload button sits just under the middle of the notice.
reload_clicked() { (( $(times_requested "GET /steady HTTP/1.1") > loads )); }
box=$(import -window "$window" -depth 8 txt:- 2>/dev/null | grep -i '#FFF4D6' \
    | awk -F'[,:]' '{ if (!n++ || $1 < x0) x0 = $1; if ($1 > x1) x1 = $1; if (!m++ || $2 < y0) y0 = $2; if ($2 > y1) y1 = $2 }
                    END { print int((x0 + x1) / 2), int((y0 + y1) / 2) }')
read -r cx cy <<< "$box"
for dy in 10 16 4 22 28; do
    xdotool mousemove --window "$window" "$cx" $((cy + dy)) click 1
    wait_for 3 reload_clicked && break
done
reload_clicked || fail "Reload did not ask for the page again"
wait_for 30 page_colour || fail "the page did not come back after Reload"
echo "PASS"
