# A script reads the compass ring as the player sees it: the waypoint set on the station straight ahead draws its
# mark ahead of the nose, a turn to the right brings it round to the left, and holding the left turn, by key or by the
# touch button, turns the ship until it is ahead again, where its bearing is kept as a number. A mark that is not
# drawn, one on another side and a kind the ring does not draw each fail the script at their line.
include(${CMAKE_CURRENT_LIST_DIR}/LinesThatFail.cmake)

string(CONCAT start "load Scenes/Worlds/FirstFlightWorld\nscreen HudScreenUI\nwait 2\nclick Trade Station A (Union)\n"
          "expect @TargetPanel Trade Station A (Union)\nclick Menu\nclick My target\nclick Waypoint\n"
          "expect Waypoint set to\ncompass waypoint ahead\n")
set(back "compass waypoint left\nbearing b,x,y waypoint\ncheck b < -45\ncheck x < 0.5\n")
set(ahead "bearing b waypoint\ncheck b > -8\ncheck b < 8\n")
set(by_keys "${start}key D 1.5\n${back}compass waypoint ahead while A\n${ahead}")
set(by_touch "touch\n${start}hold Right 1.5\n${back}compass waypoint ahead while Left\n${ahead}")
foreach(way by_keys by_touch)
    file(WRITE "${DIR}/compass.play" "${${way}}")
    execute_process(COMMAND "${DRIVE}" --seed 1 "${DIR}/compass.play" OUTPUT_QUIET ERROR_VARIABLE errors
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ship was not steered by the compass ${way} (${result}): ${errors}")
    endif()
endforeach()
expect_each_line_fails(compass-fails "${start}"
                       "compass mission|11: compass mission: the compass draws no mission mark"
                       "compass waypoint 2 ahead|11: compass waypoint 2 ahead: the compass draws no waypoint mark 2"
                       "compass waypoint right|11: compass waypoint right: the waypoint mark points ahead"
                       "compass ship ahead|11: compass ship ahead: expects a kind of mark first")
