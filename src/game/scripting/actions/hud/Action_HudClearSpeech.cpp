/*
 * Clears the requests held by the HUD's speech model. The game, the HUD and the model may each be
 * null, and then nothing happens.
 */
#include "game/scripting/actions/hud/Action_HudClearSpeech.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/persons/SpeechModel.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudClearSpeech);

void Action_HudClearSpeech::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<HudScreen> hud = game ? game->GetHud() : nullptr;
    if (const Ref<SpeechModel> speech = hud ? hud->GetSpeechModel() : nullptr)
        speech->ClearRequests();
}

} // namespace gatewake
