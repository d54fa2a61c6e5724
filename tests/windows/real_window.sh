#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# real_window.sh WINE_RUN VIRDANA_EXE WORK_DIR WINEPREFIX
# The real program, started as a user starts it, on the X display given
# (Xvfb with a window manager) and driven with the keyboard alone: Alt, to
# "Разное", down to "Теория", Enter. The system's notepad must get
# data\th.txt beside the program. Ctrl+D, a name typed and Enter must keep
# the date on screen in the user's %APPDATA%\virdana\people.json, found in
# the prefix's own folders; Alt+F4 then ends the program.
set -euo pipefail
wine_run=$1 program=$2 work=$3 prefix=$4
: "${DISPLAY:?real_window.sh needs an X display}"
rm -rf "$work"
mkdir -p "$work"
windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }
export VIRDANA_NOTEPAD_RECORD
VIRDANA_NOTEPAD_RECORD=$(windows_path "$work/notepad.txt")

# Cyrillic typed by xdotool needs a Russian layout beside the US one: a
# letter the layout lacks is sent through a key code remapped for the
# moment, which wine, having read the keyboard at start, takes for another
# letter. The display's layout is given back at the end.
layout=$(setxkbmap -query | awk '$1 == "layout:" { print $2 }')
setxkbmap -layout us,ru
"$wine_run" "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; setxkbmap -layout "${layout:-us}"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Вирдана$' | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window named Вирдана"; exit 1; }
echo "PASS the main window is up"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1

# The menu bar by Alt, the sixth menu, its first item.
xdotool key --delay 150 alt Right Right Right Right Right Down Return
record="$work/notepad.txt"
for _ in $(seq 100); do
    [ -s "$record" ] && break
    sleep 0.1
done
expected="1|$(windows_path "$(dirname "$program")/data/th.txt")"
actual=$(cat "$record" 2>/dev/null || true)
if [ "$actual" != "$expected" ]; then
    echo "FAIL Разное › Теория: expected '$expected', the viewer got '$actual'"
    exit 1
fi
echo "PASS Разное › Теория starts the system's notepad on data\\th.txt"

# Up charts 2 January 2000, which Ctrl+D keeps under a name of this run's
# own (the card index may hold earlier runs' people); the window's title
# then names the people whose date is on screen.
name="Вера Ёлкина $(date +%H%M%S)"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key Up ctrl+d
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Запомнить дату$' | head -n 1 || true)
[ -n "$dialog" ] || { echo "FAIL: Ctrl+D opened no window named Запомнить дату"; exit 1; }
sleep 1
xdotool type --delay 100 "$name"
xdotool key Return
roaming=("$prefix"/drive_c/users/*/AppData/Roaming)
[ ${#roaming[@]} -eq 1 ] && [ -d "${roaming[0]}" ] || { echo "FAIL: no one user's AppData\\Roaming in $prefix"; exit 1; }
kept="${roaming[0]}/virdana/people.json"
want="\"name\": \"$name\", \"date\": \"2000-01-02\""
for _ in $(seq 100); do
    grep -qF -- "$want" "$kept" 2>/dev/null && break
    sleep 0.1
done
if ! grep -qF -- "$want" "$kept" 2>/dev/null; then
    echo "FAIL Ctrl+D: no line with $want in $kept"
    cat "$kept" 2>/dev/null || true
    exit 1
fi
echo "PASS Ctrl+D keeps $name, 02.01.2000, in AppData\\Roaming\\virdana\\people.json"
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Вирдана — .*$name" | head -n 1 || true)
[ -n "$window" ] || { echo "FAIL: the main window's title does not name $name"; exit 1; }
echo "PASS the main window's title names $name"

xdotool key alt+F4
for _ in $(seq 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
    echo "FAIL: Alt+F4 did not end the program"
    exit 1
fi
wait $pid
echo "PASS Alt+F4 ends the program"
