#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program as the Debian package does (under /usr, in a DESTDIR)
# and checks its AppStream metadata there, as a software centre finds it:
# appstreamcli finds no error, warning or hint in it and finds the desktop
# entry it names, and metainfo_check.py finds it in step with the entry, the
# project's version, the installed commands and the screenshot. Then breaks
# copies of the tree one way at a time, to see each check catch it.
#   appstream_test.sh BUILD_DIR VERSION DOCS_DIR
# appstreamcli runs with --no-net: the screenshot's address cannot be
# reached (the project has no web site yet) and the tests run offline.
# The id's top-level domain, .invalid, is one that no one can own, chosen
# on purpose: the validator's hint that it does not know it is not counted.
set -euo pipefail
build=$(realpath "$1")
version=$2
docs=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
id=invalid.virdana.virdana
metainfo=usr/share/metainfo/$id.metainfo.xml
entry=usr/share/applications/$id.desktop
[ -f "$work/root/$metainfo" ] || fail "no /$metainfo installed"

# Prints what is wrong with the tree ROOT, and fails if anything is.
check() {
    appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$1" \
        && python3 "$here/metainfo_check.py" "$1" "${2:-$version}" "$docs"
}
check "$work/root" || fail "the installed metadata does not pass"

# Each case: a name, the file to change (or remove), a sed script, the
# version to check against (empty: the project's), and a piece of the
# report that must name the fault.
cases=(
    "entry missing|$entry|remove||desktop-file-not-found"
    "category|$entry|s/^Categories=.*/Categories=Education;Science;/||categories"
    "Russian name|$entry|s/^Name\\[ru\\]=.*/Name[ru]=Другое/||Name[ru]"
    "English summary lost|$metainfo|/<summary>/d||summary-missing"
    "new version|$metainfo||9.9|newest release"
    "command not listed|$metainfo|/<binary>virdana-chart</d||provides the binaries"
    "screenshot size|$metainfo|s/width=\"[0-9]*\"/width=\"1\"/||screenshot"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name file script case_version expected <<<"$case"
    # Without lib/, which nothing here reads.
    rm -rf "$work/broken"
    mkdir -p "$work/broken/usr"
    cp -a "$work/root/usr/bin" "$work/root/usr/share" "$work/broken/usr/"
    if [ "$script" = remove ]; then
        rm "$work/broken/$file"
    elif [ -n "$script" ]; then
        sed -i "$script" "$work/broken/$file"
        ! cmp -s "$work/root/$file" "$work/broken/$file" || fail "$name: the case changed nothing"
    fi
    if report=$(check "$work/broken" "$case_version" 2>&1); then
        fail "$name: not caught"
    fi
    grep -qF -- "$expected" <<<"$report" || fail "$name: caught, but not as '$expected': $report"
    echo "caught: $name"
done
