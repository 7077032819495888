# "repeat" plays its block until a screen or a text comes. It looks after each line, so that a block stops where the
# player would: here the line after the click that opens the next screen never runs, though it would fail. Once its
# tries or its seconds are spent it fails at its own line with what it last saw, the current screen and where the
# last try stopped. A block that cannot be read fails at its line.
set(start "point 0.5 0.5 left 0.3\nscreen MainMenuUI\n")
file(MAKE_DIRECTORY "${DIR}/repeat-data")
function(drive script result errors)
    file(WRITE "${DIR}/repeat.play" "${script}")
    execute_process(COMMAND "${DRIVE}" --seed 1 --data-dir "${DIR}/repeat-data" "${DIR}/repeat.play" OUTPUT_QUIET
                    ERROR_VARIABLE output RESULT_VARIABLE code)
    set(${result} ${code} PARENT_SCOPE)
    set(${errors} "${output}" PARENT_SCOPE)
endfunction()

set(stops "repeat 3 tries until screen GameModeScreen\n  click New game\n  click No such button\nend\n")
drive("${start}${stops}screen GameModeScreen\n" result errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the repeat did not stop at the screen it waited for (${result}): ${errors}")
endif()

# Each case: the script's lines after the start, "|", then what its failure says.
foreach(case
        "repeat 2 tries until expect Never shown\nwait 1\nend|3: repeat 2 tries until expect Never shown: no text 'Never shown' came in 2 tries and 2 seconds: the current screen is MainMenuUI"
        "repeat 12 seconds until screen GameModeScreen\nclick No such button\nend|3: repeat 12 seconds until screen GameModeScreen: no screen .GameModeScreen. came in 3 tries and 15 seconds: the current screen is MainMenuUI; the last try stopped at .*repeat.play:4: click No such button: nothing shown is called"
        "repeat until screen GameModeScreen\nend|3: repeat until screen GameModeScreen: a repeat needs a limit"
        "repeat 0 tries until screen GameModeScreen\nend|3: repeat 0 tries .*: '0 tries' is neither"
        "repeat 2 tries until GameModeScreen\nend|3: .*repeats until a screen or a text comes, not until 'GameModeScreen'"
        "repeat 2 tries until screen GameModeScreen\nclick New game|3: repeat has no end"
        "click New game\nend|4: end closes no repeat")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 lines)
    list(GET parts 1 wanted)
    string(REPLACE "\\n" "\n" lines "${lines}")
    drive("${start}${lines}\n" result errors)
    if(result EQUAL 0 OR NOT errors MATCHES "repeat.play:${wanted}")
        message(FATAL_ERROR "'${lines}' did not fail as it should (${result}): ${errors}")
    endif()
endforeach()
