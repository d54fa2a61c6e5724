# SPDX-License-Identifier: GPL-3.0-or-later
# The package's maintainer, "Name <address>", taken when the package is made
# as Debian's own tools take it: from DEBFULLNAME and DEBEMAIL, else from
# git's user.name and user.email. Empty when neither is set.
function(virdana_package_maintainer source_dir result)
    set(name "$ENV{DEBFULLNAME}")
    set(address "$ENV{DEBEMAIL}")
    if(address MATCHES "^(.*[^ ]) *<(.+)>$")
        # DEBEMAIL may hold the whole "Name <address>".
        set(name "${CMAKE_MATCH_1}")
        set(address "${CMAKE_MATCH_2}")
    endif()
    if(address STREQUAL "")
        find_program(git_program git)
        if(git_program)
            execute_process(COMMAND ${git_program} -C ${source_dir} config user.name
                OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            execute_process(COMMAND ${git_program} -C ${source_dir} config user.email
                OUTPUT_VARIABLE address OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
    endif()
    if(name STREQUAL "" OR address STREQUAL "")
        set(${result} "" PARENT_SCOPE)
    else()
        set(${result} "${name} <${address}>" PARENT_SCOPE)
    endif()
endfunction()
