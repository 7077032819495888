/*
 * Sets the visibility of the listed HUD components to one flag, passing each enum value to the HUD
 * in turn. Without a game or a HUD it does nothing.
 */
#include "game/scripting/actions/hud/Action_HudAllComponentsActive.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "platform/core/Enum.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudAllComponentsActive);

void Action_HudAllComponentsActive::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("ShowComponents", ShowComponents);
}

void Action_HudAllComponentsActive::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<HudScreen> hud = game ? game->GetHud() : nullptr;
    if (!hud)
        return;
    // The loop runs over the enum's own entries, so a component added to them is covered without a
    // change here.
    for (const EnumEntry& entry : EnumEntries<HudComponent>())
        hud->SetHudComponentVisible(static_cast<HudComponent>(entry.value), ShowComponents);
}

} // namespace gatewake
