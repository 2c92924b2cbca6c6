# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made by `cpack -G DEB` in the build folder:
# brevia_<version>_<arch>.deb, installing under /usr.
# CPack makes the binary package alone, which has no Build-Depends field: what
# building needs is in scripts/setup.sh, among it qt6-l10n-tools (lupdate and
# lrelease) and qt6-tools-dev (their CMake functions) for the translation
# catalogues, which are compiled into the program.

set(BREVIA_MAINTAINER "The Brevia developers <maintainers@brevia.invalid>" CACHE STRING
    "Maintainer of the Debian package, as: Name <address>")

# Debian wants its copyright file and changelog beside every package's documents.
set(brevia_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/brevia)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in packaging/changelog @ONLY)
add_custom_command(OUTPUT packaging/changelog.gz
    COMMAND ${GZIP} -9 -n -k -f changelog
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(brevia_package_docs ALL DEPENDS packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${brevia_docdir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides RENAME brevia
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevia)
set(CPACK_PACKAGE_VENDOR "The Brevia developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BREVIA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis; CPack puts it before the long description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz trainer for school subjects")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brevia offers multiple-choice quizzes on thirteen school and general
subjects, from Mathematics and Physics to History and Spoken English.
Questions come in a new random order each time, with instant feedback;
the right answer can be revealed, a question skipped or retried.
.
Every finished quiz is recorded on a progress screen with the average
score and the time spent, an unfinished quiz resumes where it was left,
and a light or a dark theme can be chosen. Brevia can be used with the
keyboard alone or with a screen reader.")
# Native on a Wayland desktop; without the plugin Qt opens its window through
# X11 (XWayland there), so the program runs either way.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
if(BREVIA_HOMEPAGE_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BREVIA_HOMEPAGE_URL})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The QML modules are loaded at run time, so no library dependency names their
# packages: they are derived when the package is made (qml_packages.cmake).
find_program(QMLIMPORTSCANNER qmlimportscanner
    PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} NO_DEFAULT_PATH REQUIRED)
set(BREVIA_QT_QML_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML})
set(CPACK_BREVIA_QML_PACKAGES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/qml_packages.cmake)
set(CPACK_BREVIA_QMLIMPORTSCANNER ${QMLIMPORTSCANNER})
set(CPACK_BREVIA_QML_SOURCE_DIR ${PROJECT_SOURCE_DIR}/src)
set(CPACK_BREVIA_QT_QML_DIR ${BREVIA_QT_QML_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake)

include(CPack)
