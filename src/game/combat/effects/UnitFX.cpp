/*
 * Switches a unit's effects on and off, leaving what is shown to hooks that derived classes
 * override. Each frame the flag is refreshed first and `update` runs after it, even while
 * inactive, so an override that needs the effect shown has to check `IsActive` itself.
 */
#include "game/combat/effects/UnitFX.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

void UnitFX::Awake() {
    activeUnit = VarnObjectHelper::FindInParentsOrSelf<ActiveUnit>(&GetGameObject());
    engine = EngineWQD::GetInstance();
    awake();
}

void UnitFX::Update() {
    SetIsActive(ShouldBeActive());
    update();
}

void UnitFX::OnDestroy() {
    SetIsActive(false);
}

void UnitFX::SetIsActive(bool value) {
    if (value == isActive)
        return;
    isActive = value;
    RecycleObjects();
    if (isActive)
        OnActive();
}

bool UnitFX::ShouldBeActive() {
    return activeUnit && InDrawRange() && activeUnit->ShouldEffectsBeDrawn();
}

bool UnitFX::InDrawRange() const {
    const Ref<ActiveUnitClass> formClass = activeUnit ? activeUnit->activeUnitClass : nullptr;
    if (!formClass)
        return isActive;
    const float distance = activeUnit->GetLastDistanceFromCamera();
    // Between near and far neither test fires and the old state stands: with near 100 and far 120,
    // at 110 a shown effect stays shown and a hidden one stays hidden.
    if (isActive && distance > formClass->DamageParticlesDrawFar)
        return false;
    if (!isActive && distance < formClass->DamageParticlesDrawNear)
        return true;
    return isActive;
}

} // namespace gatewake
