# A picture changes nothing that is played: an instant action with a picture taken on the main menu, where the
# battle behind the menu draws from the game's random numbers every frame, meets the same fight as one without.
file(MAKE_DIRECTORY "${DIR}/pictures-data")
set(play "screen MainMenuUI\nclick Instant action\nscreen HudScreenUI\nwait 30\ndump\n")
function(drive name script output)
    file(WRITE "${DIR}/${name}.play" "${script}")
    file(REMOVE_RECURSE "${DIR}/pictures-data/${name}")
    execute_process(COMMAND "${DRIVE}" --seed 5000 --data-dir "${DIR}/pictures-data/${name}" --shot-dir "${DIR}"
                            "${DIR}/${name}.play"
                    OUTPUT_VARIABLE shown ERROR_VARIABLE errors RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${name}.play failed (${code}): ${errors}")
    endif()
    set(${output} "${shown}" PARENT_SCOPE)
endfunction()
drive(unseen "${play}" unseen)
string(REPLACE "screen MainMenuUI\n" "screen MainMenuUI\nshot pictures-menu.png\n" pictured "${play}")
drive(pictured "${pictured}" seen)
if(NOT unseen STREQUAL seen)
    message(FATAL_ERROR "the picture on the main menu changed the fight:\n${unseen}\nagainst\n${seen}")
endif()
