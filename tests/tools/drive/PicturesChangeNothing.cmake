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

# Nor does a picture taken at the end of a script, which alone gives the run a renderer: a prepared universe flown for
# a few seconds, where only a renderer makes particles, meets the same traffic as a run without one.
set(flight "screen MainMenuUI\nclick New game\nscreen GameModeScreen\nclick Choose\nscreen UniverseSelectScreen\n\
click The Shattered Drift\nclick Next\nscreen UniverseGameTypeScreen\nclick Play\nscreen HudScreenUI\nwait 3\ndump\n")
drive(flown "${flight}" flown)
drive(flown-pictured "${flight}shot pictures-flight.png\n" flownSeen)
if(NOT flown STREQUAL flownSeen)
    message(FATAL_ERROR "a picture after the flight changed it:\n${flown}\nagainst\n${flownSeen}")
endif()
