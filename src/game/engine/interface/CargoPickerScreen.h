#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class CargoClass;
class ScreenNavigator;

/// One choice of the cargo picker: a class and the quantities that may be chosen of it.
struct CargoPickerItem {
    Ref<gatewake::CargoClass> CargoClass;
    int MinQuantiy = 0;
    int MaxQuantity = 0;
};

/// What the player chose in the cargo picker.
struct CargoPickerResult {
    Ref<gatewake::CargoClass> CargoClass;
    int Quantity = 0;
};

/// The cargo picker, as game code opens it: one cargo class from a list and a quantity within its bounds. It never
/// closes itself; its subscriber goes back from it.
class CargoPickerScreen : public EngineScreen {
public:
    /// The screen and the choice; null when the player cancelled or confirmed without a choice.
    using CargoPickerFinishedHandler = std::function<void(CargoPickerScreen&, const CargoPickerResult*)>;

    /// Replaces the choices, title and subscriber of an earlier opening and refreshes; no callback leaves none.
    virtual void Open(std::vector<std::shared_ptr<CargoPickerItem>> items, CargoPickerFinishedHandler callback,
                      const std::string& title, bool keepInNavigationStack) = 0;
    /// Removes a subscriber that has its answer; an opening subscribes at most one.
    virtual void ClearFinished() = 0;
    /// Leaves the picker while it is the current screen.
    virtual void NavigateBack() = 0;

    /// Requests the picker over the current screen and, once it exists, opens it with these inputs. Nothing happens
    /// before the interface has started.
    static void Show(std::vector<std::shared_ptr<CargoPickerItem>> items, CargoPickerFinishedHandler callback,
                     std::string title, bool keepInNavigationStack);
};

} // namespace gatewake
