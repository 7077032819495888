# `absent` judges the screen as `count` does, once the frame after the command before has shown what it did: the
# game mode screen that "New game" opens shows its "Set up" in the frame after the click, so that `absent` fails on it
# where `count` counts it, rather than passing on the menu that the click left behind.
include(${CMAKE_CURRENT_LIST_DIR}/LinesThatFail.cmake)

set(start "point 0.5 0.5 left 0.3\nscreen MainMenuUI\nclick New game\n")
expect_each_line_fails(absent-as-it-stands "${start}" "absent Set up|4: absent Set up: something shown still says 'Set up'")
file(WRITE "${DIR}/count-as-it-stands.play" "${start}count shown Set up\ncheck shown = 1\n")
execute_process(COMMAND "${DRIVE}" --seed 1 "${DIR}/count-as-it-stands.play" OUTPUT_QUIET ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the count did not see the screen that the click opened (${result}): ${errors}")
endif()
