# Installs the Debian packages named in the arguments that are missing.
# Sourced by the run and test scripts.
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What the program needs to build: the compiler, CMake, Ninja and Qt 6 Widgets.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    fonts-dejavu-core)
# What the tests add: benchmarks, clang with its sanitizers and libFuzzer,
# the desktop entry checker, a JSON parser for the command-line tool, and
# for the Debian package its dependency finder, lintian and debootstrap.
TEST_PACKAGES=(libbenchmark-dev clang libclang-rt-14-dev desktop-file-utils python3
    dpkg-dev file lintian debootstrap)
# What the Windows build adds: the mingw-w64 cross compiler and resource
# compiler, and apt's source tools for Qt's source package.
WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev xz-utils zip)
