/*
 * Finds the HUD and hands it to the derived action's setSwitch, so a derived class supplies just
 * its setter and its switch's name. Without a HUD it logs an error with that name and leaves
 * setSwitch uncalled.
 */
#include "game/scripting/actions/hud/HudAllowAction.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void HudAllowAction::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Allow", Allow);
}

void HudAllowAction::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<HudScreen> hud = game ? game->GetHud() : nullptr;
    if (!hud) {
        Log::Error("Cannot changed Hud.{0} as engine.Hud is not assigned", switchName());
        return;
    }
    setSwitch(*hud);
}

} // namespace gatewake
