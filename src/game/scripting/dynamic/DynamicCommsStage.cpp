/*
 * Supplies what dynamic stages and their replies inherit: a reply that does nothing when selected,
 * a Finish that dismisses the comms, and a ready-made Nevermind reply. AddNevermindOption only
 * appends to the shared static list, so a derived Show has to clear that list first.
 */
#include "game/scripting/dynamic/DynamicCommsStage.h"

#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/CommsStageEventOption.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "platform/core/StaticReset.h"

#include <memory>

namespace gatewake {

namespace {

// The list is static and owns its replies, so they would outlive their game without this.
const StaticReset reset{[] { DynamicCommsStage::ClearOptionCache(); }};

} // namespace

void DynamicCommsStageOption::Select(ICommsController&) {}

Ref<ICommsHandler> DynamicCommsStage::GetHandler() const {
    return commsHandler;
}

void DynamicCommsStage::Finish(ICommsController& commsController) {
    commsController.Dismiss();
}

void DynamicCommsStage::AddNevermindOption() {
    const auto option = std::make_shared<CommsStageEventOption>(std::string(CommsHelper::DefaultDismissText));
    // The handler and its stage are looked up when the reply is chosen, not when it is built; the
    // callback captures nothing, so it does not keep its own option alive.
    option->Selected.Subscribe(*option, [](CommsStageEventOption&, ICommsController& commsController) {
        const Ref<ICommsHandler> handler = commsController.GetCommsHandler();
        commsController.ChangeStage(handler ? handler->GetStage() : nullptr);
    });
    stageOptionCache.push_back(option);
}

} // namespace gatewake
