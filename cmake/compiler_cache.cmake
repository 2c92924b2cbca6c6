# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles through ccache when it is installed (scripts/setup.sh installs it), for
# the release, sanitizer and fuzz builds alike. The cache is ccache's own, in the
# user's cache folder, so a fresh clone compiled right after another one reuses
# its objects: paths are hashed relative to the source tree, and the build
# folder's own path is left out of the hash. Depend mode takes the headers from
# the compiler's own list (-MD) instead of running the preprocessor a second time
# on every miss, which would make a build with an empty cache slower than none.
# A launcher given on the command line wins; -DBREVIA_COMPILER_CACHE=OFF compiles
# without one.
option(BREVIA_COMPILER_CACHE "Compile through ccache when it is installed" ON)
get_filename_component(brevia_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(BREVIA_COMPILER_CACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(BREVIA_CCACHE ccache)
    if(BREVIA_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
            CCACHE_BASEDIR=${brevia_source_root} CCACHE_NOHASHDIR=true CCACHE_DEPEND=true ${BREVIA_CCACHE})
    endif()
endif()
