#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# viewer_launch.sh WINE_RUN VIEWER_PROBE PLANTED_NOTEPAD WORK_DIR
# The viewer is the system's own notepad.exe, whatever notepad.exe lies in
# the program's folder or the current one, and it gets the file's path as
# one argument from a folder with Cyrillic letters and spaces and from a
# drive's root.
set -euo pipefail
wine_run=$1 probe=$2 planted=$3 work=$4
prefix=$(sed -n "s/^export WINEPREFIX='\(.*\)'$/\1/p" "$wine_run")
rm -rf "$work"
mkdir -p "$work"
windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }

export VIRDANA_NOTEPAD_RECORD VIRDANA_PROBE_RECORD
failures=0
check() { # name expected actual
    if [ "$2" == "$3" ]; then
        echo "PASS $1"
    else
        echo "FAIL $1"
        echo "   expected: $2"
        echo "   actual:   $3"
        failures=$((failures + 1))
    fi
}

# Runs the probe at the Windows path given from the current folder, which
# holds a planted notepad.exe too, and checks what the viewer was given.
run_case() { # name program_windows_path expected_program_dir expected_argument
    local name=$1 program=$2 program_dir=$3 argument=$4
    local current="$work/Текущая папка $name"
    mkdir -p "$current"
    cp "$planted" "$current/notepad.exe"
    VIRDANA_NOTEPAD_RECORD=$(windows_path "$work/notepad-$name.txt")
    VIRDANA_PROBE_RECORD=$(windows_path "$work/probe-$name.txt")
    (cd "$current" && "$wine_run" "$program")
    local record="$work/notepad-$name.txt"
    for _ in $(seq 200); do
        [ -s "$record" ] && break
        sleep 0.1
    done
    sleep 1 # a second start, or a planted one, would show by now
    check "$name: ProgramDir" "$program_dir" "$(cat "$work/probe-$name.txt" 2>/dev/null)"
    check "$name: the system's notepad, the path as one argument" "1|$argument" "$(cat "$record" 2>/dev/null)"
}

# A folder with Cyrillic letters and spaces, a planted notepad.exe in it.
folder="$work/Программа с пробелами"
mkdir -p "$folder"
cp "$probe" "$folder/viewer_probe.exe"
cp "$planted" "$folder/notepad.exe"
run_case cyrillic "$(windows_path "$folder/viewer_probe.exe")" "$(windows_path "$folder")" \
    "$(windows_path "$folder/data/th.txt")"

# A drive's root: ProgramDir keeps its "\", so the path holds "\\".
mkdir -p "$work/root"
cp "$probe" "$work/root/viewer_probe.exe"
cp "$planted" "$work/root/notepad.exe"
ln -sfn "$work/root" "$prefix/dosdevices/r:"
run_case root 'R:\viewer_probe.exe' 'R:\' 'R:\\data\th.txt'
rm -f "$prefix/dosdevices/r:"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
