#!/usr/bin/env bash
# On X11 without a shortcuts portal, the program grabs Ctrl+Alt+Space on the
# root window: pressed while the window is hidden in the tray, it brings the
# window up, active, with the keyword field focused, so typed keywords and
# Return search the page served on 127.0.0.1.
#
# usage: global-shortcut-in-real-window.sh <built Tamrin> <request recorder>
set -euo pipefail

program=$1
recorder=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
failure_logs=("program output=$work/program.log" "requests=$work/requests.log" "icewm=$work/icewm.log")
finish() { desktop_test_finish $? "$work" "$program_pid" "$recorder_pid"; }
trap finish EXIT

mkdir -p "$work/app"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"

"$recorder" "$work/requests.log" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    "tab_address_1=http://127.0.0.1:$port/find?q=TEST" > "$work/app/Tamrin.ini"

desktop_session_start "$work"

# A private session bus without a portal, so the program takes the X11 way.
(run_in_private_home "$work" dbus-run-session -- "$work/app/Tamrin") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for 60 xdotool search --all --onlyvisible --name '^Sorvanta v' >/dev/null 2>&1 \
    || fail "the main window did not appear"
window=$(xdotool search --all --onlyvisible --name '^Sorvanta v' | head -n 1)

hex() { printf '0x%x' "$1"; }
active() { xprop -root _NET_ACTIVE_WINDOW | grep -qw "$(hex "$window")"; }
hidden() { xwininfo -id "$window" | grep -q 'Map State: IsUnMapped'; }
shown() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
tray_icon_up() { xdotool search --all --classname 'Tamrin' 2>/dev/null | grep -qvx "$window"; }

# Minimising hides to the tray once the tray icon is there.
wait_for 30 tray_icon_up || fail "no tray icon appeared"
wait_for 10 active || fail "the window did not become active at start"
sleep 1.5
xdotool windowminimize "$window"
wait_for 10 hidden || fail "minimising did not hide the window to the tray"

xdotool key ctrl+alt+space
wait_for 10 shown || fail "Ctrl+Alt+Space did not show the window"
wait_for 10 active || fail "the window came up but is not the active window"

keywords='shortcut probe'
xdotool type --delay 30 "$keywords"
xdotool key Return
expected="GET /find?q=shortcut+probe HTTP/1.1"
wait_for 60 grep -qxF "$expected" "$work/requests.log" 2>/dev/null \
    || fail "typing after the shortcut did not search ($expected)"
echo "PASS"
