#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a program on a real X server: Xvfb on a free display, with the openbox
# window manager when --window-manager is given, the Qt xcb platform, and a
# D-Bus session bus of its own, as in a desktop session; with
# --accessibility, the session has a screen reader's bus too (AT-SPI's, up
# before the program starts, as a desktop session starts it). Stops them all
# afterwards and exits with the program's status.
#
#   run_under_x.sh [--window-manager] [--accessibility] PROGRAM [ARGUMENT...]
set -u

with_wm=0
with_a11y=0
while [ $# -gt 0 ]; do
    case $1 in
        --window-manager) with_wm=1 ;;
        --accessibility) with_a11y=1 ;;
        *) break ;;
    esac
    shift
done
[ $# -ge 1 ] || { echo "usage: $0 [--window-manager] [--accessibility] PROGRAM [ARGUMENT...]" >&2; exit 2; }

for tool in Xvfb dbus-run-session $([ $with_wm = 1 ] && echo openbox) $([ $with_a11y = 1 ] && echo dbus-send); do
    command -v "$tool" >/dev/null || {
        echo "$tool is not installed (Debian packages xvfb, dbus-daemon, dbus-bin and openbox; scripts/test installs them)" >&2
        exit 1
    }
done
launcher=
if [ $with_a11y = 1 ]; then
    # Not on PATH: in the package's libexec folder.
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && launcher=$candidate && break
    done
    [ -n "$launcher" ] || {
        echo "at-spi-bus-launcher is not installed (Debian package at-spi2-core; scripts/test installs it)" >&2
        exit 1
    }
fi

work=$(mktemp -d)
xvfb_pid=
wm_pid=
stop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
# The screen is black (-br), so that a window not yet painted shows black;
# the server stays up between clients (-noreset), for one client after another.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -noreset -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

if [ $with_wm = 1 ]; then
    # The program waits until openbox manages the screen (tests/x11/x_session.h).
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
fi

if [ $with_a11y = 1 ]; then
    # Inside the session: the launcher starts the accessibility bus at once;
    # the program starts once the bus answers, and the launcher ends with it.
    dbus-run-session -- bash -c '
        "$0" --launch-immediately 2>"$1" &
        launcher_pid=$!
        shift
        # Asked without starting it: a call to the bus itself would have
        # D-Bus start a second launcher while this one comes up.
        for _ in $(seq 200); do
            dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
            kill -0 "$launcher_pid" 2>/dev/null || break
            sleep 0.05
        done
        "$@"
        status=$?
        kill "$launcher_pid" 2>/dev/null
        wait "$launcher_pid" 2>/dev/null
        exit $status
    ' "$launcher" "$work/launcher.log" "$@"
else
    dbus-run-session -- "$@"
fi
status=$?
if [ $with_wm = 1 ] && ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "openbox ended early:" >&2
    cat "$work/openbox.log" >&2
fi
exit $status
