/*
 * Reaches the speech model through the HUD at each evaluation and rules out, in turn, a line on
 * show, no line shown yet and, if asked, queued lines. Only then does the time since the last
 * removal decide.
 */
#include "game/scripting/triggers/dialog/Trigger_TimeSinceHudDialogShown.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/persons/SpeechModel.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_TimeSinceHudDialogShown);

void Trigger_TimeSinceHudDialogShown::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("TimeSinceShown", TimeSinceShown, NotNegative);
    fields("IncludePendingRequests", IncludePendingRequests);
}

bool Trigger_TimeSinceHudDialogShown::evaluate(EngineWQD& engine) {
    const Ref<HudScreen> hud = engine.GetHud();
    const Ref<SpeechModel> speech = hud ? hud->GetSpeechModel() : nullptr;
    // Without a first line shown there is no removal to measure from, so the time test below must
    // not be reached.
    if (!speech || speech->GetActiveRequest() || speech->MessagesShownCount < 1)
        return false;
    if (IncludePendingRequests && !speech->GetRequests().empty())
        return false;
    // Strictly longer: with 0.5 and a line removed at 10.0, it holds only after 10.5.
    return Time::Now() - speech->GetTimeLastDialogRemoved() > TimeSinceShown;
}

} // namespace gatewake
