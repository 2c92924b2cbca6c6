# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The acceptance tests drive the real application in a real window, through the
# screen-reader interface, as an assistive tool would. Their timeouts are
# ceilings for a first start on a fresh machine and for the sanitizer build.
foreach(script play_a_quiz quit_on_signal review_mistakes)
    add_test(NAME acceptance_${script}
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run.sh $<TARGET_FILE:brevia> ${CMAKE_CURRENT_LIST_DIR}/${script}.py)
    set_tests_properties(acceptance_${script} PROPERTIES TIMEOUT 900)
endforeach()
