# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, and the Debian package made from the install rules:
#   cpack -G DEB    (in the build folder)
# gives virdana_<version>-1_<architecture>.deb.

# Manual pages, compressed as Debian installs them (no name or time stamp in
# the gzip header, so that the same page always gives the same file).
find_program(VIRDANA_GZIP gzip REQUIRED)
set(manual_pages)
foreach(page virdana.1 virdana-chart.1)
    set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/man/${page} ${CMAKE_BINARY_DIR}/man/${page}
        COMMAND ${VIRDANA_GZIP} -9nf ${CMAKE_BINARY_DIR}/man/${page}
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page} VERBATIM)
    list(APPEND manual_pages ${compressed})
endforeach()
add_custom_target(virdana_manual_pages ALL DEPENDS ${manual_pages})
# Built with the program, so that an install right after building it finds them.
add_dependencies(virdana virdana_manual_pages)
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME virdana)
if(PROJECT_VERSION_PATCH STREQUAL "")
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}.0)
else()
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pythagorean square (psychomatrix) of a birth date")
# Follows the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Вирдана draws the Pythagorean square (psychomatrix) of a date picked in its
window: the date's digits, the row of four working values, how often each
digit 1 to 9 occurs in them, set out in the 3×3 square, and the totals of
its rows, columns and diagonals. Its menus open 58 reference texts, in
Russian, that interpret each result. The window speaks Russian.

The command virdana-chart writes the same chart for any number of dates,
as text, JSON or CSV.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the two programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opens the texts on a desktop where there is no command called notepad.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# Installed under /usr with DESTDIR, so that the install rules see the real
# prefix: the desktop entry names the launcher by /usr/bin/virdana.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The maintainer is whoever makes the package (see package_maintainer.cmake),
# found when cpack runs; the copyright file and the changelog go into the
# package only.
set(CPACK_VIRDANA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_config.cmake)
set(CPACK_INSTALL_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_debian_docs.cmake)
include(CPack)
