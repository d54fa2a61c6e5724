#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zip_test.sh ZIP NATIVE_VIRDANA_CHART WORK_DIR
# The Windows zip on a clean Windows: a new wine prefix, no DLLs found but
# the zip's own, unpacked into a folder with Cyrillic letters and spaces.
set -euo pipefail
zip=$1 native=$2 work=$3
: "${DISPLAY:?zip_test.sh needs an X display}"
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LC_ALL=ru_RU.UTF-8
unset WINEPATH
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
trap '"$wineserver" -k </dev/null >/dev/null 2>&1 || true' EXIT
failures=0
check() { if [ "$2" == "$3" ]; then echo "PASS $1"; else echo "FAIL $1: expected '$2', got '$3'"; failures=$((failures + 1)); fi; }

folder="$work/Новая папка"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
top=$(find "$folder" -mindepth 1 -maxdepth 1 -type d)
check "one folder in the zip" 1 "$(echo "$top" | wc -l)"
for file in virdana.exe virdana-chart.exe LICENSE data/th.txt data/vrd.txt; do
    check "$file in the zip" yes "$([ -f "$top/$file" ] && echo yes || echo no)"
done
check "58 texts" 58 "$(find "$top/data" -name '*.txt' | wc -l)"
bad=0
for text in "$top"/data/*.txt; do
    # A UTF-8 byte-order mark, and every line ended by CRLF.
    [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" == efbbbf ] || bad=$((bad + 1))
    [ "$(grep -c $'\r$' "$text")" -eq "$(grep -c '' "$text")" ] || bad=$((bad + 1))
done
check "every text with a byte-order mark and CRLF" 0 "$bad"

wine wineboot -i </dev/null >/dev/null 2>&1
check "virdana-chart.exe" "$("$native" 05.10.1985 09.01.2000)" "$(wine "$top/virdana-chart.exe" 05.10.1985 09.01.2000 2>&1)"

wine "$top/virdana.exe" </dev/null >/dev/null 2>&1 &
pid=$!
window=$(timeout 90 xdotool search --sync --onlyvisible --name '^Вирдана$' | head -n 1 || true)
check "virdana.exe shows its window" yes "$([ -n "$window" ] && echo yes || echo no)"
[ -n "$window" ] && xdotool windowclose "$window" 2>/dev/null || true
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill $pid 2>/dev/null || true

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
