/*
 * Shows or hides two icons in Update according to whether the stored unit is the target or first
 * waypoint of the player's mission path or custom path. SetUnit stores the unit and sets only the
 * icons' colours; their visibility waits for the next Update.
 */
#include "ui/hud/condition/UnitPathIconsDisplay.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "ui/framework/widgets/GraphicExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitPathIconsDisplay);

void UnitPathIconsDisplay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MissionPathIcon", MissionPathIcon, Optional);
    fields("CustomPathIcon", CustomPathIcon, Optional);
    fields("Unit", unit, Optional);
}

void UnitPathIconsDisplay::SetUnit(Unit* value) {
    unit = value;
    const Ref<EngineWQD> engine = value ? value->GetEngine() : nullptr;
    if (!engine)
        return;
    if (CustomPathIcon)
        GraphicExtensions::SetColor(*CustomPathIcon, engine->CustomPathColor);
    if (MissionPathIcon)
        GraphicExtensions::SetColor(*MissionPathIcon, engine->MissionPathColor);
}

// Both start hidden so that icons from an earlier unit do not show before Update has checked the
// present one.
void UnitPathIconsDisplay::OnEnable() {
    VarnObjectHelper::SetShown(MissionPathIcon, false);
    VarnObjectHelper::SetShown(CustomPathIcon, false);
}

void UnitPathIconsDisplay::Update() {
    // With no valid unit the icons stay as they last were.
    if (!unit || !unit->IsValid())
        return;
    VarnObjectHelper::SetShown(MissionPathIcon, UnitExtensions::IsPlayerMissionPathTargetOrFirstWaypoint(*unit));
    VarnObjectHelper::SetShown(CustomPathIcon, UnitExtensions::IsPlayerCustomPathTargetOrFirstWaypoint(*unit));
}

} // namespace gatewake
