# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: writes the desktop entry with an Exec line that names
# the installed launcher by its absolute path, so that the menu starts the
# program wherever it was installed, on PATH or not.
#   VIRDANA_DESKTOP_SOURCE  the desktop entry to install, under its own name
#   VIRDANA_BINDIR          the launcher's folder, relative to the prefix or absolute
#   VIRDANA_APPLICATIONS    the entry's folder, relative to the prefix or absolute

function(virdana_install_path relative result)
    if(IS_ABSOLUTE "${relative}")
        set(${result} "${relative}" PARENT_SCOPE)
    else()
        set(${result} "${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
    endif()
endfunction()

# The path as one argument of an Exec key: quoted where it holds a reserved
# character, then escaped for a desktop entry's string value.
function(virdana_exec_argument path result)
    if(path MATCHES "[\n\r]")
        message(FATAL_ERROR "The desktop entry cannot start a program whose path holds a line break: ${path}")
    endif()
    set(argument "${path}")
    if(argument MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" argument "${argument}")
        set(argument "\"${argument}\"")
    endif()
    string(REPLACE "\\" "\\\\" argument "${argument}")
    string(REPLACE "%" "%%" argument "${argument}")
    set(${result} "${argument}" PARENT_SCOPE)
endfunction()

virdana_install_path("${VIRDANA_BINDIR}" bindir)
virdana_install_path("${VIRDANA_APPLICATIONS}" applications)
virdana_exec_argument("${bindir}/virdana" exec)

file(READ "${VIRDANA_DESKTOP_SOURCE}" entry)
if(NOT entry MATCHES "\nExec=[^\n]*")
    message(FATAL_ERROR "${VIRDANA_DESKTOP_SOURCE} has no Exec line")
endif()
string(REPLACE "${CMAKE_MATCH_0}" "\nExec=${exec}" entry "${entry}")
get_filename_component(name "${VIRDANA_DESKTOP_SOURCE}" NAME)
set(destination "$ENV{DESTDIR}${applications}/${name}")
message(STATUS "Installing: ${destination}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${applications}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
