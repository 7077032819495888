# A click by a caption that only a disabled button bears fails as disabled, though an enabled button's object shares
# the name: the player pressing the caption would press the disabled one.
include(${CMAKE_CURRENT_LIST_DIR}/LinesThatFail.cmake)

file(RELATIVE_PATH scene "${DIR}" "${SOURCE}/content/Drive/Scenes/DisabledCaption.yaml")
expect_each_line_fails(disabled-caption "load ${scene}\n" "click Go|2: click Go: 'Go' is disabled")
