/*
 * Leads from a cargo reply through the cargo picker to the confirmation stage. Select remembers
 * the controller and offers each item with a quantity from 1 up to its limit. The picker's
 * callback passes the answer to takePick, which finds the item of that class and hands it to
 * OnCargoItemPicked to change the stage. When no item is taken, the picker navigates back instead.
 */
#include "game/scripting/dynamic/cargo/CargoTradeOption.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/interface/CargoPickerScreen.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/scripting/dynamic/cargo/ConfirmCargoTradeStage.h"

#include <algorithm>
#include <memory>

namespace gatewake {

namespace {

// CargoOptionsController lists only items with a quantity of 1 or more, so this lower bound never
// exceeds the upper one.
constexpr int LeastPicked = 1;

} // namespace

void CargoTradeOption::Select(ICommsController& controller) {
    // Stored before the picker opens, because its callback receives no controller.
    commsController = controller;
    if (CargoItems.empty())
        return;
    std::vector<std::shared_ptr<CargoPickerItem>> choices;
    choices.reserve(CargoItems.size());
    for (const CommsTradeCargoItem& item : CargoItems)
        choices.push_back(std::make_shared<CargoPickerItem>(item.cargoClass, LeastPicked, item.Quantity));
    // The picker may answer after this reply has left the list: it then takes nothing.
    const Ref<CargoTradeOption> self = this;
    CargoPickerScreen::Show(
        std::move(choices),
        [self](CargoPickerScreen& picker, const CargoPickerResult* picked) {
            picker.ClearFinished();
            if (!self || !self->takePick(picked))
                picker.NavigateBack();
        },
        "Select Cargo...", false);
}

bool CargoTradeOption::takePick(const CargoPickerResult* picked) {
    if (!picked)
        return false;
    // Items without a class are skipped, so a result that names no class cannot match one of them.
    const auto item = std::ranges::find_if(CargoItems, [&](const CommsTradeCargoItem& candidate) {
        return candidate.cargoClass && candidate.cargoClass == picked->CargoClass;
    });
    if (item == CargoItems.end())
        return false;
    // Only the quantity is replaced; the price stays as it was offered.
    item->Quantity = picked->Quantity;
    OnCargoItemPicked(*item);
    return true;
}

void CargoTradeOption::OnCargoItemPicked(const CommsTradeCargoItem& item) {
    if (!commsController)
        return;
    const auto stage = std::make_shared<ConfirmCargoTradeStage>();
    stage->Item = item;
    stage->AITradeType = aiTradeType;
    stage->SetDynamicCommsHandler(commsController->GetCommsHandler().As<DynamicCommsHandler>());
    commsController->ChangeStage(stage);
}

} // namespace gatewake
