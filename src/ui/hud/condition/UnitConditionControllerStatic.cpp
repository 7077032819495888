/*
 * Paints a unit's hull picture and shield bars at the moment the unit is assigned, with no
 * per-frame work, so later damage does not show by itself. SetLocalUnit stores the unit first and
 * then leaves the bars to SetShieldWidgetsColor, which reads that stored unit and can be called
 * again to recolour them.
 */
#include "ui/hud/condition/UnitConditionControllerStatic.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitConditionControllerStatic);

void UnitConditionControllerStatic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HullWidget", HullWidget, Optional);
    fields("ShieldBarWidgets", ShieldBarWidgets);
}

void UnitConditionControllerStatic::SetLocalUnit(Unit* value) {
    if (localUnit.Get() == value)
        return;
    localUnit = value;
    // A null or invalid unit is still stored, but the pictures keep their former look.
    if (!value || !value->IsValid())
        return;

    const Ref<UnitComponentHolder> holder = value->GetComponents();
    localUnitHasShields = holder && holder->shieldComponent;
    for (const Ref<Image>& bar : ShieldBarWidgets)
        if (bar)
            bar->GetGameObject().SetActive(localUnitHasShields);
    if (localUnitHasShields)
        SetShieldWidgetsColor();

    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!HullWidget || !engine)
        return;
    // Without engine resources the old texture stays, while the colour below is still set.
    if (engine->GetEngineResources())
        HullWidget->texture = engine->GetEngineResources()->GetUnitThumbnailSpriteOrCargoClassSprite(*value);
    const Ref<UnitClass> unitClass = value->GetUnitClass();
    HullWidget->color =
        unitClass && unitClass->GetApplyThumbnailHullColor() ? engine->GetUnitHullColor(*value) : Color::White;
}

void UnitConditionControllerStatic::SetShieldWidgetsColor() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !localUnit)
        return;
    // The bar's position in the array is also the index given to the engine, so empty slots are
    // skipped without shifting the rest.
    for (int i = 0; i < static_cast<int>(ShieldBarWidgets.size()); ++i)
        if (const Ref<Image>& bar = ShieldBarWidgets[i])
            bar->color = engine->GetUnitShieldColor(*localUnit, i);
}

} // namespace gatewake
