# A throw-away X desktop for tests that need real windows: Xvfb on a free
# display with the icewm window manager (which also provides a system tray).
#
# Source this file, then:
#   desktop_session_start <work dir>   # exports DISPLAY, waits until the WM runs
#   desktop_session_stop               # ends both processes
#   desktop_end_process <pid>          # ends a process the caller started
#   copy_program <built program> <dir>  # a portable copy of the program in dir
#   run_in_private_home <work dir> <program> [args...]
#                                      # execs the program there, with a home of its own
#   wait_for_main_window <pid>         # sets window once the main window is up
#   desktop_test_finish <status> <work dir> <pid...>
#                                      # a test's end, from its EXIT trap
#   wait_for <seconds> <command...>    # polls the command until it succeeds
#   search_until <x> <y> <keywords> <command...>
#                                      # searches from the field at (x, y) until the command succeeds
#   fail <message>                     # ends the test with the message
#   step <text>                        # names the part of the test that follows
#   start_pages_server <server> <bytes>
#                                      # the page server on 127.0.0.1, serving <bytes> random bytes
#                                      # as downloads; sets server_pid, port and secure_port
#   add_tab_with_dialog <caption> <address>
#                                      # adds a tab through the tab bar's menu and Add Tab
# Needs the Debian packages xvfb, icewm and x11-utils.

desktop_session_start() {
    local dir=$1
    local displayfile="$dir/display.number"
    : > "$displayfile"
    # -displayfd picks a free display and reports its number once it accepts clients.
    Xvfb -displayfd 9 -screen 0 1280x900x24 -nolisten tcp 9>"$displayfile" >"$dir/xvfb.log" 2>&1 &
    _desktop_xvfb_pid=$!
    local i
    for ((i = 0; i < 300; i++)); do
        [[ -s "$displayfile" ]] && break
        kill -0 "$_desktop_xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
        sleep 0.1
    done
    [[ -s "$displayfile" ]] || { echo "Xvfb reported no display" >&2; return 1; }
    export DISPLAY=":$(tr -d '[:space:]' < "$displayfile")"

    # icewm's own Ctrl+Alt+Space would take the program's global shortcut; this desktop leaves it free,
    # added to the caller's icewm preferences where it chose some.
    local config=${ICEWM_PRIVCFG:-$dir/icewm}
    mkdir -p "$config"
    echo 'KeySysAddressBar=""' >> "$config/preferences"
    ICEWM_PRIVCFG="$config" icewm >"$dir/icewm.log" 2>&1 &
    _desktop_wm_pid=$!
    for ((i = 0; i < 300; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "icewm did not start on $DISPLAY" >&2
    return 1
}

desktop_session_stop() {
    desktop_end_process "${_desktop_wm_pid:-}"
    desktop_end_process "${_desktop_xvfb_pid:-}"
    _desktop_wm_pid=
    _desktop_xvfb_pid=
}

# Ends one process started by the caller: asks first, forces after two seconds.
desktop_end_process() {
    local pid=$1 i
    [[ -n "$pid" ]] || return 0
    if kill "$pid" 2>/dev/null; then
        for ((i = 0; i < 20; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

# A test's end: ends the given processes, then the session; when the test
# failed, prints each "heading=file" of the caller's failure_logs array; last,
# removes the work directory.
desktop_test_finish() {
    local status=$1 work=$2 pid entry shot
    shift 2
    # What the screen showed when it failed, kept outside the work directory.
    if [[ $status -ne 0 && -n "${DISPLAY:-}" ]]; then
        shot="${TMPDIR:-/tmp}/$(basename "$0" .sh)-failure.png"
        import -window root "$shot" 2>/dev/null && echo "screenshot: $shot"
    fi
    for pid in "$@"; do
        desktop_end_process "$pid"
    done
    desktop_session_stop
    if [[ $status -ne 0 ]]; then
        for entry in "${failure_logs[@]}"; do
            echo "--- ${entry%%=*}"
            cat "${entry#*=}" 2>/dev/null || true
        done
    fi
    rm -rf "$work"
}

# Copies the built program with what it runs with, which the build puts beside
# it: the browser plugin and the program's shared libraries.
copy_program() {
    local built=$1 dir=$2
    local from
    from=$(dirname "$built")
    cp "$built" "$dir/Tamrin"
    cp "$from/sorvanta_webengine.so" "$from"/libsorvanta_*.so "$dir/"
}

# Execs a program in the work directory with a home of its own under it, so a
# test's browser profile and settings stay out of the user's. Run it in a subshell.
run_in_private_home() {
    local work=$1
    shift
    cd "$work" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" \
        XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=xcb \
        exec "$@"
}

# Polls for up to 60 s for a viewable main window of the process; sets window.
wait_for_main_window() {
    local pid=$1
    window=
    _main_window_up() {
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Sorvanta v' 2>/dev/null | head -n 1)
        [[ -n "$window" ]]
    }
    wait_for 60 _main_window_up
}

# Polls a command for up to $1 seconds.
wait_for() {
    local seconds=$1 i
    shift
    for ((i = 0; i < seconds * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Clicks the keyword field at (x, y) in $window, types the keywords over what it
# holds and presses Enter, again until the command succeeds: the first keys may
# come before the field has the focus.
search_until() {
    local x=$1 y=$2 keywords=$3 i
    shift 3
    for ((i = 0; i < 4; i++)); do
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool mousemove --window "$window" "$x" "$y" click 1
        xdotool key ctrl+a
        xdotool type --delay 30 "$keywords"
        xdotool key Return
        wait_for 15 "$@" && return 0
    done
    return 1
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step() { echo "-- $*"; }

# The tab bar's menu in $window opens Add Tab (its first item); the dialog's Ok
# adds the tab and Cancel closes it. Fails the test when the dialog does not open or close.
add_tab_with_dialog() {
    local caption=$1 address=$2 dialog= attempt
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool mousemove --window "$window" 40 78 click 3
        sleep 0.3
        xdotool key Down Return
        wait_for 3 eval 'dialog=$(xdotool search --onlyvisible --name "^Add Tab \[max = 30\]$" 2>/dev/null | head -n 1); [[ -n "$dialog" ]]' \
            && break
    done
    [[ -n "$dialog" ]] || fail "the Add Tab dialog did not open"
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool mousemove --window "$dialog" 140 17 click 1
    xdotool type --delay 20 "$caption"
    xdotool mousemove --window "$dialog" 280 49 click 1
    xdotool type --delay 20 "$address"
    xdotool mousemove --window "$dialog" 373 188 click 1   # Ok
    xdotool mousemove --window "$dialog" 461 188 click 1   # Cancel
    wait_for 10 bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the Add Tab dialog did not close"
}

# Starts e2e_browser_pages_server in $work with a self-signed certificate for its HTTPS port.
start_pages_server() {
    local server=$1 bytes=$2
    head -c "$bytes" /dev/urandom > "$work/served.bin"
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
        -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null || fail "openssl could not make a certificate"
    "$server" "$work/requests.log" "$work/served.bin" "$work/cert.pem" "$work/key.pem" > "$work/ports" &
    server_pid=$!
    wait_for 10 test -s "$work/ports" || fail "the page server did not start"
    read -r port secure_port < "$work/ports"
}
