#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a program on a real X server: Xvfb on a free display, with the openbox
# window manager when --window-manager is given, the Qt xcb platform, and a
# D-Bus session bus of its own, as in a desktop session. Stops them all
# afterwards and exits with the program's status.
#
#   run_under_x.sh [--window-manager] PROGRAM [ARGUMENT...]
set -u

with_wm=0
if [ "${1:-}" = --window-manager ]; then
    with_wm=1
    shift
fi
[ $# -ge 1 ] || { echo "usage: $0 [--window-manager] PROGRAM [ARGUMENT...]" >&2; exit 2; }

for tool in Xvfb dbus-run-session $([ $with_wm = 1 ] && echo openbox); do
    command -v "$tool" >/dev/null || {
        echo "$tool is not installed (Debian packages xvfb, dbus-daemon and openbox; scripts/test installs them)" >&2
        exit 1
    }
done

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

dbus-run-session -- "$@"
status=$?
if [ $with_wm = 1 ] && ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "openbox ended early:" >&2
    cat "$work/openbox.log" >&2
fi
exit $status
