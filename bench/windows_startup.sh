#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows_startup.sh WINE_RUN VIRDANA_EXE BARE_WINDOW_EXE [ROUNDS]
# Start-up on Windows terms: virdana.exe and a bare Qt window built the same
# way, each started through wine on the X display given, timed from the start
# until its window is mapped, with the process's peak memory by then; the two
# in turn in one loop, each going first in every other round. Prints the
# medians and their ratios.
set -euo pipefail
wine_run=$1 program=$2 bare=$3 rounds=${4:-5}
: "${DISPLAY:?windows_startup.sh needs an X display}"

# One start: prints "milliseconds peak-KiB".
measure() {
    local exe=$1 start end pid window peak=0
    start=$(date +%s%N)
    "$wine_run" "$exe" </dev/null >/dev/null 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 3000); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.005
    done
    end=$(date +%s%N)
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$window" ] || { echo "no window from $exe" >&2; exit 1; }
    echo "$(((end - start) / 1000000)) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$bare" >/dev/null # wine's own first start is paid by neither
: >"${TMPDIR:-/tmp}/virdana-startup.$$"
results="${TMPDIR:-/tmp}/virdana-startup.$$"
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then order=("$program" "$bare"); else order=("$bare" "$program"); fi
    for exe in "${order[@]}"; do
        echo "$(basename "$exe") $(measure "$exe")" >>"$results"
    done
done
name=$(basename "$program") bare_name=$(basename "$bare")
time_program=$(awk -v n="$name" '$1 == n { print $2 }' "$results" | median)
time_bare=$(awk -v n="$bare_name" '$1 == n { print $2 }' "$results" | median)
memory_program=$(awk -v n="$name" '$1 == n { print $3 }' "$results" | median)
memory_bare=$(awk -v n="$bare_name" '$1 == n { print $3 }' "$results" | median)
rm -f "$results"
awk -v tp="$time_program" -v tb="$time_bare" -v mp="$memory_program" -v mb="$memory_bare" -v r="$rounds" 'BEGIN {
    printf "start-up to the mapped window, median of %d: %s %.0f ms, bare window %.0f ms, ratio %.2f\n", r, "virdana.exe", tp, tb, tp / tb
    printf "peak memory by then: virdana.exe %.1f MiB, bare window %.1f MiB, ratio %.2f\n", mp / 1024, mb / 1024, mp / mb
}'
