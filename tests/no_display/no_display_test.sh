#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where no display can be reached, on the platform it
# picks by default, and checks that it exits with status 1 after one line
# that says so, rather than Qt's abort with its advice to reinstall.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
expected='virdana: нет дисплея, запустите программу в графическом сеансе / no display: start the program in a graphical session'

# A display number with no X server behind it.
unused_display=4711
while [ -e "/tmp/.X11-unix/X$unused_display" ] || [ -e "/tmp/.X$unused_display-lock" ]; do
    unused_display=$((unused_display + 1))
done

failures=0
check() { # NAME DISPLAY-SETTING...
    local name=$1
    shift
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        timeout 60 "$program" 2>&1)
    status=$?
    if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
        echo "FAIL $name: status $status, output:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

check "no display set"
check "display with no server" DISPLAY=":$unused_display"
[ "$failures" -eq 0 ]
