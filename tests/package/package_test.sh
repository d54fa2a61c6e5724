#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build and checks it as a user meets it:
# lintian finds no error in it; in a fresh Debian 12 root (debootstrap,
# minbase, from this machine's Debian mirror) `apt-get install ./virdana_…deb`
# brings its dependencies, the program started by its desktop entry's Exec
# line opens its texts, and `apt-get remove virdana` leaves nothing of it.
#   package_test.sh BUILD_DIR PROBE_LIBRARY
# Exits with 77 (skipped) where this machine cannot make a root. The base
# root and the downloaded packages are kept in
# ${XDG_CACHE_HOME:-~/.cache}/virdana/package-test, so that a second run
# downloads little.
set -euo pipefail
build=$(realpath "$1")
probe=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../..")
suite=bookworm

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $(date +%T) $*"; }

[ "$(id -u)" -eq 0 ] || skip "making a Debian root takes root (debootstrap, chroot): run the tests as root to include this one"
command -v debootstrap >/dev/null || skip "making a Debian root takes debootstrap: install the package debootstrap"
for tool in cpack lintian dpkg-deb python3 flock; do
    command -v "$tool" >/dev/null || fail "no $tool"
done

work=$(mktemp -d -t virdana-package.XXXXXX)
# Nothing is ever mounted in $work outside the short-lived namespaces below.
trap 'rm -rf --one-file-system "$work"' EXIT

# What a root takes that a container may withhold even from root.
unshare --mount --pid --fork --mount-proc true 2>/dev/null \
    || skip "this machine does not let root mount /proc in a namespace of its own (unshare), which the root needs"
chroot / true 2>/dev/null || skip "this machine does not let root change its root folder (chroot)"
mknod "$work/null" c 1 3 2>/dev/null || skip "this machine does not let root make device files (mknod), which debootstrap needs"
rm -f "$work/null"
root="$work/root"
log="$work/log"

# Runs a command inside the root, in a mount namespace of its own that takes
# its /proc and /dev/pts with it when it ends.
in_root() {
    unshare --mount --pid --fork --kill-child -- sh -c '
        mount -t proc proc "$0/proc" &&
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$0/dev/pts" &&
        mount --bind "$0/dev/pts/ptmx" "$0/dev/ptmx" &&
        exec chroot "$0" "$@"' "$root" \
        env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
# Runs a long command with its output in the log, shown only when it fails.
quietly() {
    "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "$* failed"; }
}

step "Making the package"
if [ -z "${DEBEMAIL:-}" ] && [ -z "$(git -C "$source_dir" config user.email 2>/dev/null)" ]; then
    # No one on this machine to name as its maintainer: this package is only
    # tested, never handed out.
    export DEBFULLNAME="Virdana package test" DEBEMAIL="package-test@example.invalid"
fi
(cd "$build" && quietly cpack -G DEB -B "$work/package")
architecture=$(dpkg --print-architecture)
mapfile -t made < <(cd "$work/package" && ls -- *.deb)
[ "${#made[@]}" -eq 1 ] || fail "cpack made '${made[*]}', not one package"
deb=${made[0]}
version=$(dpkg-deb -f "$work/package/$deb" Version)
[ "$deb" = "virdana_${version}_${architecture}.deb" ] || fail "the package is called $deb"
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+-1$ ]] || fail "version $version is not upstream version and Debian revision 1"
echo "made $deb"

step "Checking its contents"
contents=$(dpkg-deb -c "$work/package/$deb" | awk '{ print $6 }')
for path in ./usr/bin/virdana ./usr/bin/virdana-chart ./usr/lib/virdana/virdana \
    ./usr/lib/virdana/data/vrd.txt ./usr/share/applications/invalid.virdana.virdana.desktop \
    ./usr/share/metainfo/invalid.virdana.virdana.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/virdana.png ./usr/share/man/man1/virdana.1.gz \
    ./usr/share/man/man1/virdana-chart.1.gz ./usr/share/doc/virdana/copyright \
    ./usr/share/doc/virdana/changelog.Debian.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package holds no $path"
done
texts=$(grep -c '^\./usr/lib/virdana/data/.*\.txt$' <<<"$contents" || true)
[ "$texts" -eq 58 ] || fail "the package holds $texts texts, not 58"
depends=$(dpkg-deb -f "$work/package/$deb" Depends)
grep -q 'libqt6widgets6 (>= ' <<<"$depends" || fail "dependencies not worked out from the binaries: $depends"
[ "$(dpkg-deb -f "$work/package/$deb" Recommends)" = xdg-utils ] || fail "xdg-utils is not recommended"

step "lintian"
lintian_status=0
lintian --fail-on error "$work/package/$deb" >"$log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

# This machine's Debian mirror for each of the suite's archives, from its
# apt sources in either format.
mirrors() {
    local lists=() list sources
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && lists+=("$list")
    done
    {
        [ "${#lists[@]}" -eq 0 ] \
            || sed -nE 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+([^[:space:]]+).*/\2 \3/p' "${lists[@]}"
        for sources in /etc/apt/sources.list.d/*.sources; do
            [ -f "$sources" ] || continue
            awk 'BEGIN { RS = ""; FS = "\n" }
                 {
                     types = uris = suites = ""
                     for (i = 1; i <= NF; ++i) {
                         if ($i ~ /^Types:/) types = substr($i, 7)
                         if ($i ~ /^URIs:/) uris = substr($i, 6)
                         if ($i ~ /^Suites:/) suites = substr($i, 8)
                     }
                     if (types !~ /(^|[ \t])deb([ \t]|$)/) next
                     n = split(uris, u, /[ \t]+/); m = split(suites, s, /[ \t]+/)
                     for (i = 1; i <= n; ++i) for (j = 1; j <= m; ++j)
                         if (u[i] != "" && s[j] != "") print u[i], s[j]
                 }' "$sources"
        done
    } | awk -v suite="$suite" '$2 == suite || $2 == suite "-updates" || $2 == suite "-security"' | awk '!seen[$2]++'
}
mapfile -t archives < <(mirrors)
mirror=$(printf '%s\n' "${archives[@]}" | awk -v suite="$suite" '$2 == suite { print $1 }')
if [ -z "$mirror" ]; then
    mirror=http://deb.debian.org/debian
    archives=("$mirror $suite")
    echo "no $suite mirror in this machine's apt sources: using $mirror"
fi

cache="${XDG_CACHE_HOME:-$HOME/.cache}/virdana/package-test"
mkdir -p "$cache/archives"
exec 9>"$cache/lock"
flock 9
base="$cache/debian12-minbase.tar"
if [ ! -s "$base" ]; then
    step "Making a Debian 12 root with debootstrap from $mirror (once: it is kept in $cache)"
    mkdir "$root"
    quietly debootstrap --variant=minbase "$suite" "$root" "$mirror"
    # With the package lists, which later runs only bring up to date, and
    # without debootstrap's downloaded packages.
    printf 'deb %s main\n' "${archives[@]}" > "$root/etc/apt/sources.list"
    quietly in_root apt-get update
    quietly in_root apt-get clean
    tar -C "$root" --numeric-owner -cf "$base.partial" . && mv "$base.partial" "$base"
    rm -rf --one-file-system "$root"
fi

step "Unpacking a fresh root"
mkdir "$root"
tar -C "$root" --numeric-owner -xpf "$base"
printf 'deb %s main\n' "${archives[@]}" > "$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
cp -l "$cache/archives/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null \
    || cp "$cache/archives/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
cp "$work/package/$deb" "$root/tmp/"
chmod 644 "$root/tmp/$deb"

step "apt-get update"
quietly in_root apt-get update
step "apt-get install ./$deb, with its dependencies"
# Without the recommended packages, which would bring GTK for Qt's platform
# theme: what the package depends on must be enough by itself.
quietly in_root env -C /tmp apt-get install -y --no-install-recommends "./$deb"
[ "$(in_root dpkg-query -W -f='${db:Status-Abbrev}' virdana)" = "ii " ] || fail "virdana is not installed"
step "Keeping the downloaded packages for the next run"
# Without those the mirror has since replaced.
quietly in_root apt-get autoclean
rm -f "$cache/archives/"*.deb
cp "$root/var/cache/apt/archives/"*.deb "$cache/archives/" 2>/dev/null || true

step "Starting the program from its desktop entry's Exec line"
mapfile -t command < <(python3 "$source_dir/tests/install/desktop_exec.py" "$root/usr/share/applications/invalid.virdana.virdana.desktop")
[ "${command[0]:-}" = /usr/bin/virdana ] || fail "the desktop entry starts '${command[*]}'"
# A stand-in viewer that records what it was asked to open; the probe
# chooses "Теория" and then "Выход".
mkdir -p "$root/tmp/viewer"
cat > "$root/tmp/viewer/notepad" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$1" >> /tmp/opened
SCRIPT
chmod +x "$root/tmp/viewer/notepad"
cp "$probe" "$root/tmp/start_probe.so"
install -d -m 700 "$root/tmp/runtime"
in_root env PATH=/tmp/viewer:/usr/bin:/bin QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime \
    LD_PRELOAD=/tmp/start_probe.so timeout 60 "${command[@]}" \
    || fail "the installed program did not exit with status 0"
for _ in $(seq 50); do [ -s "$root/tmp/opened" ] && break; sleep 0.1; done
opened=$(cat "$root/tmp/opened" 2>/dev/null || true)
[ "$opened" = /usr/lib/virdana/data/th.txt ] || fail "opened '$opened'"
[ -s "$root$opened" ] || fail "the opened text is missing"
echo "the installed program opened $opened"
chart=$(in_root virdana-chart 05.10.1985)
grep -qx 'Второй ряд: 29111910' <<<"$chart" || fail "virdana-chart in the root printed: $chart"

step "apt-get remove virdana"
in_root dpkg-query -L virdana > "$work/files"
quietly in_root apt-get remove -y virdana
status=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' virdana 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = "un " ] || fail "after removal dpkg still lists virdana as '$status'"
while read -r path; do
    [ -e "$root$path" ] || [ -L "$root$path" ] || continue
    if [ -d "$root$path" ] && [ ! -L "$root$path" ]; then
        in_root dpkg-query -S "$path" </dev/null >/dev/null 2>&1 || fail "left behind: the folder $path"
    else
        fail "left behind: $path"
    fi
done < "$work/files"
left=$(find "$root" -path "$root/tmp" -prune -o -iname '*virdana*' -print)
[ -z "$left" ] || fail "left behind: $left"
echo "nothing of the package is left"
step "Done"
