# Fights the battle of one seed undrawn and then drawn frame by frame through the game's camera. Drawing only looks at
# the fight, so both must end in the same state: the same checksum.
foreach(mode undrawn drawn)
    set(drawing "")
    if(mode STREQUAL "drawn")
        set(drawing --draw)
    endif()
    # A small picture draws every effect and model as a large one does, in a fraction of the time.
    execute_process(COMMAND "${SIM}" --size 64x48 battle --seed ${SEED} --ships 4 ${drawing}
                    OUTPUT_VARIABLE output RESULT_VARIABLE result ERROR_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The ${mode} battle of seed ${SEED} failed (${result}): ${output}")
    endif()
    string(REGEX MATCH "\"checksum\": \"[0-9a-f]+\"" ${mode} "${output}")
    string(REGEX MATCH "\"seconds\": [0-9.]+" ${mode}Seconds "${output}")
    if(NOT ${mode})
        message(FATAL_ERROR "The ${mode} battle of seed ${SEED} printed no checksum: ${output}")
    endif()
endforeach()
if(NOT undrawn STREQUAL drawn)
    message(FATAL_ERROR "Drawing changed the battle of seed ${SEED}: undrawn ${undrawn} (${undrawnSeconds}), "
                        "drawn ${drawn} (${drawnSeconds})")
endif()
