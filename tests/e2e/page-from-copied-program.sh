#!/usr/bin/env bash
# A copy of the program away from its build tree starts in a real X session and
# its browser shows a page served on 127.0.0.1: as a portable copy (the program
# with its plugin and libraries beside it) or as installed by `cmake --install`
# into a scratch root.
#
# usage: page-from-copied-program.sh portable|installed <built Tamrin> <request recorder>
set -euo pipefail

layout=$1
program=$2
recorder=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
failure_logs=("program output=$work/program.log" "requests=$work/requests.log")
finish() { desktop_test_finish $? "$work" "$program_pid" "$recorder_pid"; }
trap finish EXIT

mkdir -p "$work/site"
mkdir -m 700 "$work/home"
case $layout in
    portable)
        mkdir "$work/app"
        copy_program "$program" "$work/app"
        copy="$work/app/Tamrin"
        ;;
    installed)
        # The built program sits at the top of its build tree.
        DESTDIR="$work/root" cmake --install "$(dirname "$program")" --prefix /usr >/dev/null
        copy="$work/root/usr/bin/Tamrin"
        ;;
    *) fail "unknown layout $layout" ;;
esac

# The picture is asked for only by a browser that has read the page.
cat > "$work/site/results.html" <<'PAGE'
<html><head><title>Local results</title></head>
<body><h1>Results</h1><img src="/shown.png" alt=""></body></html>
PAGE

"$recorder" "$work/requests.log" "$work/site" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    "tab_address_1=http://127.0.0.1:$port/results.html?q=TEST" > "$(dirname "$copy")/Tamrin.ini"

desktop_session_start "$work"
(run_in_private_home "$work" "$copy") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"

# The keyword edit sits at (112, 9) in the keyword panel, which starts 29 px down.
search_until 250 47 copied grep -q "^GET /results.html?q=copied " "$work/requests.log" \
    || fail "the browser did not load the page"
wait_for 30 grep -q "^GET /shown.png " "$work/requests.log" 2>/dev/null \
    || fail "the browser did not show the page"
echo "PASS"
