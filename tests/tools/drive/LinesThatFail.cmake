# Plays, for each case "LINE|MESSAGE", the script START followed by LINE, written to NAME.play, and fails unless the
# script fails with an error that reads NAME.play:MESSAGE (a regular expression).
function(expect_each_line_fails name start)
    foreach(case ${ARGN})
        string(REPLACE "|" ";" parts "${case}")
        list(GET parts 0 line)
        list(GET parts 1 wanted)
        file(WRITE "${DIR}/${name}.play" "${start}${line}\n")
        execute_process(COMMAND "${DRIVE}" --seed 1 "${DIR}/${name}.play" OUTPUT_QUIET ERROR_VARIABLE errors
                        RESULT_VARIABLE result)
        if(result EQUAL 0 OR NOT errors MATCHES "${name}.play:${wanted}")
            message(FATAL_ERROR "'${line}' did not fail as it should (${result}): ${errors}")
        endif()
    endforeach()
endfunction()
