#!/usr/bin/env bash
# Takes the README's pictures of the main window in other languages, after a
# few searches of a results page served on 127.0.0.1, each cropped to the window.
#
# usage: scripts/language-screenshots.sh [build dir] [language...]
#        (default: fa de; writes docs/language-<language>.png)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(fa de)
program=$build/Tamrin
server=$build/tests/e2e/e2e_request_recorder
# shellcheck source=../tests/e2e/desktop-session.sh
source "$root/tests/e2e/desktop-session.sh"

work=$(mktemp -d)
server_pid=
program_pid=
failure_logs=("program output=$work/program.log")
trap 'desktop_test_finish $? "$work" "$program_pid" "$server_pid"' EXIT

# A results page that names what was searched; a page of its own, left to
# right, whatever the window's language.
mkdir -p "$work/pages"
cat > "$work/pages/results.html" <<'EOF'
<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Results</title>
<style>body { font-family: sans-serif; margin: 16px; } li { margin-bottom: 8px; } small { color: green; }</style>
</head><body><h1 id="title">Results</h1><p style="color: gray">A page served on 127.0.0.1 for this screenshot.</p>
<ol id="results"></ol>
<script>
const q = new URLSearchParams(location.search).get('q') || '';
document.getElementById('title').textContent = 'Results for \u201c' + q + '\u201d';
for (let i = 1; i <= 4; ++i)
  document.getElementById('results').insertAdjacentHTML('beforeend',
    '<li><a href="#">' + q.replace(/</g, '&lt;') + ' \u2013 example result ' + i + '</a><br>' +
    '<small>http://127.0.0.1/example/' + i + '</small></li>');
</script></body></html>
EOF
"$server" "$work/requests.log" "$work/pages" > "$work/port" &
server_pid=$!
wait_for 10 test -s "$work/port" || fail "the page server did not start"
port=$(cat "$work/port")

desktop_session_start "$work"

# The keywords each language's user types, the last one shown.
keywords_for() {
    case $1 in
    fa) printf '%s\n' 'qt widgets' 'آب و هوای تهران' 'قیمت طلا' ;;
    ar) printf '%s\n' 'qt widgets' 'طقس القاهرة' 'سعر الذهب' ;;
    de) printf '%s\n' 'Wetter Berlin' 'Fahrplan Köln' 'qt widgets' ;;
    *) printf '%s\n' 'cmake presets' 'webengine profile' 'qt widgets' ;;
    esac
}

for language in "${languages[@]}"; do
    step "the window in $language"
    app=$work/app-$language
    mkdir -p "$app"
    copy_program "$program" "$app"
    {
        printf '%s\r\n' '[Tamrin SETTINGS]' '#_tabs=5' 'tabs_bottom=0'
        n=0
        for caption in Google DuckDuckGo Bing Wikipedia Yahoo; do
            n=$((n + 1))
            printf '%s\r\n' "tab_name_$n=$caption" "tab_address_$n=http://127.0.0.1:$port/results.html?e=$n&q=TEST"
        done
    } > "$app/Tamrin.ini"
    rm -rf "$work/home"
    mkdir -p "$work/home"
    (LANG=C.UTF-8 LANGUAGE= run_in_private_home "$work" "$app/Tamrin" --language "$language") >> "$work/program.log" 2>&1 &
    program_pid=$!
    wait_for_main_window "$program_pid" || fail "the main window did not appear"
    sleep 2
    # Pasted into the field: typing another script's letters through xdotool loses some.
    while IFS= read -r keywords; do
        printf '%s' "$keywords" | xclip -selection clipboard
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool key ctrl+l
        sleep 0.3
        xdotool key ctrl+v
        sleep 0.3
        xdotool key Return
        sleep 2
    done < <(keywords_for "$language")
    sleep 2
    x=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
    h=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
    import -window root "$work/root.png"
    # With the window manager's title bar, as the other pictures have it.
    title=$(( y >= 20 ? 20 : y ))
    convert "$work/root.png" -crop "${w}x$((h + title))+${x}+$((y - title))" +repage "$root/docs/language-$language.png"
    echo "docs/language-$language.png"
    desktop_end_process "$program_pid"
    program_pid=
done
