# A click by a caption that only a disabled button bears fails as disabled, though an enabled button's object shares
# the name: the player pressing the caption would press the disabled one.
include(${CMAKE_CURRENT_LIST_DIR}/LinesThatFail.cmake)

file(RELATIVE_PATH scene "${DIR}" "${SOURCE}/content/Drive/Scenes/DisabledCaption.yaml")
expect_each_line_fails(disabled-caption "load ${scene}\n" "click Go|2: click Go: 'Go' is disabled")

# A map view answers to the caption of its first label, which lies scrolled out of its view: a click by that caption
# fails as off the screen rather than tapping the middle of the map, while the label in sight is still pressed.
file(RELATIVE_PATH scene "${DIR}" "${SOURCE}/content/Drive/Scenes/HiddenMapLabel.yaml")
expect_each_line_fails(hidden-map-label "load ${scene}\n" "click Near\nclick Far|3: click Far: 'Far' is off the screen")
