#!/usr/bin/env bash
# The built program in a real X session with its accessibility bridge on: a
# compare of three engines, chosen with Ctrl+Shift+Enter in the keyword field,
# sends one request to each engine's page on 127.0.0.1 and shows the three
# pages side by side, one per pane, each pane's header naming its engine; the
# keywords are logged once and each pane has at most one page process.
#
# usage: compare-in-real-window.sh <built Tamrin> <request recorder> [screenshot]
# With a third argument, a screenshot of the compare is left there.
# Needs the Debian packages dbus-daemon, at-spi2-core, python3-pyatspi and imagemagick.
set -euo pipefail

# The whole test on a session bus of its own, which ends with it.
if [[ -z "${COMPARE_ON_PRIVATE_BUS:-}" ]]; then
    COMPARE_ON_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

program=$1
recorder=$2
screenshot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
launcher_pid=
failure_logs=("program output=$work/program.log" "requests=$work/requests.log" "accessibles=$work/accessibles.log"
              "settings=$work/app/Tamrin.ini")
finish() {
    local status=$? bus
    bus=$(pgrep -P "${launcher_pid:-0}" 2>/dev/null || true)
    desktop_test_finish "$status" "$work" "$program_pid" "$recorder_pid" "$launcher_pid" $bus
}
trap finish EXIT
mkdir -p "$work/app" "$work/site"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"

# Each engine's page in a colour of its own, so a screenshot tells which pane shows which.
declare -A colour=([alpha]='#c03020' [beta]='#20a040' [gamma]='#2040c0')
declare -A rgb=([alpha]='192,48,32' [beta]='32,160,64' [gamma]='32,64,192')
for engine in alpha beta gamma; do
    cat > "$work/site/$engine.html" <<PAGE
<html><head><title>${engine^} results</title></head>
<body style="margin:0;background:${colour[$engine]};color:white;font:20px sans-serif">
<h1 style="margin:12px">${engine^} results</h1>
<p style="margin:12px">Answers of the ${engine^} engine, served on 127.0.0.1.</p></body></html>
PAGE
done

"$recorder" "$work/requests.log" "$work/site" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

# The last compare chose the three engines; the chooser offers them again.
printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=3' 'tabs_bottom=0' \
    'tab_name_1=Alpha' "tab_address_1=http://127.0.0.1:$port/alpha.html?q=TEST" \
    'tab_name_2=Beta' "tab_address_2=http://127.0.0.1:$port/beta.html?q=TEST" \
    'tab_name_3=Gamma' "tab_address_3=http://127.0.0.1:$port/gamma.html?q=TEST" \
    'compare_tabs=1,2,3' > "$work/app/Tamrin.ini"

desktop_session_start "$work"
XDG_RUNTIME_DIR="$work/home" /usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/atspi.log" 2>&1 &
launcher_pid=$!
atspi_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for 20 atspi_bus_up || fail "the AT-SPI bus did not start"

month=$(LC_ALL=C date +%B_%Y)
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 run_in_private_home "$work" "$work/app/Tamrin") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"
xdotool windowsize --sync "$window" 1200 700 2>/dev/null || true

shown() { /usr/bin/python3 "$here/find-accessible.py" "$program_pid" "$1" "$2" > "$work/accessibles.log" 2>&1; }
wait_for 60 shown "Search Keyword(s)" "push button" || fail "the program is not on the AT-SPI bus: $(cat "$work/accessibles.log")"

step "Ctrl+Shift+Enter in the keyword field opens the chooser"
chooser=
open_chooser() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" 250 47 click 1
    xdotool key ctrl+a
    xdotool type --delay 30 "side by side"
    xdotool key ctrl+shift+Return
    chooser=$(xdotool search --onlyvisible --name '^Compare Engines$' 2>/dev/null | head -n 1)
    [[ -n "$chooser" ]] || { sleep 2; chooser=$(xdotool search --onlyvisible --name '^Compare Engines$' 2>/dev/null | head -n 1); }
    [[ -n "$chooser" ]]
}
for attempt in 1 2 3 4; do open_chooser && break; done
[[ -n "$chooser" ]] || fail "the Compare Engines chooser did not open"

step "its Compare button searches the three remembered engines"
xdotool windowactivate --sync "$chooser" 2>/dev/null || true
xdotool key Return
for engine in alpha beta gamma; do
    wait_for 60 grep -q "^GET /$engine.html?q=side+by+side " "$work/requests.log" \
        || fail "no request for the $engine page"
done
[[ $(grep -c '^GET /[a-z]*.html' "$work/requests.log") -eq 3 ]] || fail "not one request per engine"

step "each pane's header names its engine"
for engine in Alpha Beta Gamma; do
    wait_for 30 shown "$engine" "label" || fail "no header naming $engine: $(cat "$work/accessibles.log")"
done

step "each pane shows its own engine's page, side by side"
read -r wx wy ww wh < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
# The browser area starts after the 161 px statistics panel; three equal panes share the rest.
pane_colour() {
    local index=$1
    local x=$((wx + 161 + (ww - 161) * (2 * index + 1) / 6)) y=$((wy + wh - 60))
    import -window root -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null | tail -n 1 | grep -o 'srgb([0-9,]*)' | tr -d 'srgb()'
}
panes_painted() {
    [[ $(pane_colour 0) == "${rgb[alpha]}" && $(pane_colour 1) == "${rgb[beta]}" && $(pane_colour 2) == "${rgb[gamma]}" ]]
}
wait_for 60 panes_painted || fail "the panes show $(pane_colour 0) $(pane_colour 1) $(pane_colour 2), not Alpha, Beta, Gamma"
[[ -n "$screenshot" ]] && import -window "$window" "$screenshot"

step "the caption and the log as for one search"
title=$(xdotool getwindowname "$window")
[[ "$title" == "Sorvanta v.3 - side by side" ]] || fail "window title is '$title'"
[[ $(grep -c . "$work/app/keywords_$month.txt") -eq 1 ]] || fail "the keywords were not logged once"
grep -q '^compare_tabs=1,2,3' "$work/app/Tamrin.ini" || fail "the choice was not kept"

step "at most one page process a pane"
# Page processes are forked by the browser's zygote processes, the program's children.
renderers=0
for zygote in $(pgrep -P "$program_pid" -f -- '--type=zygote' || true); do
    renderers=$((renderers + $({ pgrep -P "$zygote" || true; } | wc -l)))
done
[[ $renderers -ge 1 && $renderers -le 3 ]] || fail "$renderers page processes for three panes"
echo "PASS"
