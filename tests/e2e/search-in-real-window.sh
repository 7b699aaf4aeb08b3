#!/usr/bin/env bash
# The built program in a real X session: typing keywords and pressing Enter
# makes its browser request the search address from a page served on
# 127.0.0.1, and the month's keyword log and statistics file appear beside it.
#
# usage: search-in-real-window.sh <built Tamrin> <request recorder>
set -euo pipefail

program=$1
recorder=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"

work=$(mktemp -d)
recorder_pid=
program_pid=
failure_logs=("program output=$work/program.log" "requests=$work/requests.log")
finish() { desktop_test_finish $? "$work" "$program_pid" "$recorder_pid"; }
trap finish EXIT

# A copy of the program in a fresh directory, its files go beside it.
mkdir -p "$work/app"
mkdir -m 700 "$work/home"
copy_program "$program" "$work/app"

"$recorder" "$work/requests.log" > "$work/port" &
recorder_pid=$!
wait_for 10 test -s "$work/port" || fail "the request recorder did not start"
port=$(tr -d '[:space:]' < "$work/port")

printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=1' 'tabs_bottom=0' 'tab_name_1=Local' \
    "tab_address_1=http://127.0.0.1:$port/search?q=TEST&from=tamrin" > "$work/app/Tamrin.ini"

desktop_session_start "$work"

month=$(LC_ALL=C date +%B_%Y)
(run_in_private_home "$work" "$work/app/Tamrin") > "$work/program.log" 2>&1 &
program_pid=$!
wait_for_main_window "$program_pid" || fail "the main window did not appear"

# The keyword edit sits at (112, 9) in the keyword panel, which starts 29 px down.
keywords='tamrin probe c++ 100%'
expected="GET /search?q=tamrin+probe+c%2B%2B+100%25&from=tamrin HTTP/1.1"
search_until 250 47 "$keywords" grep -qxF "$expected" "$work/requests.log" \
    || fail "no request for the built address ($expected)"

wait_for 10 test -s "$work/app/keywords_$month.txt" || fail "keywords_$month.txt was not written"
wait_for 10 test -s "$work/app/most_searched_$month.txt" || fail "most_searched_$month.txt was not written"
grep -qF "$keywords" "$work/app/keywords_$month.txt" || fail "the keyword log lacks the keywords"
grep -qF "|$keywords" "$work/app/most_searched_$month.txt" || fail "the statistics lack the keywords"

title=$(xdotool getwindowname "$window")
[[ "$title" == "Sorvanta v.3 - $keywords" ]] || fail "window title is '$title'"
echo "PASS"
