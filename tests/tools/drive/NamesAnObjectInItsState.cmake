# "@NAME[STATE]" looks only below an object whose control is in that state, as the chosen row of a list: the toggle's
# caption is not below a toggle that is on until it is clicked, and then it is. "@OUTER/INNER" looks below an object
# that lies below another: the toggle is below its own row of the settings, not below the size's.
file(WRITE "${DIR}/state.play"
     "point 0.5 0.5 left 0.3\nscreen MainMenuUI\nclick New game\nscreen GameModeScreen\nclick Set up\n"
     "screen UniverseSandboxSettingsScreen\nabsent @Toggle[on] Every gate known\nexpect @Toggle Every gate known\n"
     "click Every gate known from the start\nexpect @Toggle[on] Every gate known\n"
     "expect @Settings/Known/Toggle[on] Every gate known\nabsent @Size/Toggle Every gate known\n")
execute_process(COMMAND "${DRIVE}" --seed 1 "${DIR}/state.play" OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the toggle was not found by its state (${result}): ${errors}")
endif()
