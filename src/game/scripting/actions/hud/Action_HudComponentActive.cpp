/*
 * Passes one component and one flag to the HUD when the action runs, and does nothing without a
 * game or a HUD. With its defaults untouched it hides CommsButton.
 */
#include "game/scripting/actions/hud/Action_HudComponentActive.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudComponentActive);

void Action_HudComponentActive::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("ComponentType", ComponentType);
    fields("ShowComponent", ShowComponent);
}

void Action_HudComponentActive::Execute() {
    const Ref<EngineWQD> game = engine();
    if (const Ref<HudScreen> hud = game ? game->GetHud() : nullptr)
        hud->SetHudComponentVisible(ComponentType, ShowComponent);
}

} // namespace gatewake
