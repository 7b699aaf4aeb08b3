#!/usr/bin/env bash
# The built program in a real X session that a real session manager (xsm)
# runs: when the session ends, the program saves its settings, so a tab added
# since start-up is in the settings file after.
#
# usage: session-end-in-real-window.sh <built Tamrin>
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
program_pid=
xsm_pid=
failure_logs=("session output=$work/session.log" "settings=$work/app/Tamrin.ini")
finish() { desktop_test_finish $? "$work" "$program_pid" "$xsm_pid"; }
trap finish EXIT

mkdir -p "$work/app"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"
printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    'tab_address_1=http://127.0.0.1:9/s?q=TEST' > "$work/app/Tamrin.ini"
# The session manager starts the program as a client of its own.
echo "$work/app/Tamrin" > "$work/home/.xsmstartup"

desktop_session_start "$work"
(cd "$work" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" \
    XDG_RUNTIME_DIR="$work/home" exec xsm) > "$work/session.log" 2>&1 &
xsm_pid=$!
find_program() { program_pid=$(pgrep -f -x "$work/app/Tamrin" | head -n 1); [[ -n "$program_pid" ]]; }
wait_for 30 find_program || fail "the session manager did not start the program"
wait_for_main_window "$program_pid" || fail "the main window did not appear"
grep -q "Session management error" "$work/session.log" && fail "the program is not the session manager's client"

step "a tab added with the Add Tab dialog"
add_tab_with_dialog "Session" "http://127.0.0.1:9/session?q=TEST"
grep -q '^#_tabs=1' "$work/app/Tamrin.ini" || fail "the settings were written before the session ended"

step "the session ends: Shutdown, With Checkpoint, then Shutdown in its dialog"
shutdown_dialog=
find_shutdown_dialog() {
    shutdown_dialog=$(xdotool search --onlyvisible --name '^Shutdown$' 2>/dev/null | head -n 1)
    [[ -n "$shutdown_dialog" ]]
}
# The session manager's Shutdown button, at the top left of the screen, is a menu
# while the button is held; its first item ends the session with a checkpoint.
for attempt in 1 2 3 4 5; do
    xdotool mousemove 148 72 mousedown 1
    sleep 0.3
    xdotool mousemove 170 101 mouseup 1
    wait_for 3 find_shutdown_dialog && break
done
[[ -n "$shutdown_dialog" ]] || fail "the session manager's Shutdown dialog did not open"
# The session name field has the keyboard; the dialog's own Shutdown button is at its bottom left.
xdotool windowactivate --sync "$shutdown_dialog" 2>/dev/null || true
xdotool type --delay 20 "test"
eval "$(xdotool getwindowgeometry --shell "$shutdown_dialog")"
xdotool mousemove --window "$shutdown_dialog" 49 $((HEIGHT - 20)) click 1
# Gone, or a zombie: the session manager that started it ends too, and nobody may reap it.
ended() { local state; state=$(ps -o stat= -p "$program_pid" 2>/dev/null) || return 0; [[ "$state" == Z* ]]; }
wait_for 60 ended || fail "the program did not end with the session"
program_pid=
settings=$(tr -d '\r' < "$work/app/Tamrin.ini")
for line in '#_tabs=2' 'tab_name_2=Session' 'tab_address_2=http://127.0.0.1:9/session?q=TEST'; do
    grep -qxF "$line" <<< "$settings" || fail "the settings file lacks '$line'"
done
echo "PASS"
