# A monkey of no steps would pass having pressed nothing: a count below one, or not whole, fails the script at its
# line, while one step runs.
foreach(steps -5 0 2.5 1)
    file(WRITE "${DIR}/monkey.play" "monkey ${steps}\n")
    execute_process(COMMAND "${DRIVE}" --seed 1 "${DIR}/monkey.play" OUTPUT_QUIET ERROR_VARIABLE errors
                    RESULT_VARIABLE result)
    if(steps EQUAL 1)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "monkey 1 failed (${result}): ${errors}")
        endif()
    elseif(result EQUAL 0 OR NOT errors MATCHES "monkey.play:1: monkey ${steps}: expects a whole number of steps")
        message(FATAL_ERROR "monkey ${steps} was not refused (${result}): ${errors}")
    endif()
endforeach()
