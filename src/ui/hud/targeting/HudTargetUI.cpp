/*
 * Colours the small bracket after its unit and gives it a class picture for certain unit types.
 * The picture is chosen once, when the base class reports a new unit through `OnNewUnitSet`. The
 * colour is worked out at the moment of the call, so `RefreshBracketsColor` has to be called again
 * for a changed distance or hostility to show.
 */
#include "ui/hud/targeting/HudTargetUI.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "ui/framework/widgets/GraphicExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(HudTargetUI);

void HudTargetUI::Describe(Fields& fields) {
    HudTargetUIBase::Describe(fields);
    fields("BracketsWidget", BracketsWidget, Optional);
    fields("UnitIconSprite", UnitIconSprite, Optional);
}

void HudTargetUI::awake() {
    PreparePicture(BracketsWidget);
}

void HudTargetUI::RefreshBracketsColor() {
    if (BracketsWidget && unit)
        GraphicExtensions::SetColor(*BracketsWidget, CalculateBracketsColor(*unit));
}

// `SetUnit` calls this only for a unit that is not null, so `unit` is used here without a check.
void HudTargetUI::OnNewUnitSet() {
    if (!UnitIconSprite)
        return;
    const UnitType type = unit->GetUnitType();
    const bool showIcon = type == UnitType::Station || type == UnitType::Projectile || type == UnitType::JumpGate;
    UnitIconSprite->GetGameObject().SetActive(showIcon);
    if (showIcon && engine && engine->GetEngineResources())
        UnitIconSprite->texture =
            engine->GetEngineResources()->GetUnitClassThumbnailSpriteOrDefault(unit->GetUnitClass().Get());
}

} // namespace gatewake
