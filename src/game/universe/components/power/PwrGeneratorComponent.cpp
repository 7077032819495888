/*
 * Adds energy to the unit's capacitor on each recharge tick, at the rate set by the generator
 * class. The attach and detach hooks enter and clear this component in the unit's holder, and the
 * tick goes through the holder to find the capacitor. Without a holder or a capacitor, or with a
 * full one, the tick adds nothing.
 */
#include "game/universe/components/power/PwrGeneratorComponent.h"

#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PwrGeneratorComponent);

void PwrGeneratorComponent::Describe(Fields& fields) {
    fields("PwrGeneratorClass", pwrGeneratorClass, Optional);
}

Ref<ComponentClass> PwrGeneratorComponent::GetComponentClass() const {
    return pwrGeneratorClass;
}

void PwrGeneratorComponent::rechargeTick(float elapsedTime) {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    const Ref<CapacitorComponent> capacitor = holder ? holder->Capacitor : Ref<CapacitorComponent>();
    if (!capacitor || capacitor->IsFullyCharged())
        return;
    const GameSettings& settings = GetGameSettings();
    float energy = pwrGeneratorClass->PowerGenRate * elapsedTime;
    // The two losses compound. A rate of 100 over 0.5 s gives 50; a generator at condition 0.6
    // with a maximum effect of 0.5 loses 50 * 0.4 * 0.5 = 10, then a capacitor at condition 0.5
    // with the same effect costs 40 * 0.5 * 0.5 = 10 more, leaving 30.
    if (IsDamaged())
        energy -= energy * (1 - GetCondition()) * settings.DamageModelPowerGeneratorMaxAffect;
    if (capacitor->IsDamaged())
        energy -= energy * (1 - capacitor->GetCondition()) * settings.DamageModelCapacitorChargeMaxAffect;
    capacitor->SetCharge(capacitor->GetCharge() + energy);
}

void PwrGeneratorComponent::onAttachedToUnit(UnitComponentHolder& holder) {
    holder.PowerGenerator = this;
}

void PwrGeneratorComponent::onDetachedFromUnit(UnitComponentHolder& holder) {
    holder.PowerGenerator = nullptr;
}

} // namespace gatewake
