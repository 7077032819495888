# Every command that judges or aims at the screen sees it as it stands, once the frame after the last action has shown
# what that action did. The game mode screen that "New game" opens shows in the frame after the click, while the menu
# that the click left is still there to be judged in its place: each line below fails on the screen that the click
# opened, and would pass on the menu alone. (`expect`, `state` and `screen` wait for what they look for, so a screen
# that still lacks it costs them only a frame; they settle all the same, for what an action takes away.)
include(${CMAKE_CURRENT_LIST_DIR}/LinesThatFail.cmake)

set(start "point 0.5 0.5 left 0.3\nscreen MainMenuUI\nclick New game\n")
expect_each_line_fails(as-it-stands "${start}"
    "absent Set up|4: absent Set up: something shown still says 'Set up'"
    # Once the menu has gone the one "New game" is the new screen's title, at the top: the menu's button is lower.
    "place across,down New game\ncheck down > 0.5|5: check down > 0.5: it does not hold: 0.05"
    # The first title shown is the new screen's, not the menu's.
    "keep title @Title *\nabsent @TitleBar $title|5: absent @TitleBar \\$title: something shown below TitleBar still says 'New game'"
    "count shown Set up\ncheck shown = 0|5: check shown = 0: it does not hold: 1 against 0"
    # The repeat sees what it waits for before its first try, and so never plays the block.
    "repeat 1 tries until expect Set up\ncount looked Set up\nend\ncheck looked = 1|7: check looked = 1: nothing was read as 'looked'"
    # The menu's Tutorials is disabled behind the new screen: a click aimed at it would press nothing, where the new
    # screen's own opens the tutorials.
    "click Tutorials\nabsent @TitleBar Tutorials|5: absent @TitleBar Tutorials: something shown below TitleBar still says 'Tutorials'")
