#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks install_missing from scripts/packages.sh against stand-ins for id,
# sudo, dpkg-query and apt-get: who may install, that apt asks nothing
# (DEBIAN_FRONTEND reaches it through sudo), and what the user sees.
# Usage: install_missing_test.sh SOURCE-DIR
set -uo pipefail
packages_script=$1/scripts/packages.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# The stand-ins read the case from FAKE_* variables and note each apt-get
# call in $work/apt-calls: through sudo or not, and the DEBIAN_FRONTEND it got.
cat >"$work/bin/id" <<'STUB'
#!/bin/sh
case $1 in -u) echo "$FAKE_UID" ;; -nG) echo "$FAKE_GROUPS" ;; esac
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
case $1 in
    -n) [ "$FAKE_SUDO" = nopasswd ]; exit ;;
    -v) exit 0 ;;
esac
# As sudo does: a clean environment, then its own VAR=value arguments.
exec env -i PATH="$PATH" FAKE_CALLS="$FAKE_CALLS" FAKE_APT_FAILS="$FAKE_APT_FAILS" \
    FAKE_VIA=sudo "$@"
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for package; do :; done
case " $FAKE_INSTALLED " in *" $package "*) echo 'install ok installed' ;; esac
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "${FAKE_VIA:-as is}: DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} apt-get $*" >>"$FAKE_CALLS"
case " $* " in *" install "*) ;; *) exit 0 ;; esac
echo "Reading package lists..."
echo "Need to get 12.3 MB of archives."
echo "After this operation, 45.6 MB of additional disk space will be used."
echo "dlstatus:1:0:Retrieving file 1 of 2"
echo "dlstatus:2:50.0000:Retrieving file 2 of 2"
echo "Fetched 12.3 MB in 1s (12.3 MB/s)"
echo "Selecting previously unselected package libfoo."
echo "pmstatus:libfoo:57.1429:Installing libfoo (amd64)"
echo "debconf: unable to initialize frontend: Dialog" >&2
echo "Setting up libfoo (1.0) ..."
if [ "$FAKE_APT_FAILS" = yes ]; then
    echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
    exit 100
fi
echo "pmstatus:libfoo:100:Installed libfoo (amd64)"
STUB
chmod +x "$work"/bin/*

failures=0
# Usage: check NAME UID GROUPS SUDO INSTALLED APT-FAILS EXPECTED-STATUS
#            EXPECTED-OUTPUT EXPECTED-APT-CALLS
check() {
    local name=$1 output status calls
    rm -f "$work/apt-calls"
    touch "$work/apt-calls"
    output=$(PATH="$work/bin:$PATH" FAKE_UID=$2 FAKE_GROUPS=$3 FAKE_SUDO=$4 FAKE_INSTALLED=$5 \
        FAKE_APT_FAILS=$6 FAKE_CALLS="$work/apt-calls" TMPDIR="$work" \
        bash -c '. "$1" && install_missing cmake g++' - "$packages_script" 2>&1)
    status=$?
    # The log's name changes from run to run.
    output=${output//"$work"/WORK}
    output=$(sed 's/virdana-apt\.[A-Za-z0-9]*/virdana-apt.LOG/' <<<"$output")
    calls=$(cat "$work/apt-calls")
    if [ "$status" -ne "$7" ] || [ "$output" != "$8" ] || [ "$calls" != "$9" ]; then
        echo "FAIL $name: status $status (expected $7)"
        echo "--- output:"; printf '%s\n' "$output"
        echo "--- expected:"; printf '%s\n' "$8"
        echo "--- apt-get calls:"; printf '%s\n' "$calls"
        echo "--- expected:"; printf '%s\n' "$9"
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

installed_output='Installing cmake g++ and what they need (minutes on a fresh system)
Need to get 12.3 MB of archives.
After this operation, 45.6 MB of additional disk space will be used.
Downloading: 50%
Fetched 12.3 MB in 1s (12.3 MB/s)
Installing: 57%
Installing: 100%'
apt_calls() { # HOW
    echo "$1: DEBIAN_FRONTEND=noninteractive apt-get -q -o APT::Status-Fd=1 update"
    echo "$1: DEBIAN_FRONTEND=noninteractive apt-get -q -o APT::Status-Fd=1 install -y --no-install-recommends cmake g++"
}

check "all installed already" 1000 users none "cmake g++" no 0 "" ""
check "neither root nor sudo" 1000 users none "" no 1 \
    "Packages are missing that only root can install; as root, run: apt-get install --no-install-recommends cmake g++" ""
check "only what is missing" 1000 users none "cmake" no 1 \
    "Packages are missing that only root can install; as root, run: apt-get install --no-install-recommends g++" ""
check "root" 0 root none "" no 0 "$installed_output" "$(apt_calls "as is")"
check "sudo without a password" 1000 users nopasswd "" no 0 "$installed_output" "$(apt_calls sudo)"
check "sudo group, with a password" 1000 "users sudo" none "" no 0 "$installed_output" "$(apt_calls sudo)"
check "apt fails" 1000 users nopasswd "" yes 1 \
    "Installing cmake g++ and what they need (minutes on a fresh system)
Need to get 12.3 MB of archives.
After this operation, 45.6 MB of additional disk space will be used.
Downloading: 50%
Fetched 12.3 MB in 1s (12.3 MB/s)
Installing: 57%
apt-get failed; the end of its output follows, all of it is in WORK/virdana-apt.LOG
apt-get update
apt-get install -y --no-install-recommends cmake g++
Reading package lists...
Need to get 12.3 MB of archives.
After this operation, 45.6 MB of additional disk space will be used.
Fetched 12.3 MB in 1s (12.3 MB/s)
Selecting previously unselected package libfoo.
debconf: unable to initialize frontend: Dialog
Setting up libfoo (1.0) ...
E: Sub-process /usr/bin/dpkg returned an error code (1)" "$(apt_calls sudo)"
[ "$failures" -eq 0 ]
