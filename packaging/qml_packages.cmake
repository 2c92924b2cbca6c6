# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages that hold the QML modules Brevia loads at run time. The
# program's own module is compiled in; every other import is found by
# qmlimportscanner, which follows the imports of the program's QML files through
# the modules they pull in, and dpkg names the package that owns each module.
#
# As a script (cmake -P) it prints the packages, one a line, and fails when an
# import written in the program's QML files is found in no installed package.
#   -DSCANNER=qmlimportscanner -DQML_SOURCE_DIR=src -DQT_QML_DIR=<Qt's qml folder>

cmake_policy(VERSION 3.24)

function(brevia_qml_packages out scanner source_dir qt_qml_dir)
    execute_process(COMMAND ${scanner} -rootPath ${source_dir} -importPath ${qt_qml_dir}
        OUTPUT_VARIABLE scan RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "qmlimportscanner failed: ${errors}")
    endif()

    set(found "")
    set(qmldirs "")
    string(JSON count LENGTH "${scan}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name ERROR_VARIABLE no_name GET "${scan}" ${i} name)
        string(JSON path ERROR_VARIABLE no_path GET "${scan}" ${i} path)
        if(NOT no_path AND NOT no_name)
            list(APPEND found ${name})
            list(APPEND qmldirs ${path}/qmldir)
        endif()
    endforeach()

    # What the program's files import must be installed; the rest of the scan
    # also names optional imports (other styles, other platforms) that may not be.
    file(GLOB_RECURSE qml_files ${source_dir}/*.qml)
    set(missing "")
    foreach(qml ${qml_files})
        file(STRINGS ${qml} imports REGEX "^import [A-Za-z]")
        foreach(line ${imports})
            string(REGEX REPLACE "^import ([A-Za-z0-9_.]+).*" "\\1" module "${line}")
            if(NOT module STREQUAL "Brevia" AND NOT module IN_LIST found)
                list(APPEND missing ${module})
            endif()
        endforeach()
    endforeach()
    if(missing)
        list(REMOVE_DUPLICATES missing)
        message(FATAL_ERROR "No installed QML module for: ${missing}")
    endif()

    execute_process(COMMAND dpkg-query --search ${qmldirs}
        OUTPUT_VARIABLE owners RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "A QML module belongs to no Debian package: ${errors}")
    endif()
    string(REGEX REPLACE ":[^\n]*\n" ";" packages "${owners}")
    # QML that a module loads at run time, out of the scanner's sight: the file
    # dialog drawn by Qt Quick itself (where the desktop offers none of its own)
    # lists folders with Qt.labs.folderlistmodel.
    if("qml6-module-qtquick-dialogs" IN_LIST packages)
        list(APPEND packages qml6-module-qt-labs-folderlistmodel)
    endif()
    list(REMOVE_DUPLICATES packages)
    list(SORT packages)
    set(${out} ${packages} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    brevia_qml_packages(packages ${SCANNER} ${QML_SOURCE_DIR} ${QT_QML_DIR})
    string(REPLACE ";" "\n" lines "${packages}")
    message("${lines}")
endif()
