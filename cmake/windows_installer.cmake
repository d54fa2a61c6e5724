# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows installer from a folder of the program's files:
#   cmake -DMAKENSIS=makensis -DSCRIPT=resources/installer.nsi -DPAYLOAD=folder
#         -DVERSION=1.1 -DLIST=files.nsh -DOUTPUT=setup.exe -P windows_installer.cmake
# LIST is written first: the installer's File lines and the uninstaller's
# Delete lines for every file in PAYLOAD, and RMDir (never /r) for each of
# its folders, the deepest first, so that a folder goes only once empty.
foreach(variable MAKENSIS SCRIPT PAYLOAD VERSION LIST OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "windows_installer.cmake needs -D${variable}=...")
    endif()
endforeach()
if(NOT EXISTS "${PAYLOAD}/virdana.exe" OR NOT EXISTS "${PAYLOAD}/LICENSE")
    message(FATAL_ERROR "${PAYLOAD} holds no virdana.exe or LICENSE")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${PAYLOAD}" "${PAYLOAD}/*")
list(SORT files)
set(folders "")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    while(NOT folder STREQUAL "")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)

# A path inside the install folder, as NSIS reads it: Windows separators,
# and $ doubled.
function(nsis_path out path)
    string(REPLACE "$" "$$" path "${path}")
    string(REPLACE "/" "\\" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(install "!macro VIRDANA_INSTALL_FILES\n")
set(uninstall "!macro VIRDANA_UNINSTALL_FILES\n")
set(current_folder "-")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    if(NOT folder STREQUAL current_folder)
        nsis_path(windows_folder "${folder}")
        if(folder STREQUAL "")
            string(APPEND install "    SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install "    SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
        endif()
        set(current_folder "${folder}")
    endif()
    string(REPLACE "$" "$$" source "${PAYLOAD}/${file}")
    string(APPEND install "    File \"${source}\"\n")
    nsis_path(windows_file "${file}")
    string(APPEND uninstall "    Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# The deepest folders first: a/b before a.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    nsis_path(windows_folder "${folder}")
    string(APPEND uninstall "    RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
string(APPEND install "!macroend\n")
string(APPEND uninstall "!macroend\n")
file(WRITE "${LIST}" "; Written by windows_installer.cmake from ${PAYLOAD}\n${install}${uninstall}")

file(REMOVE "${OUTPUT}")
execute_process(
    COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-DVERSION=${VERSION}" "-DPAYLOAD=${PAYLOAD}"
            "-DFILES=${LIST}" "-DOUTFILE=${OUTPUT}" "${SCRIPT}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${OUTPUT}")
    message(FATAL_ERROR "makensis failed (${status})")
endif()
