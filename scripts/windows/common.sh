# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, shared by scripts/windows/test and scripts/windows/package:
# Qt for Windows (made once per machine), the native build's tools, and the
# cross build in build-windows/. Sourced from the repository's top folder.
. scripts/packages.sh

# wine takes the regional settings from the locale, which must exist.
ensure_locales() {
    local locale missing=()
    for locale in "$@"; do
        locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}" || missing+=("$locale")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    for locale in "${missing[@]}"; do
        echo "Making the locale $locale"
        "${sudo[@]}" localedef -i "${locale%%.*}" -f UTF-8 "$locale"
    done
}

build_windows() {
    install_missing "${BUILD_PACKAGES[@]}" "${WINDOWS_BUILD_PACKAGES[@]}"
    local qt
    qt=$(scripts/windows/build-qt)
    # Tools that run during the build come from a native build.
    [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF -DVIRDANA_BENCHMARKS=OFF >/dev/null
    cmake --build build --target make_whole_document virdana-chart
    cmake -S . -B build-windows -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$qt" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        -DVIRDANA_HOST_BUILD="$PWD/build" \
        -DVIRDANA_BENCHMARKS=ON \
        "$@" >/dev/null
    cmake --build build-windows
    cmake --build build-windows --target windows_zip windows_installer
}
