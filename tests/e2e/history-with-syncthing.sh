#!/usr/bin/env bash
# Two machines' history kept in step by a real Syncthing: two instances on
# 127.0.0.1 (discovery, relays and NAT off, each with a home of its own) share
# the history folder; each machine writes only its own folder. Searches on
# both end as the same merged counts on both, with no conflict copy; a forget
# on one reaches the other, and a search made after it stays; a Syncthing
# killed in the middle of a transfer leaves nothing half-written counted.
#
# usage: history-with-syncthing.sh <history sync driver>
set -euo pipefail

driver=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop-session.sh
source "$here/desktop-session.sh"
pair="$here/syncthing-pair.py"

command -v syncthing > /dev/null || fail "syncthing is not installed (scripts/install-deps.sh installs it)"

work=$(mktemp -d)
sync_a_pid=
sync_b_pid=
failure_logs=("syncthing a=$work/syncthing-a.log" "syncthing b=$work/syncthing-b.log")
finish() { desktop_test_finish $? "$work" "$sync_a_pid" "$sync_b_pid"; }
trap finish EXIT

mkdir -p "$work/sync-a" "$work/sync-b" "$work/data-a" "$work/data-b"
python3 "$pair" setup "$work" "$work/sync-a" "$work/sync-b" > /dev/null || fail "Syncthing could not be set up"

start_syncthing() {
    local side=$1
    STNODEFAULTFOLDER=1 STNOUPGRADE=1 syncthing serve --home="$work/syncthing-$side" --no-browser --no-restart \
        > "$work/syncthing-$side.log" 2>&1 &
    eval "sync_${side}_pid=$!"
}
# The two machines, each with its own data directory and name.
on_a() { "$driver" "$work/sync-a" laptop-00000a "$work/data-a" "$@"; }
on_b() { "$driver" "$work/sync-b" desktop-00000b "$work/data-b" "$@"; }
in_sync() {
    python3 "$pair" scan "$work" a && python3 "$pair" scan "$work" b && sleep 1 && python3 "$pair" in-sync "$work"
}
settled() { wait_for 90 in_sync || fail "Syncthing did not report the folder in sync"; }
# The statistics a machine counts, one line per keyword, as "001|beta 003|alpha".
counts() { "on_$1" statistics | tr -d '\r' | paste -sd' '; }
counts_are() {
    local side=$1 expected=$2 actual
    actual=$(counts "$side")
    [[ "$actual" == "$expected" ]] || fail "machine $side counts '$actual', not '$expected'"
}
no_conflicts() {
    local found
    found=$(find "$work/sync-a" "$work/sync-b" -name '*sync-conflict*' -o -name '*conflicted copy*')
    [[ -z "$found" ]] || fail "conflict copies: $found"
}

start_syncthing a
start_syncthing b
step "the two Syncthing instances connect"
wait_for 60 python3 "$pair" connected "$work" || fail "the two Syncthing instances did not connect"

step "searches on both machines give the same merged counts on both"
on_a search alpha alpha beta
on_b search alpha gamma
settled
counts_are a "001|beta 001|gamma 003|alpha"
counts_are b "001|beta 001|gamma 003|alpha"
on_a search beta
on_b search beta delta
settled
counts_are a "001|delta 001|gamma 003|alpha 003|beta"
counts_are b "001|delta 001|gamma 003|alpha 003|beta"
no_conflicts

step "a forget on one machine reaches the other, and a later search stays"
on_a forget ALPHA
settled
on_b statistics > /dev/null   # machine b applies the record, as its next start or search does
grep -qx 'alpha' "$work/sync-b/desktop-00000b/keywords_May_2008.txt" && fail "machine b still logs alpha"
on_b search alpha
settled
counts_are a "001|alpha 001|delta 001|gamma 003|beta"
counts_are b "001|alpha 001|delta 001|gamma 003|beta"
no_conflicts

step "a Syncthing killed in the middle of a transfer leaves nothing half-written counted"
# Machine b searched a great deal: its log grows by some megabytes, which
# machine a receives slowly enough to be cut off.
lines=1500000
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "bulk\r\n" }' \
    >> "$work/sync-b/desktop-00000b/keywords_May_2008.txt"
python3 "$pair" scan "$work" b
wait_for 60 python3 "$pair" syncing "$work" a || fail "machine a did not start receiving"
sleep 1
kill -9 "$sync_a_pid"
wait "$sync_a_pid" 2>/dev/null || true
sync_a_pid=
# Cut off indeed: what it received so far sits in Syncthing's temporary file.
compgen -G "$work/sync-a/desktop-00000b/.syncthing.keywords_May_2008.txt*.tmp" > /dev/null \
    || fail "the transfer was not under way when Syncthing was killed"
bulk=$(on_a statistics | tr -d '\r' | sed -n 's/^\([0-9]*\)|bulk$/\1/p')
[[ -z "$bulk" || "$bulk" -eq "$lines" ]] || fail "machine a counted $bulk of the $lines lines in transfer"
start_syncthing a
wait_for 60 python3 "$pair" connected "$work" || fail "the restarted Syncthing did not connect"
settled
bulk=$(on_a statistics | tr -d '\r' | sed -n 's/^\([0-9]*\)|bulk$/\1/p')
[[ "$bulk" -eq "$lines" ]] || fail "machine a counted $bulk of $lines lines once the transfer was done"
no_conflicts
echo "PASS"
