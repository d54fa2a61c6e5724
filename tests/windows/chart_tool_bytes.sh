#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# chart_tool_bytes.sh WINE_RUN VIRDANA_CHART_EXE NATIVE_VIRDANA_CHART WORK_DIR
# virdana-chart.exe writes exactly the bytes that the native tool writes, in
# every format over 1900–2099, and takes its arguments in UTF-8 whatever the
# code page of the regional settings.
set -euo pipefail
wine_run=$1 tool=$2 native=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
failures=0

same() { # name, then the arguments; compares output, errors and status
    local name=$1
    shift
    local status_native=0 status_windows=0
    "$native" "$@" >"$work/native.out" 2>"$work/native.err" || status_native=$?
    "$wine_run" "$tool" "$@" >"$work/windows.out" 2>"$work/windows.err" || status_windows=$?
    if cmp -s "$work/native.out" "$work/windows.out" && cmp -s "$work/native.err" "$work/windows.err" \
        && [ "$status_native" -eq "$status_windows" ]; then
        echo "PASS $name ($(wc -c <"$work/windows.out") bytes, status $status_windows)"
    else
        echo "FAIL $name: status $status_native natively, $status_windows on Windows"
        cmp "$work/native.out" "$work/windows.out" || true
        cmp "$work/native.err" "$work/windows.err" || true
        failures=$((failures + 1))
    fi
}

for format in text json csv; do
    same "$format, 1900–2099" --format "$format" 01.01.1900..31.12.2099
done
for locale in ru_RU.UTF-8 en_US.UTF-8; do
    export VIRDANA_WINE_LOCALE=$locale
    same "a Cyrillic pattern under $locale" --format json --pattern "dd.MM.yyyy 'г. — ё'" 05.10.1985 09.01.2000
    same "a Cyrillic bad argument under $locale" --format 'таблица' 05.10.1985
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
