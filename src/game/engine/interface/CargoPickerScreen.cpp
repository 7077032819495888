/*
 * Passes a request for the cargo picker on to the shared screen-opening helper.
 */
#include "game/engine/interface/CargoPickerScreen.h"

#include "game/engine/interface/ScreenOpening.h"

namespace gatewake {

void CargoPickerScreen::Show(std::vector<std::shared_ptr<CargoPickerItem>> items, CargoPickerFinishedHandler callback,
                             std::string title, bool keepInNavigationStack) {
    // The inputs are moved into the callback, which owns them until the screen exists, perhaps
    // after Show has returned.
    OpenScreenFromGame<CargoPickerScreen>([items = std::move(items), callback = std::move(callback),
                                           title = std::move(title), keepInNavigationStack](CargoPickerScreen& screen) {
        screen.Open(items, callback, title, keepInNavigationStack);
    });
}

} // namespace gatewake
