#!/usr/bin/env bash
# The built program in a real X session with its accessibility bridge on, on a
# private session bus with its own AT-SPI bus: what the browser draws over its
# page is there for a screen reader. Hovering a link of a page served on
# 127.0.0.1 shows the status bubble ("Status"); Ctrl+F shows the find field
# ("Find in page", a text); Esc hides it again.
#
# usage: overlays-on-atspi.sh <built Tamrin> <request recorder>
# Needs the Debian packages dbus-daemon, at-spi2-core and python3-pyatspi.
set -euo pipefail

# The whole test on a session bus of its own, which ends with it.
if [[ -z "${OVERLAYS_ON_PRIVATE_BUS:-}" ]]; then
    OVERLAYS_ON_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

program=$1
recorder=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
launcher_pid=
failure_logs=("program output=$work/program.log" "requests=$work/requests.log" "AT-SPI bus=$work/atspi.log"
              "accessibles=$work/accessibles.log")
finish() {
    local status=$? bus
    # The launcher's own bus goes with it, by its id.
    bus=$(pgrep -P "${launcher_pid:-0}" 2>/dev/null || true)
    desktop_test_finish "$status" "$work" "$program_pid" "$recorder_pid" "$launcher_pid" $bus
}
trap finish EXIT
mkdir -p "$work/app" "$work/site"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"

# A link as large as the page, so a pointer anywhere over it hovers it.
cat > "$work/site/results.html" <<'PAGE'
<html><head><title>Local results</title></head>
<body style="margin:0"><a href="/next-page" style="display:block;height:3000px">next page</a></body></html>
PAGE

"$recorder" "$work/requests.log" "$work/site" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    "tab_address_1=http://127.0.0.1:$port/results.html?q=TEST" > "$work/app/Tamrin.ini"

desktop_session_start "$work"
XDG_RUNTIME_DIR="$work/home" /usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/atspi.log" 2>&1 &
launcher_pid=$!
# Asked without starting the bus, which the session bus would otherwise start a second time on its own.
atspi_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for 20 atspi_bus_up || fail "the AT-SPI bus did not start"

(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 run_in_private_home "$work" "$work/app/Tamrin") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"

# Shown: the process has a showing accessible of that name and role.
shown() { /usr/bin/python3 "$here/find-accessible.py" "$program_pid" "$1" "$2" > "$work/accessibles.log" 2>&1; }
hidden() { ! shown "$@"; }

step "the window's own controls are on the bus"
wait_for 60 shown "Search Keyword(s)" "push button" || fail "the program is not on the AT-SPI bus: $(cat "$work/accessibles.log")"

step "a search shows the page"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+l
sleep 0.3
xdotool type --delay 30 "books"
xdotool key Return
wait_for 60 grep -q "^GET /results.html?q=books " "$work/requests.log" 2>/dev/null \
    || fail "the search did not load the page"

step "hovering the link shows the status bubble"
hover() {
    xdotool mousemove --window "$window" 480 300 && xdotool mousemove --window "$window" 500 320
    wait_for 2 shown "Status" "label"
}
wait_for 30 hover || fail "no showing 'Status' label on the bus: $(cat "$work/accessibles.log")"

step "Ctrl+F shows the find field"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+f
wait_for 20 shown "Find in page" "text" || fail "no showing 'Find in page' text on the bus: $(cat "$work/accessibles.log")"

step "Esc hides it"
xdotool key Escape
wait_for 20 hidden "Find in page" "text" || fail "'Find in page' still shows after Esc"
echo "PASS"
