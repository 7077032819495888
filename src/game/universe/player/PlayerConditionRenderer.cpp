#include "game/universe/player/PlayerConditionRenderer.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/effects/ShieldRing.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/HullConditionRenderer.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PlayerConditionRenderer);

void PlayerConditionRenderer::Awake() {
    findRenderers();
}

void PlayerConditionRenderer::findRenderers() {
    hullRenderer = GetComponent<HullConditionRenderer>();
    shieldRenderer = GetComponent<ShieldRing>();
}

void PlayerConditionRenderer::SetUnit(Unit* value) {
    findRenderers();
    unit = value;
    if (hullRenderer)
        hullRenderer->unit = value;
    if (shieldRenderer)
        shieldRenderer->unit = value;
    isRendering = false;
    SetStates();
}

void PlayerConditionRenderer::SetStates() {
    if (hullRenderer)
        hullRenderer->SetEnabled(isRendering);
    if (shieldRenderer)
        shieldRenderer->SetEnabled(isRendering);
}

bool PlayerConditionRenderer::ShouldRender() const {
    const DestructableUnit* destructable = unit->GetDestructable().Get();
    if (unit->IsDestroyed() || !destructable)
        return false;
    if (destructable->GetCurrentHealth() < unit->GetUnitClass()->GetMaxHealth())
        return true;
    const UnitComponentHolder* holder = unit->GetComponents().Get();
    const ShieldComponent* shield = holder ? holder->shieldComponent.Get() : nullptr;
    return shield && !shield->IsFullyCharged();
}

void PlayerConditionRenderer::Update() {
    if (!unit)
        return;
    const bool shouldRender = ShouldRender();
    if (shouldRender == isRendering)
        return;
    isRendering = shouldRender;
    SetStates();
}

} // namespace gatewake
