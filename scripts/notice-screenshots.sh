#!/usr/bin/env bash
# Takes the README's pictures of the browser's notices: the blocked-popup strip,
# the question before a page's own download, the notice of a page whose
# process died and a site's permission question, each cropped to the main
# window, against pages on 127.0.0.1.
#
# usage: scripts/notice-screenshots.sh [build dir]   (writes docs/*.png)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/Tamrin
server=$build/tests/e2e/e2e_browser_pages_server
# shellcheck source=../tests/e2e/desktop-session.sh
source "$root/tests/e2e/desktop-session.sh"

work=$(mktemp -d)
server_pid=
program_pid=
failure_logs=("program output=$work/program.log")
trap 'desktop_test_finish $? "$work" "$program_pid" "$server_pid"' EXIT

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

requested() { grep -qxF "$1" "$work/requests.log" 2>/dev/null; }
search() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key ctrl+l
    sleep 0.3
    xdotool type --delay 20 "$1"
    xdotool key Return
}
# The screen's pixels where the main window is, into docs/<name>.png.
shoot() {
    local x y w h
    x=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
    h=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${w}x${h}+${x}+${y}" +repage "$root/docs/$1.png"
    echo "docs/$1.png"
}
question_up() { xdotool search --all --onlyvisible --pid "$program_pid" --name '^Sorvanta$' >/dev/null 2>&1; }
pixels_of() { import -window "$window" -depth 8 txt:- 2>/dev/null | grep -ci "$1" || true; }

search popup-storm
wait_for 30 requested "GET /popup-storm-done HTTP/1.1" || fail "the popup storm did not run"
sleep 2
shoot popup-blocked
# The strip's close button, at the window's bottom-right corner, so later pictures show only their own notice.
xdotool mousemove --window "$window" $(( $(xwininfo -id "$window" | sed -n 's/^ *Width: *//p') - 16 )) \
    $(( $(xwininfo -id "$window" | sed -n 's/^ *Height: *//p') - 14 )) click 1

search download-storm
wait_for 30 question_up || fail "no download question"
sleep 1
shoot download-question
# Every box the storm raises is answered No.
no_more() { question_up && xdotool key alt+n; requested "GET /download-storm-done HTTP/1.1" && ! question_up; }
wait_for 60 no_more || fail "the download questions did not end"

search steady
wait_for 30 requested "GET /steady HTTP/1.1" || fail "the steady page was not requested"
sleep 2
is_zygote() { grep -qa -- '--type=zygote' "/proc/$1/cmdline" 2>/dev/null; }
renderers() {
    local pid up
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        if ! grep -qa -- '--type=renderer' "/proc/$pid/cmdline" 2>/dev/null; then
            is_zygote "$pid" && is_zygote "$(awk '{print $4}' "/proc/$pid/stat" 2>/dev/null)" || continue
        fi
        up=$pid
        while [[ -n "$up" && "$up" != 1 && "$up" != 0 ]]; do
            [[ "$up" == "$program_pid" ]] && { echo "$pid"; break; }
            up=$(awk '{print $4}' "/proc/$up/stat" 2>/dev/null)
        done
    done
}
killed=$(renderers)
[[ -n "$killed" ]] || fail "no page process under the program"
kill -9 $killed
notice() { (( $(pixels_of '#FFF4D6') > 1000 )); }
wait_for 30 notice || fail "no notice after the page process was killed"
sleep 1
shoot page-stopped

search ask-notify
wait_for 30 question_up || fail "no question about the page's notifications"
sleep 1
shoot permission-question
