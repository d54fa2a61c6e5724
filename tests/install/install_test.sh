#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into temporary prefixes, one of them with characters
# that a desktop entry must quote, and starts it from another folder by its
# desktop entry's Exec line, with the prefix not on PATH: it must find its
# texts in its own data/ folder.
#   install_test.sh BUILD_DIR PROBE_LIBRARY
set -euo pipefail
build=$(realpath "$1")
probe=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A stand-in viewer that records what it was asked to open.
mkdir -p "$work/viewer" "$work/elsewhere"
cat > "$work/viewer/notepad" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >> "$work/opened"
SCRIPT
chmod +x "$work/viewer/notepad"

check_prefix() {
    local prefix=$1
    cmake --install "$build" --prefix "$prefix" >/dev/null

    [ -x "$prefix/lib/virdana/virdana" ] || fail "no lib/virdana/virdana"
    [ -L "$prefix/bin/virdana" ] || fail "no launcher bin/virdana"
    [ -x "$prefix/bin/virdana-chart" ] || fail "no bin/virdana-chart"
    [ "$(ls "$prefix/lib/virdana/data" | wc -l)" -eq 58 ] || fail "data/ does not hold the 58 texts"
    [ -s "$prefix/lib/virdana/data/vrd.txt" ] || fail "no whole document"
    [ -f "$prefix/share/icons/hicolor/32x32/apps/virdana.png" ] || fail "no icon"
    local page
    for page in virdana virdana-chart; do
        gzip -t "$prefix/share/man/man1/$page.1.gz" || fail "no manual page $page(1)"
    done
    local entry="$prefix/share/applications/invalid.virdana.virdana.desktop"
    desktop-file-validate "$entry" || fail "desktop entry does not validate"
    [ -f "$prefix/share/metainfo/invalid.virdana.virdana.metainfo.xml" ] || fail "no AppStream metadata"

    local command
    mapfile -t command < <(python3 "$here/desktop_exec.py" "$entry")
    [ "${command[0]:-}" = "$prefix/bin/virdana" ] || fail "the desktop entry starts '${command[*]}'"

    rm -f "$work/opened"
    (cd "$work/elsewhere"
     PATH="$work/viewer:$PATH" QT_QPA_PLATFORM=offscreen \
         ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
         timeout 30 env LD_PRELOAD="$probe" "${command[@]}") \
        || fail "the installed program did not exit with status 0"

    for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
    local opened
    opened=$(cat "$work/opened" 2>/dev/null || true)
    [ "$opened" = "$prefix/lib/virdana/data/th.txt" ] || fail "opened '$opened'"
    [ -s "$opened" ] || fail "the opened text is missing"
    echo "installed program opened $opened"
}

check_prefix "$work/prefix with space"
check_prefix "$work/prefix \"quoted\" \$HOME 100% \`x\` (1)"
