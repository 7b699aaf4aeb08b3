#!/usr/bin/env bash
# The command line in a real X session: a second launch with keywords hands
# them to the copy already running and exits, --selection searches the X
# selection, and an unknown engine is refused on standard error with status 2.
#
# usage: command-line-in-real-window.sh <built Tamrin> <request recorder>
set -euo pipefail

program=$1
recorder=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
xclip_pid=
failure_logs=("program output=$work/program.log" "second launch=$work/second.log" "requests=$work/requests.log")
finish() { desktop_test_finish $? "$work" "$xclip_pid" "$program_pid" "$recorder_pid"; }
trap finish EXIT

mkdir -p "$work/app"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"

"$recorder" "$work/requests.log" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=2' 'tabs_bottom=0' \
    'tab_name_1=Local' "tab_address_1=http://127.0.0.1:$port/first?q=TEST" 'tab_keyword_1=l' \
    'tab_name_2=Second' "tab_address_2=http://127.0.0.1:$port/second?q=TEST" 'tab_keyword_2=s' \
    > "$work/app/Tamrin.ini"

desktop_session_start "$work"

(run_in_private_home "$work" "$work/app/Tamrin") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"

# Runs a second launch, which must end within 10 s; sets status.
launch() {
    status=0
    (run_in_private_home "$work" timeout 10 "$work/app/Tamrin" "$@") > "$work/second.log" 2> "$work/second.err" || status=$?
}

copies() { pgrep -x -f "$work/app/Tamrin" | wc -l; }
title_is() { [[ "$(xdotool getwindowname "$window")" == "$1" ]]; }
selection_is() { [[ "$(xclip -o -selection primary 2>/dev/null)" == "$1" ]]; }

# The first copy waits in the tray, its window hidden: minimising hides it there once
# the tray icon is up. One minimise request at a time, so none arrives after the hand-off.
visible() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
hidden() { xwininfo -id "$window" | grep -q 'Map State: IsUnMapped'; }
tray_icon_up() { xdotool search --all --classname 'Tamrin' 2>/dev/null | grep -qvx "$window"; }
wait_for 30 tray_icon_up || fail "no tray icon appeared"
for attempt in 1 2 3; do
    xdotool windowminimize "$window"
    wait_for 5 hidden && break
done
hidden || fail "the window did not go to the tray"

launch --engine 2 lisbon
[[ $status -eq 0 ]] || fail "the hand-off launch exited with $status: $(cat "$work/second.err")"
wait_for 10 visible || fail "the running copy's window did not come back from the tray"
wait_for 60 grep -qxF "GET /second?q=lisbon HTTP/1.1" "$work/requests.log" \
    || fail "the running copy did not search lisbon with the second engine"
kill -0 "$program_pid" || fail "the first copy is gone"
[[ $(copies) -eq 1 ]] || fail "$(copies) copies run after the hand-off"
wait_for 10 title_is "Sorvanta v.3 - lisbon" \
    || fail "window title is '$(xdotool getwindowname "$window")'"

# The primary selection, as a selection of text in any program leaves it.
printf 'porto harbour' | xclip -quiet -selection primary -i > /dev/null 2>&1 &
xclip_pid=$!
wait_for 10 selection_is "porto harbour" \
    || fail "the X selection could not be set"
launch --selection --engine Local
[[ $status -eq 0 ]] || fail "the --selection launch exited with $status: $(cat "$work/second.err")"
wait_for 60 grep -qxF "GET /first?q=porto+harbour HTTP/1.1" "$work/requests.log" \
    || fail "the running copy did not search the selected text"

launch --engine nosuch lisbon
[[ $status -eq 2 ]] || fail "an unknown engine exited with $status"
[[ $(wc -l < "$work/second.err") -eq 1 ]] || fail "the refusal is not one line: $(cat "$work/second.err")"
grep -qF 'Unknown engine "nosuch"; the tabs are: 1 Local (l), 2 Second (s).' "$work/second.err" \
    || fail "the refusal says: $(cat "$work/second.err")"

launch --no-such-option
[[ $status -eq 2 ]] || fail "an unknown option exited with $status"
grep -qF "Unknown option 'no-such-option'" "$work/second.err" || fail "the refusal says: $(cat "$work/second.err")"

# Help and version answer in a terminal without a display.
for option in --help --version; do
    status=0
    (unset DISPLAY WAYLAND_DISPLAY; run_in_private_home "$work" timeout 10 "$work/app/Tamrin" "$option") \
        > "$work/second.log" 2> "$work/second.err" || status=$?
    [[ $status -eq 0 ]] || fail "$option without a display exited with $status: $(cat "$work/second.err")"
done
grep -q '^Sorvanta ' "$work/second.log" || fail "--version printed: $(cat "$work/second.log")"

[[ $(copies) -eq 1 ]] || fail "$(copies) copies run at the end"
[[ $(grep -c 'q=lisbon' "$work/requests.log") -eq 1 ]] || fail "lisbon was searched more than once"
echo "PASS"
