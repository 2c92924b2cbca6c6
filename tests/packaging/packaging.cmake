# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed application and its Debian package: the desktop entry and the
# metainfo validate, the options answer without a window, the installed program
# starts, and the package passes lintian.
set(data_dir ${CMAKE_BINARY_DIR}/data)
set(metainfo ${BREVIA_APP_ID}.metainfo.xml)

add_test(NAME desktop_entry_valid
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/validate.sh desktop ${data_dir}/${BREVIA_APP_ID}.desktop)
add_test(NAME mime_types_valid
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/validate.sh mime ${PROJECT_SOURCE_DIR}/data/question-files.xml)
add_test(NAME metainfo_valid
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/validate.sh metainfo
        ${data_dir}/${metainfo} ${data_dir}/with-addresses/${metainfo})
add_test(NAME metadata_agrees
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/metadata.sh ${PROJECT_SOURCE_DIR}/src/Main.qml
        ${data_dir}/${BREVIA_APP_ID}.desktop ${data_dir}/${metainfo} ${data_dir}/with-addresses/${metainfo})
add_test(NAME release_versions
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/versions.sh ${PROJECT_VERSION}
        ${data_dir}/${metainfo} ${PROJECT_SOURCE_DIR}/packaging/changelog.in)

# Every file of the source tree states its copyright and licence (REUSE).
add_test(NAME reuse_lint COMMAND reuse --root ${PROJECT_SOURCE_DIR} lint)

add_test(NAME command_line
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/command_line.sh $<TARGET_FILE:brevia> ${PROJECT_VERSION}
            ${PROJECT_SOURCE_DIR}/data/samples)

add_test(NAME install_and_start
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_and_start.sh
        ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${BREVIA_APP_ID})
set_tests_properties(install_and_start PROPERTIES TIMEOUT 120)

add_test(NAME wayland_start
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wayland_start.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/tests/acceptance)
set_tests_properties(wayland_start PROPERTIES TIMEOUT 900)

# Only a release build makes the package that is shipped: a sanitizer build's
# program needs the sanitizer runtime and is built without Debian's hardening flags.
if(NOT BREVIA_SANITIZE)
    add_test(NAME debian_package
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian_package.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} --
            ${CMAKE_COMMAND} -DSCANNER=${QMLIMPORTSCANNER} -DQML_SOURCE_DIR=${PROJECT_SOURCE_DIR}/src
            -DQT_QML_DIR=${BREVIA_QT_QML_DIR} -P ${PROJECT_SOURCE_DIR}/packaging/qml_packages.cmake)
    set_tests_properties(debian_package PROPERTIES TIMEOUT 300)
endif()
