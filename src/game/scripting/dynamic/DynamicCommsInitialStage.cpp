/*
 * Builds the opening of a dynamic conversation afresh each time it is shown: first the replies,
 * then the welcome message. The dismissal goes into the reply list before the four topic
 * controllers are handed that same list in turn.
 */
#include "game/scripting/dynamic/DynamicCommsInitialStage.h"

#include "game/engine/core/EngineWQD.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/scripting/dynamic/DynamicCommsWelcomeMessageCalculator.h"
#include "game/scripting/dynamic/cargo/CargoOptionsController.h"
#include "game/scripting/dynamic/diplomacy/DiplomacyOptionsController.h"
#include "game/scripting/dynamic/intel/IntelOptionsController.h"
#include "game/scripting/dynamic/mercenaries/MercenaryOptionsController.h"

#include <memory>

namespace gatewake {

void DismissStageOption::Select(ICommsController& commsController) {
    commsController.Dismiss();
}

void DynamicCommsInitialStage::Show(ICommsController& commsController) {
    // The handler reuses one initial stage for all its conversations, so replies from the last
    // showing must go first, or they would be listed again.
    stageOptionCache.clear();
    stageOptionCache.push_back(std::make_shared<DismissStageOption>(std::string(CommsHelper::DefaultDismissText)));
    // Without a handler there is no party to build topics for, and the dismissal alone still lets
    // the player end the conversation.
    if (const Ref<DynamicCommsHandler> handler = GetDynamicCommsHandler()) {
        MercenaryOptionsController::PopulateOptions(*handler, stageOptionCache);
        DiplomacyOptionsController::PopulateOptions(*handler, stageOptionCache);
        CargoOptionsController::PopulateOptions(*handler, stageOptionCache);
        IntelOptionsController::PopulateOptions(*handler, stageOptionCache);
    }
    // Replaced at each showing, so the welcome is worked out for this conversation and not kept
    // from an earlier one.
    Message = std::make_shared<DynamicCommsMessage>(GetIntroMessage(commsController));
}

std::string DynamicCommsInitialStage::GetIntroMessage(ICommsController& commsController) const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<DynamicCommsWelcomeMessageCalculator> calculator =
        engine ? engine->dynamicCommsWelcomeMessageCalculator : nullptr;
    return calculator ? calculator->GetMessage(commsController) : std::string();
}

} // namespace gatewake
