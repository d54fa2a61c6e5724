#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installer_test.sh SETUP OLDER_SETUP NOTEPAD SHORTCUT_TARGET WORK_DIR
# The installer on a clean Windows (a new wine prefix), silent as an
# administrator's script would run it: over an older version's install
# (OLDER_SETUP, version 1.0 with files this version no longer ships), then
# over itself; the Start-menu shortcut read (SHORTCUT_TARGET) and started,
# and the installed program's "Разное › Теория" opening the system's
# Notepad (NOTEPAD, which records how it was started) on the installed
# data\th.txt; then the silent uninstall, which must leave the prefix's
# files and user.reg as they were, but for the user's own files.
set -euo pipefail
setup=$1 older=$2 notepad=$3 shortcut_target=$4 work=$5
: "${DISPLAY:?installer_test.sh needs an X display}"
rm -rf "$work"
mkdir -p "$work"
# No menu entries for the shortcuts in the home folder (winemenubuilder),
# and the prefix's notepad.exe rather than wine's own.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LC_ALL=ru_RU.UTF-8
export WINEDLLOVERRIDES="notepad.exe=n;winemenubuilder.exe=d"
unset WINEPATH
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
trap '"$wineserver" -k </dev/null >/dev/null 2>&1 || true' EXIT
failures=0
check() { if [ "$2" == "$3" ]; then echo "PASS $1"; else echo "FAIL $1: expected '$2', got '$3'"; failures=$((failures + 1)); fi; }
exists() { [ -e "$1" ] && echo yes || echo no; }
run() { wine "$@" </dev/null >/dev/null 2>&1; "$wineserver" -w; }

# The prefix's files, and the keys of its user.reg (their time stamps cut).
snapshot() {
    (cd "$WINEPREFIX" && find . | LC_ALL=C sort >"$work/$1.files")
    grep '^\[' "$WINEPREFIX/user.reg" | sed 's/\] [0-9]*$/]/' | LC_ALL=C sort >"$work/$1.keys"
}
# TEXT as user.reg writes it: \ and " escaped, the letters beyond ASCII as \x<hex>.
reg_form() {
    local text=$1 out="" char code i
    for ((i = 0; i < ${#text}; i++)); do
        char=${text:i:1}
        printf -v code '%d' "'$char"
        if [ "$char" == "\\" ] || [ "$char" == '"' ]; then
            out+="\\$char"
        elif [ "$code" -gt 127 ]; then
            printf -v char '\\x%x' "$code"
            out+=$char
        else
            out+=$char
        fi
    done
    printf '%s' "$out"
}
key='Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Virdana'
# A value of our uninstall key as user.reg holds it: "text" or dword:<hex>.
reg_value() {
    header="[$key]" name="\"$1\"=" awk '
        BEGIN { header = ENVIRON["header"]; name = ENVIRON["name"] }
        index($0, header " ") == 1 || $0 == header { inside = 1; next }
        inside && $0 == "" { exit }
        inside && index($0, name) == 1 { print substr($0, length(name) + 1); exit }
    ' "$WINEPREFIX/user.reg"
}

run wineboot -i
cp "$notepad" "$WINEPREFIX/drive_c/windows/system32/notepad.exe"
user_name=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public -printf '%f\n' | head -n 1)
home="$WINEPREFIX/drive_c/users/$user_name"
install_dir="$home/AppData/Local/Programs/Вирдана"
windows_install_dir="C:\\users\\$user_name\\AppData\\Local\\Programs\\Вирдана"
windows_shortcut="C:\\users\\$user_name\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Вирдана.lnk"
snapshot before

run "$older" /S
check "the older version installed" yes "$(exists "$install_dir/only-in-1.0.dll")"
run "$setup" /S
check "the older version's file this one no longer ships is gone" no "$(exists "$install_dir/only-in-1.0.dll")"
check "the older version's folder this one no longer ships is gone" no "$(exists "$install_dir/imageformats")"
# The same installer again, over its own install.
run "$setup" /S
for file in virdana.exe virdana-chart.exe LICENSE uninstall.exe data/th.txt data/vrd.txt \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll Qt6Widgets.dll; do
    check "$file installed" yes "$(exists "$install_dir/$file")"
done
check "58 texts" 58 "$(find "$install_dir/data" -name '*.txt' | wc -l)"

check "DisplayName" "\"$(reg_form Вирдана)\"" "$(reg_value DisplayName)"
check "DisplayVersion, the later version's" '"1.1"' "$(reg_value DisplayVersion)"
check "Publisher" "\"$(reg_form Вирдана)\"" "$(reg_value Publisher)"
check "DisplayIcon" "\"$(reg_form "$windows_install_dir\\virdana.exe,0")\"" "$(reg_value DisplayIcon)"
check "UninstallString" "\"$(reg_form "\"$windows_install_dir\\uninstall.exe\"")\"" "$(reg_value UninstallString)"
check "QuietUninstallString" "\"$(reg_form "\"$windows_install_dir\\uninstall.exe\" /S")\"" \
    "$(reg_value QuietUninstallString)"
check "NoModify" dword:00000001 "$(reg_value NoModify)"
check "NoRepair" dword:00000001 "$(reg_value NoRepair)"
# In KiB: the installed files' sizes, each rounded up to a whole KiB.
estimated=$(reg_value EstimatedSize | sed -n 's/^dword:\([0-9a-f]\{8\}\)$/\1/p')
estimated=$((16#${estimated:-0}))
read -r bytes count < <(find "$install_dir" -type f ! -name uninstall.exe -printf '%s\n' \
    | awk '{ s += $1; n++ } END { print s, n }')
check "EstimatedSize: the $((bytes / 1024)) KiB of the $count files" yes \
    "$([ "$estimated" -ge $((bytes / 1024)) ] && [ "$estimated" -le $((bytes / 1024 + count)) ] \
        && echo yes || echo "no, $estimated")"

# The shortcut as the shell reads it, then started as the Start menu does.
check "the Start-menu shortcut" "$windows_install_dir\\virdana.exe|$windows_install_dir|" \
    "$(wine "$shortcut_target" "$windows_shortcut" 2>/dev/null | tr -d '\r')"
check "no desktop shortcut unless asked for" no "$(exists "$home/Desktop/Вирдана.lnk")"
export VIRDANA_NOTEPAD_RECORD
VIRDANA_NOTEPAD_RECORD="Z:${work//\//\\}\\notepad.txt"
wine start "$windows_shortcut" </dev/null >/dev/null 2>&1
window=$(timeout 90 xdotool search --sync --onlyvisible --name '^Вирдана$' | head -n 1 || true)
check "the shortcut starts the program" yes "$([ -n "$window" ] && echo yes || echo no)"
if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" || true
    sleep 1
    # The menu bar by Alt, the sixth menu ("Разное"), its first item.
    xdotool key --delay 150 alt Right Right Right Right Right Down Return
    for _ in $(seq 100); do
        [ -s "$work/notepad.txt" ] && break
        sleep 0.1
    done
    check "Разное › Теория opens Notepad on the installed data\\th.txt" "1|$windows_install_dir\\data\\th.txt" \
        "$(cat "$work/notepad.txt" 2>/dev/null || true)"
    xdotool key alt+F4
fi
# Whatever is left running is ended before the uninstall.
timeout 30 "$wineserver" -w || "$wineserver" -k

# The user's own files, in the install folder and in %APPDATA%\virdana,
# stay with the folders that hold them.
mkdir -p "$home/AppData/Roaming/virdana"
echo 'the user data' >"$home/AppData/Roaming/virdana/settings.ini"
echo 'the user notes' >"$install_dir/мои заметки.txt"
run "$windows_install_dir\\uninstall.exe" /S
check "the user's data kept" yes "$(exists "$home/AppData/Roaming/virdana/settings.ini")"
check "the user's file in the install folder kept" yes "$(exists "$install_dir/мои заметки.txt")"
rm "$home/AppData/Roaming/virdana/settings.ini" "$install_dir/мои заметки.txt"
rmdir "$home/AppData/Roaming/virdana" "$install_dir" 2>/dev/null || true

# All else as before the installs, but for the system's own: the per-user
# programs folder (%LOCALAPPDATA%\Programs, empty), the uninstaller's copy
# of itself that it runs from in %TEMP% (which Windows' clean-up of the
# folder takes away; a process cannot delete its own file), and the
# Uninstall key that holds every program's entry.
snapshot after
check "no file of ours left" "" "$(LC_ALL=C comm -13 "$work/before.files" "$work/after.files" \
    | grep -vx "\./drive_c/users/$user_name/AppData/Local/Programs" \
    | grep -vE "^\./drive_c/users/$user_name/Temp/~nsu[0-9A-Za-z]*\.tmp(/Un\.exe)?$" || true)"
check "no file of the system's taken" "" "$(LC_ALL=C comm -23 "$work/before.files" "$work/after.files")"
check "no key of ours left" "" "$(LC_ALL=C comm -13 "$work/before.keys" "$work/after.keys" \
    | grep -vxF '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]' || true)"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
