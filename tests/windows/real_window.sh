#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# real_window.sh WINE_RUN VIRDANA_EXE WORK_DIR
# The real program, started as a user starts it, on the X display given
# (Xvfb with a window manager) and driven with the keyboard alone: Alt, to
# "Разное", down to "Теория", Enter. The system's notepad must get
# data\th.txt beside the program; Alt+F4 then ends the program.
set -euo pipefail
wine_run=$1 program=$2 work=$3
: "${DISPLAY:?real_window.sh needs an X display}"
rm -rf "$work"
mkdir -p "$work"
windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }
export VIRDANA_NOTEPAD_RECORD
VIRDANA_NOTEPAD_RECORD=$(windows_path "$work/notepad.txt")

"$wine_run" "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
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
