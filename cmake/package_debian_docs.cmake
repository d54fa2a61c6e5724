# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack while it installs the files of the package: the copyright file
# and the compressed changelog in /usr/share/doc/virdana, the changelog signed
# by the package's maintainer.
set(doc "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/doc/virdana")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_VIRDANA_SOURCE_DIR}/docs/debian/copyright" "${doc}/copyright")

set(VIRDANA_PACKAGE_MAINTAINER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
configure_file("${CPACK_VIRDANA_SOURCE_DIR}/docs/debian/changelog" "${doc}/changelog.Debian" @ONLY)
find_program(gzip_program gzip REQUIRED)
execute_process(COMMAND ${gzip_program} -9nf "${doc}/changelog.Debian" COMMAND_ERROR_IS_FATAL ANY)
