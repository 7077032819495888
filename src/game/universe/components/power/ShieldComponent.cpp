/*
 * Holds the shield points of six facings and carries out their loss, regeneration and delayed
 * return. Changes to a facing go through SetShieldsPoints, which clamps the value, sets the
 * restore time and refreshes the cached total that the whole-shield queries read. Once more than
 * three seconds have passed, rechargeTick runs a step: facings still standing regenerate from the
 * capacitor, then depleted ones whose time has come are restored.
 */
#include "game/universe/components/power/ShieldComponent.h"

#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <numeric>

namespace gatewake {

GATEWAKE_COMPONENT(ShieldComponent);

void ShieldComponent::Describe(Fields& fields) {
    fields("ShieldClass", shieldClass, Optional);
}

Ref<ComponentClass> ShieldComponent::GetComponentClass() const {
    return shieldClass;
}

// Facings.

float ShieldComponent::GetShieldPoints(int index) const {
    return currentShieldPoints.at(index);
}

void ShieldComponent::SetShieldsPoints(int index, float shieldPoints) {
    // An index outside 0 to 5 makes at() throw here, before anything is stored, so the unchecked
    // indexing further down stays in range.
    const float capacity = shieldClass->Capacities.at(index);
    const float old = currentShieldPoints.at(index);
    // With a capacity of 100, a request for 130 stores 100 and one for -20 stores 0.
    const float stored = shieldPoints <= 0 ? 0 : std::min(shieldPoints, capacity);
    currentShieldPoints[index] = stored;
    // The new value must already be stored, since IsShieldDepleted reads it back. Stored points
    // are never negative, so the test on the old value also passes for a facing that was at 0
    // before, and its delay starts again.
    if (old >= 0 && IsShieldDepleted(index))
        shieldPointRestoreTimes[index] = CalculateShieldRestoreTime(index);
    UpdateCurrentTotalShieldPoints();
}

void ShieldComponent::ChangeShieldPoints(int index, float charge) {
    SetShieldsPoints(index, GetShieldPoints(index) + charge);
}

void ShieldComponent::SetNormalizedShieldPoints(int index, float value) {
    // The value is a share of capacity: 0.25 on a facing of 80 asks for 20 points, and shares
    // above 1 end at the capacity.
    SetShieldsPoints(index, shieldClass->Capacities.at(index) * value);
}

void ShieldComponent::RechargeFull(int index) {
    SetNormalizedShieldPoints(index, 1);
}

float ShieldComponent::GetShieldPointNormalized(int index) const {
    const float capacity = shieldClass->Capacities.at(index);
    return capacity <= 0 ? 0 : GetShieldPoints(index) / capacity;
}

bool ShieldComponent::IsShieldDepleted(int shieldIndex) const {
    return GetShieldPoints(shieldIndex) <= 0;
}

bool ShieldComponent::IsShieldDamaged(int shieldIndex) const {
    // A facing without capacity counts as depleted but not as damaged, since 0 < 0 is false; one
    // with capacity that stands at 0 counts as both.
    return GetShieldPoints(shieldIndex) < shieldClass->Capacities.at(shieldIndex);
}

void ShieldComponent::DepleteAllShields() {
    for (int index = 0; index < ShieldClass::FacingCount; ++index)
        SetShieldsPoints(index, 0);
}

// Totals.

float ShieldComponent::GetTotalCapacity() const {
    return shieldClass->GetTotalCapacity();
}

bool ShieldComponent::IsFullyCharged() const {
    // With all facings full, both totals add the same numbers in the same order, so float rounding
    // does not keep them apart.
    return currentTotalShieldPoints >= GetTotalCapacity();
}

float ShieldComponent::GetNormalizedShieldCharge() const {
    return currentTotalShieldPoints / GetTotalCapacity();
}

float ShieldComponent::GetTotalDepletedShieldPoints() const {
    return GetTotalCapacity() - currentTotalShieldPoints;
}

void ShieldComponent::UpdateCurrentTotalShieldPoints() {
    // Summed afresh from the facings instead of adjusted by the difference, so rounding errors do
    // not build up over many small changes.
    currentTotalShieldPoints = CalculateCurrentTotalShieldPoints();
}

float ShieldComponent::CalculateCurrentTotalShieldPoints() const {
    return std::accumulate(currentShieldPoints.begin(), currentShieldPoints.end(), 0.0f);
}

// Regeneration and restoring.

double ShieldComponent::CalculateShieldRestoreTime(int index) const {
    const float capacity = shieldClass->Capacities.at(index);
    if (capacity <= 0)
        return 0;
    const GameSettings& settings = GetGameSettings();
    // The delay grows with capacity up to MaxShieldRestoreDelayValue and then stays at the
    // maximum. With delays of 10 to 30 s and a limit of 200, a facing of 50 waits 10 + 20 * 0.25 =
    // 15 s.
    const float delay = Lerp(settings.MinShieldRestoreDelay, settings.MaxShieldRestoreDelay,
                             Clamp01(capacity / settings.MaxShieldRestoreDelayValue));
    return Time::Now() + delay;
}

void ShieldComponent::RestoreShield(int index) {
    const float capacity = shieldClass->Capacities.at(index);
    if (capacity <= 0 || !IsShieldDepleted(index))
        return;
    // A restore share of 0.1 on a facing of 200 with a multiplier of 1 brings back 20 points; from
    // then on the facing is no longer depleted and regenerates normally.
    const float restored =
        GetGameSettings().ShieldRestoreNormalizedValue * capacity * shieldClass->ShieldRestoreMultiplier;
    SetShieldsPoints(index, restored);
    const Ref<Unit> unit = GetUnit();
    if (unit && unit->IsActiveInEngine())
        GetUnitComponents()->PlayShieldsUpAudio();
}

void ShieldComponent::RegenerateShields(float elapsedTime) {
    UnitComponentHolder& holder = *GetUnitComponents();
    const GameSettings& settings = GetGameSettings();
    for (int index = 0; index < ShieldClass::FacingCount; ++index) {
        const float capacity = shieldClass->Capacities[index];
        // Depleted facings are left out because they return only through RestoreShield, after
        // their delay.
        if (capacity <= 0 || IsShieldDepleted(index) || !IsShieldDamaged(index))
            continue;
        float amount = std::min(capacity - currentShieldPoints[index], capacity * settings.ShieldRelativeRegenRate *
                                                                           shieldClass->RegenRateMultiplier *
                                                                           GetEnergySupply() * elapsedTime);
        // The points are cut to what the capacitor can pay for: 3 energy units at a cost of 1.5
        // buy 2 points. The charge is read again for each facing, so when energy is short the
        // lower indexes, starting with the front, are served first.
        amount = std::min(amount, holder.GetCapacitorCharge() / shieldClass->RegenEnergyCost);
        // The shield's own damage reduces the gain but not the price. For an amount of 2 at
        // condition 0.5 with an effect of 0.5, the facing gains 2 - 2 * 0.5 * 0.5 = 1.5, while the
        // next line still charges for 2.
        ChangeShieldPoints(index, amount - amount * (1 - GetCondition()) * settings.DamageModelShieldRechargeAffect);
        holder.SetCapacitorCharge(holder.GetCapacitorCharge() - amount * shieldClass->RegenEnergyCost);
    }
}

void ShieldComponent::RestoreDepletedShields() {
    const double now = Time::Now();
    for (int index = 0; index < ShieldClass::FacingCount; ++index)
        if (IsShieldDepleted(index) && now > shieldPointRestoreTimes[index])
            RestoreShield(index);
}

// The kinds' hooks.

void ShieldComponent::init() {
    ComponentBase::init();
    ComponentBase::RechargeFull();
    UpdateCurrentTotalShieldPoints();
}

void ShieldComponent::onAttachedToUnit(UnitComponentHolder& holder) {
    holder.shieldComponent = this;
}

void ShieldComponent::onDetachedFromUnit(UnitComponentHolder& holder) {
    holder.shieldComponent = nullptr;
}

void ShieldComponent::rechargeFull() {
    for (int index = 0; index < ShieldClass::FacingCount; ++index)
        SetNormalizedShieldPoints(index, 1);
}

void ShieldComponent::removeCharge() {
    // Each facing with capacity also gets a fresh restore delay, because the points are removed
    // through SetShieldsPoints.
    DepleteAllShields();
}

void ShieldComponent::rechargeTick(float) {
    if (!GetFaction())
        return;
    const double now = Time::Now();
    // 0 stands for no update yet. The first tick only starts the clock; otherwise the whole engine
    // time so far would count as one regeneration step.
    if (lastShieldUpdateTime == 0)
        lastShieldUpdateTime = now;
    if (now - lastShieldUpdateTime <= timeBetweenShieldUpdates)
        return;
    // The step covers the time that really passed, say 3.2 s, not a flat 3. Regeneration runs
    // before restoring, so a facing brought back in this step gains nothing more until the next
    // one.
    RegenerateShields(static_cast<float>(now - lastShieldUpdateTime));
    RestoreDepletedShields();
    lastShieldUpdateTime = now;
}

} // namespace gatewake
