# SPDX-License-Identifier: GPL-3.0-or-later
# Вирдана for 64-bit Windows, cross-built with mingw-w64 against the Qt that
# scripts/windows/build-qt makes: what the programs load, installed beside
# them, the zip a user unpacks anywhere, and the installer made from the
# same files.
get_filename_component(VIRDANA_QT_WINDOWS "${Qt6_DIR}/../../.." ABSOLUTE)

# The MinGW runtime's DLLs, which the Qt DLLs and the program load.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE VIRDANA_LIBSTDCXX_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE VIRDANA_WINPTHREAD_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(VIRDANA_GCC_DLL_DIR "${VIRDANA_LIBSTDCXX_DLL}" DIRECTORY)
get_filename_component(VIRDANA_WINPTHREAD_DLL_DIR "${VIRDANA_WINPTHREAD_DLL}" DIRECTORY)
set(VIRDANA_MINGW_RUNTIME_DLLS
    ${VIRDANA_LIBSTDCXX_DLL} ${VIRDANA_GCC_DLL_DIR}/libgcc_s_seh-1.dll ${VIRDANA_WINPTHREAD_DLL})
foreach(dll IN LISTS VIRDANA_MINGW_RUNTIME_DLLS)
    if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
        message(FATAL_ERROR "The MinGW runtime DLL ${dll} was not found")
    endif()
endforeach()

if(VIRDANA_GUI)
    install(FILES ${VIRDANA_MINGW_RUNTIME_DLLS}
        $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        $<TARGET_FILE:Qt6::PrintSupport>
        DESTINATION .)
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

set(VIRDANA_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/virdana-${PROJECT_VERSION}-windows-x64.zip)
add_custom_target(windows_zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/zip ${VIRDANA_WINDOWS_ZIP}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR}
            --prefix ${CMAKE_BINARY_DIR}/zip/virdana-${PROJECT_VERSION} --strip
    # The DLLs too carry no symbols in the zip.
    COMMAND sh -c "cd '${CMAKE_BINARY_DIR}/zip' && '${CMAKE_STRIP}' --strip-unneeded */*.dll */*/*.dll"
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip
            zip -q -r -9 ${VIRDANA_WINDOWS_ZIP} virdana-${PROJECT_VERSION}
    COMMENT "Making virdana-${PROJECT_VERSION}-windows-x64.zip"
    VERBATIM)

# The installer (resources/installer.nsi): the zip's files, installed for
# the current user with a Start-menu shortcut and an uninstaller.
find_program(VIRDANA_MAKENSIS makensis REQUIRED)
set(VIRDANA_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/virdana-${PROJECT_VERSION}-setup-x64.exe)
add_custom_target(windows_installer
    COMMAND ${CMAKE_COMMAND} -DMAKENSIS=${VIRDANA_MAKENSIS} -DSCRIPT=${PROJECT_SOURCE_DIR}/resources/installer.nsi
            -DPAYLOAD=${CMAKE_BINARY_DIR}/zip/virdana-${PROJECT_VERSION} -DVERSION=${PROJECT_VERSION}
            -DLIST=${CMAKE_BINARY_DIR}/installer-files.nsh -DOUTPUT=${VIRDANA_WINDOWS_SETUP}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows_installer.cmake
    COMMENT "Making virdana-${PROJECT_VERSION}-setup-x64.exe"
    VERBATIM)
add_dependencies(windows_installer windows_zip)
