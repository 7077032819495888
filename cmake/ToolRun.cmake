# Runs a tool as a test: it passes only when the tool ends with status 0 and its last line matches, so that neither a
# failing run that printed the right figures nor a passing one that printed the wrong ones gets through.
# usage: cmake -DTOOL=PROGRAM -DARGUMENTS="ARGUMENT..." -DLAST_LINE=REGEX -P ToolRun.cmake
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND "${TOOL}" ${arguments} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
string(REGEX REPLACE "\n$" "" lines "${output}")
string(REGEX REPLACE "^.*\n" "" last "${lines}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${ARGUMENTS} ended with ${result}:\n${output}${errors}")
endif()
if(NOT last MATCHES "${LAST_LINE}")
    message(FATAL_ERROR "${TOOL} ${ARGUMENTS} ended on\n${last}\nand not on a line that matches\n${LAST_LINE}\n"
                        "${errors}")
endif()
