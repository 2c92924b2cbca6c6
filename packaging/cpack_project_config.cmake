# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack for each generator, when the package is made.
if(CPACK_GENERATOR STREQUAL "DEB")
    include(${CPACK_BREVIA_QML_PACKAGES_SCRIPT})
    brevia_qml_packages(qml_packages ${CPACK_BREVIA_QMLIMPORTSCANNER}
        ${CPACK_BREVIA_QML_SOURCE_DIR} ${CPACK_BREVIA_QT_QML_DIR})
    # The platform plugins that open the window are only recommended by Qt's
    # GUI library, and without them the program cannot start at all.
    list(APPEND qml_packages qt6-qpa-plugins)
    # dpkg-shlibdeps adds the libraries' packages to these.
    string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${qml_packages}")
endif()
