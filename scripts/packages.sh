# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages named in the arguments that are missing.
# Sourced by the run and test scripts.
#
# Not as root, it installs through sudo where the user may use it: without a
# password, or as a member of the sudo group (sudo then asks for the
# password). Anyone else gets one line that says what to run as root.
# apt's own output goes to a log, shown only if apt fails; what remains on
# screen is the sizes apt states and one line of progress for each step.
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=(env)
    if [ "$(id -u)" -ne 0 ]; then
        if ! may_sudo; then
            echo "Packages are missing that only root can install; as root, run:" \
                "apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
        # Any password prompt comes now, before the progress line.
        sudo -v || return 1
    fi

    echo "Installing ${missing[*]} and what they need (minutes on a fresh system)"
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/virdana-apt.XXXXXX")
    if apt_with_progress "$log" "Updating the package lists" update \
        && apt_with_progress "$log" Downloading install -y --no-install-recommends "${missing[@]}"; then
        rm -f "$log"
        return 0
    fi
    echo "apt-get failed; the end of its output follows, all of it is in $log" >&2
    tail -n 30 "$log" >&2
    return 1
}

# Whether sudo will run commands as root for this user.
may_sudo() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    id -nG | grep -qwE 'sudo|admin|wheel'
}

# Runs apt-get as root (the caller's as_root), non-interactively, with its
# output in LOG and its progress on screen.
# Usage: apt_with_progress LOG DOWNLOAD-LABEL APT-GET-ARGUMENTS...
apt_with_progress() {
    local log=$1 download_label=$2
    shift 2
    echo "apt-get $*" >>"$log"
    "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get -q -o APT::Status-Fd=1 "$@" 2>&1 \
        | show_apt_progress "$log" "$download_label"
    return "${PIPESTATUS[0]}"
}

# Reads apt-get's output with its status lines. Shows the sizes it states
# and each step's progress: on a terminal one line per step that counts up,
# elsewhere a line at every tenth. Everything else goes to LOG.
# Usage: show_apt_progress LOG DOWNLOAD-LABEL
show_apt_progress() {
    local log=$1 download_label=$2
    local line step percent shown=""
    while IFS= read -r line; do
        case $line in
            dlstatus:* | pmstatus:*)
                [ "${line%%:*}" = dlstatus ] && step=$download_label || step=Installing
                percent=${line#*:*:}
                percent=${percent%%[.:]*}
                # Nothing yet at 0 %: apt states the sizes just after it.
                [ "$percent" -gt 0 ] 2>/dev/null || continue
                if [ -t 1 ]; then
                    [ "$step: $percent" = "$shown" ] && continue
                    [ -n "$shown" ] && [ "${shown%: *}" != "$step" ] && echo
                    printf '\r%s: %3d%%' "$step" "$percent"
                    shown="$step: $percent"
                elif [ "$step: $((percent / 10))" != "$shown" ]; then
                    echo "$step: $percent%"
                    shown="$step: $((percent / 10))"
                fi
                ;;
            "Need to get "* | "After this operation, "* | "Fetched "*)
                if [ -t 1 ] && [ -n "$shown" ]; then
                    echo
                    shown=""
                fi
                echo "$line" | tee -a "$log"
                ;;
            *) echo "$line" >>"$log" ;;
        esac
    done
    if [ -t 1 ] && [ -n "$shown" ]; then
        echo
    fi
}

# What the program needs to build: the compiler, CMake, Ninja and Qt 6 Widgets.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    fonts-dejavu-core)
# What running it on a desktop adds: the opener of the reference texts.
RUN_PACKAGES=(xdg-utils)
# What the tests add: benchmarks, clang with its sanitizers and libFuzzer,
# the checkers of the desktop entry and of the AppStream metadata, a JSON
# parser for the command-line tool; an X server, a window manager, a key
# presser, a screen reader's bus (D-Bus and AT-SPI) and a screen reader's
# client library (pyatspi) for the windows on X11; pdftotext to read a
# saved PDF back; and for the Debian package its dependency finder, lintian
# and debootstrap.
TEST_PACKAGES=(libbenchmark-dev clang libclang-rt-14-dev desktop-file-utils appstream python3 xvfb openbox
    xdotool dbus-daemon dbus-bin at-spi2-core python3-pyatspi poppler-utils dpkg-dev file lintian debootstrap)
# What the Windows build adds: the mingw-w64 cross compiler and resource
# compiler, apt's source tools for Qt's source package, and NSIS for the
# installer.
WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev xz-utils zip nsis)
# What the Windows tests add: wine to run the programs, an X server with a
# window manager for their windows and setxkbmap for a Russian layout to
# type in, and the locales wine takes its regional settings from.
WINDOWS_TEST_PACKAGES=(wine wine64 xvfb xauth openbox x11-utils x11-xkb-utils xdotool locales unzip poppler-utils)
