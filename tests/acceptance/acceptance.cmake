# The acceptance test drives the real application in a real window, through the
# screen-reader interface, as an assistive tool would.
add_test(NAME acceptance_play_a_quiz
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run.sh $<TARGET_FILE:brevia> ${CMAKE_CURRENT_LIST_DIR}/play_a_quiz.py)
set_tests_properties(acceptance_play_a_quiz PROPERTIES TIMEOUT 240)
