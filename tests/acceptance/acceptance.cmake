# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The acceptance tests drive the real application in a real window, through the
# screen-reader interface, as an assistive tool would. Their timeouts are
# ceilings for a first start on a fresh machine and for the sanitizer build.
set(acceptance_scripts play_a_quiz quit_on_signal import_a_set)
# The review's script starts the program again a day later under faketime, whose
# preloaded clock and AddressSanitizer's runtime cannot share a process (the
# program hangs before main). The review's flows run under the sanitizers in
# tst_quiz_review; this script runs in the release build.
if(NOT BREVIA_SANITIZE)
    list(APPEND acceptance_scripts review_mistakes)
endif()
foreach(script ${acceptance_scripts})
    add_test(NAME acceptance_${script}
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run.sh $<TARGET_FILE:brevia> ${CMAKE_CURRENT_LIST_DIR}/${script}.py)
    set_tests_properties(acceptance_${script} PROPERTIES TIMEOUT 900)
endforeach()
