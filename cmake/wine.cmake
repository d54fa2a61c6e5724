# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows build's programs and tests run on this machine through wine, in
# a prefix of the build's own (made by tests/windows/wine-run.in), with Qt's
# and the MinGW runtime's DLLs found where they are (the zip carries its own
# copies instead).
find_program(VIRDANA_WINE wine REQUIRED)
find_program(VIRDANA_WINESERVER NAMES wineserver PATHS /usr/lib/wine /usr/lib/wine64 REQUIRED)

set(VIRDANA_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)

set(VIRDANA_WINEPATH "Z:${VIRDANA_QT_WINDOWS}/bin;Z:${VIRDANA_GCC_DLL_DIR};Z:${VIRDANA_WINPTHREAD_DLL_DIR}")
string(REPLACE "/" "\\" VIRDANA_WINEPATH "${VIRDANA_WINEPATH}")
configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.in ${CMAKE_BINARY_DIR}/wine-run.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/wine-run INPUT ${CMAKE_BINARY_DIR}/wine-run.in
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
