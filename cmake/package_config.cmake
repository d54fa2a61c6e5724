# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes the package.
include(${CPACK_VIRDANA_SOURCE_DIR}/cmake/package_maintainer.cmake)
virdana_package_maintainer(${CPACK_VIRDANA_SOURCE_DIR} CPACK_DEBIAN_PACKAGE_MAINTAINER)
if(CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL "")
    message(FATAL_ERROR "Who makes the package? Set DEBFULLNAME and DEBEMAIL "
        "(or git's user.name and user.email) and run cpack again.")
endif()

# Without these CPack would make a package that depends on nothing.
find_program(VIRDANA_FILE_PROGRAM file)
find_program(VIRDANA_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(NOT VIRDANA_FILE_PROGRAM OR NOT VIRDANA_SHLIBDEPS_PROGRAM)
    message(FATAL_ERROR "The package's dependencies are worked out by dpkg-shlibdeps: "
        "install the Debian packages dpkg-dev and file, and run cpack again.")
endif()
