# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows build's programs and tests run on this machine through wine, in
# a prefix of the build's own, with Qt's and the MinGW runtime's DLLs found
# where they are (the zip carries its own copies instead).
find_program(VIRDANA_WINE wine REQUIRED)
find_program(VIRDANA_WINESERVER NAMES wineserver PATHS /usr/lib/wine /usr/lib/wine64 REQUIRED)

set(VIRDANA_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)

set(VIRDANA_WINEPATH "Z:${VIRDANA_QT_WINDOWS}/bin;Z:${VIRDANA_GCC_DLL_DIR};Z:${VIRDANA_WINPTHREAD_DLL_DIR}")
string(REPLACE "/" "\\" VIRDANA_WINEPATH "${VIRDANA_WINEPATH}")
configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# Every test of the build needs the prefix and one wineserver for them all;
# wine's own processes would otherwise hold CTest's output pipes open.
function(virdana_require_wine directory)
    get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
    foreach(test IN LISTS tests)
        if(NOT test MATCHES "^wine_(start|stop)$")
            set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        virdana_require_wine(${subdirectory})
    endforeach()
endfunction()
