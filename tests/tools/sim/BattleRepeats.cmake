# Fights the same small battle twice at once, as two runs on one busy machine: the same seed must give the same final
# state whatever else the machine does meanwhile, so the checksums match.
string(RANDOM LENGTH 8 tag)
set(first "${CMAKE_CURRENT_BINARY_DIR}/battle-repeats-${tag}-1.json")
set(second "${CMAKE_CURRENT_BINARY_DIR}/battle-repeats-${tag}-2.json")
execute_process(COMMAND sh -c "\"$0\" battle --seed 7 --ships 8 >\"$1\" 2>/dev/null & one=$!; \
                               \"$0\" battle --seed 7 --ships 8 >\"$2\" 2>/dev/null & two=$!; \
                               wait $one && wait $two" "${SIM}" "${first}" "${second}"
                RESULT_VARIABLE result)
foreach(run first second)
    file(READ "${${run}}" output)
    file(REMOVE "${${run}}")
    string(REGEX MATCH "\"checksum\": \"[0-9a-f]+\"" checksum_${run} "${output}")
    if(NOT checksum_${run})
        message(FATAL_ERROR "A battle printed no checksum (${result}): ${output}")
    endif()
endforeach()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "A battle failed (${result})")
endif()
if(NOT checksum_first STREQUAL checksum_second)
    message(FATAL_ERROR "One seed gave two battles: ${checksum_first} and ${checksum_second}")
endif()
