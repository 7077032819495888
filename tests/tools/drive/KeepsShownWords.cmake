# A script keeps a caption that the screen shows, whole or the words that a "*" stands for, and a later "$NAME"
# stands for them: the menu's button is found and pressed by the words kept, and "expect ~TEXT" waits for a text that
# holds TEXT, as everywhere else. A name never kept, or a caption that nothing shows, fails the script at its line.
include(${CMAKE_CURRENT_LIST_DIR}/LinesThatFail.cmake)

set(start "point 0.5 0.5 left 0.3\nscreen MainMenuUI\n")
file(WRITE "${DIR}/keep.play" "${start}keep first ~* game\nkeep whole ~ew ga\nexpect $first game\nexpect ~ew ga\nclick $whole\n"
                                "screen GameModeScreen\n")
execute_process(COMMAND "${DRIVE}" --seed 1 "${DIR}/keep.play" OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the kept words did not find the button (${result}): ${errors}")
endif()
# In the expected messages, "." stands for the "$" that a regular expression would take as the end.
expect_each_line_fails(keep-fails "${start}" "expect $never|3: expect .never: nothing was kept as '.never'"
                       "keep lost ~No such caption|3: keep lost ~No such caption: nothing shown reads")
