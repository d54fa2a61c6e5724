# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DFROM=folder -DTO=folder -P windows_texts.cmake
# The texts as Windows' Notepad shows them in every version since Windows 7:
# a UTF-8 byte-order mark and CRLF line ends.
string(ASCII 239 187 191 bom)
file(GLOB texts "${FROM}/*.txt")
file(MAKE_DIRECTORY "${TO}")
foreach(text IN LISTS texts)
    get_filename_component(name "${text}" NAME)
    file(READ "${text}" content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\n" "\r\n" content "${content}")
    file(WRITE "${TO}/${name}" "${bom}${content}")
endforeach()
message(STATUS "Installing: ${TO} (texts with CRLF and a byte-order mark)")
