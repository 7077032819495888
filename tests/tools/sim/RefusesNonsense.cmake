# Options out of their range are refused before anything runs, with the bound named and the usage exit code: a
# universe larger than the generator makes, a battle of more ships than a sector ever holds, and a picture for a
# folder that is not there, which used to be found out only after the battle.
set(cases
    "universe --sectors 100000 --minutes 0|--sectors takes a whole number from 1 to 60"
    "battle --ships 100000|--ships takes a whole number from 2 to 200"
    "battle --fleets Kestrel*100000/Kestrel|is not a count of ships from 1 to 200"
    "battle --fleets Kestrel*150/Kestrel*100|a battle has at most 200 ships"
    "battle --shot ${DIR}/no-such-folder/battle.png|--shot names a folder that is not there")
foreach(case IN LISTS cases)
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} command)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${case}" ${bar} -1 expected)
    separate_arguments(parts UNIX_COMMAND "${command}")
    # A run that goes ahead instead may take hours.
    execute_process(COMMAND "${SIM}" ${parts} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result
                    TIMEOUT 60)
    if(NOT result EQUAL 2)
        message(FATAL_ERROR "gatewake-sim ${parts} exited with ${result}, not 2: ${errors}${output}")
    endif()
    string(FIND "${errors}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "gatewake-sim ${parts} did not say \"${expected}\": ${errors}")
    endif()
    if(output MATCHES "\"seconds\"|\"sectors\"")
        message(FATAL_ERROR "gatewake-sim ${parts} ran before it refused: ${output}")
    endif()
endforeach()
