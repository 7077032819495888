/*
 * Ties a group of passengers to the engine that registers it and to the unit that holds it. Init
 * sets up both links once, SetEngine and SetCurrentUnit leave the old side before joining the new
 * one, and OnDestroy calls both with null to undo them. Revenue is worked out from source to
 * destination and can be cached, because each calculation draws a new random fare.
 */
#include "game/economy/passengers/PassengerGroup.h"

#include "game/economy/passengers/PassengerFareCalculator.h"
#include "game/economy/passengers/PassengerFareSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(PassengerGroup);

int PassengerGroup::IdCounter = FirstUniqueId;

namespace {

const StaticReset staticReset{[] { PassengerGroup::ResetIdCounter(); }};

// Silent unless LogWrapper has messages switched on; the caller still gets its empty result.
void logRevenueError(std::string_view message) {
    if (LogWrapper::LogMsgs())
        Log::Error("{0}", message);
}

} // namespace

void PassengerGroup::ResetIdCounter() {
    IdCounter = FirstUniqueId;
}

void PassengerGroup::Describe(Fields& fields) {
    fields("ExpiryTime", ExpiryTime);
    fields("PassengerCount", passengerCount);
    fields("UniqueId", uniqueId);
    fields("Source", source, Optional);
    fields("Destination", destination, Optional);
}

// A repeated call with the same engine does nothing, so the group is not registered twice. The id
// must be settled before the registration at the end, as groups are looked up by it.
void PassengerGroup::SetEngine(EngineWQD* value) {
    if (engine.Get() == value)
        return;
    if (const Ref<EngineWQD> old = engine)
        old->DeregisterPassengerGroup(*this);
    engine = value;
    if (!value)
        return;
    // A negative id means none has been given yet. If 10 and 11 are taken and the counter stands
    // at 10, the group gets 12. The counter stays at 12, and the next search steps past it because
    // this group is registered by then.
    if (uniqueId < 0) {
        while (value->GetPassengerGroupByid(IdCounter))
            ++IdCounter;
        uniqueId = IdCounter;
    } else if (const Ref<PassengerGroup> holder = value->GetPassengerGroupByid(uniqueId);
               holder && holder.Get() != this) {
        // The clash is only reported; the group keeps its id and is registered all the same.
        Log::Error("Passenger Group has non-unique id: {0} ({1})", uniqueId, GetObjectName());
    }
    value->RegisterPassengerGroup(*this);
}

void PassengerGroup::Init() {
    if (hasInit)
        return;
    SetEngine(EngineWQD::GetInstance().Get());
    // A group that sits below a unit in the scene takes that unit as its current one.
    if (const Ref<Unit> unit = VarnObjectHelper::FindInParent<Unit>(&GetGameObject()))
        SetCurrentUnit(unit.Get());
    hasInit = true;
}

// Keeps three things in step: the reference, the component holders' lists and the scene parent.
// The new holder is checked before anything changes, so a refused move leaves the group where it
// was.
void PassengerGroup::SetCurrentUnit(Unit* value) {
    if (currentUnit.Get() == value)
        return;
    const Ref<UnitComponentHolder> newHolder = value ? value->GetComponents() : nullptr;
    if (value && !newHolder) {
        Log::Error("Cannot move passenger group {0} to {1}: a unit without a component holder cannot take it",
                   GetObjectName(), *value);
        return;
    }
    if (const Ref<Unit> old = currentUnit)
        if (const Ref<UnitComponentHolder> oldHolder = old->GetComponents())
            oldHolder->RemovePassengerGroup(*this);
    currentUnit = value;
    if (newHolder)
        newHolder->AddPassengerGroup(*this);
    GameObject& object = GetGameObject();
    // OnDestroy comes through here too, and an object already being destroyed is not given a new
    // parent.
    if (!object.IsDoomed())
        object.SetParent(value ? Ref<GameObject>(&value->GetGameObject()) : nullptr);
}

void PassengerGroup::SetSource(Unit* value) {
    source = value;
}

void PassengerGroup::SetDestination(Unit* value) {
    destination = value;
}

// The source only has to be set, while the destination and the current unit must also be
// undestroyed.
bool PassengerGroup::IsValid() const {
    return source && destination && currentUnit && destination->IsValidAndNotDestroyed() &&
           currentUnit->IsValidAndNotDestroyed();
}

// Without the check on source, an empty current unit and an empty source would compare equal and
// count as waiting.
bool PassengerGroup::IsWaitingForPickup() const {
    return destination && source && currentUnit == source;
}

// At exactly ExpiryTime the group still waits. Without an engine there is no clock to compare
// with, and the wait does not expire.
bool PassengerGroup::WaitTimeExpired() const {
    const Ref<EngineWQD> running = engine ? engine : EngineWQD::GetInstance();
    return running && ExpiryTime < running->ScenarioElapsedTime;
}

// Empty when either end or its sector is missing. An unknown distance is not such a case: the
// calculator then prices the journey from the base credits alone.
std::optional<int> PassengerGroup::CalculateRevenue() const {
    if (!source) {
        logRevenueError("Cannot determine revenue. Source is null");
        return std::nullopt;
    }
    if (!source->GetSector()) {
        logRevenueError("Cannot determine revenue. Source scene is null");
        return std::nullopt;
    }
    if (!destination) {
        logRevenueError("Cannot determine revenue. Destination is null");
        return std::nullopt;
    }
    if (!destination->GetSector()) {
        logRevenueError("Cannot determine revenue. Destination scene is null");
        return std::nullopt;
    }
    const Ref<EngineWQD> running = engine ? engine : EngineWQD::GetInstance();
    const PassengerFareSettings defaults;
    const PassengerFareSettings* settings = running && running->GetGameSettings().passengerFareSettings
                                                ? running->GetGameSettings().passengerFareSettings.Get()
                                                : &defaults;
    return PassengerFareCalculator::CalculateFare(*source, *destination, passengerCount, *settings);
}

// A failed calculation leaves the cache empty, so the next call tries again.
std::optional<int> PassengerGroup::GetCachedRevenueOrCalculate() {
    if (!cachedRevenue)
        cachedRevenue = CalculateRevenue();
    return cachedRevenue;
}

// Replaces any earlier value with a new draw, or with none if the calculation fails.
void PassengerGroup::CacheRevenue() {
    cachedRevenue = CalculateRevenue();
}

void PassengerGroup::DeliverPassengers() {
    // Cleared before the destruction, so that IsValid and IsWaitingForPickup are false from here
    // on.
    destination = nullptr;
    Destroy(Ref<GameObject>(&GetGameObject()));
}

std::string PassengerGroup::GetSceneObjectName() const {
    return Format("PassengerGroup({0})_{1}", passengerCount, uniqueId);
}

void PassengerGroup::OnDestroy() {
    SetCurrentUnit(nullptr);
    SetEngine(nullptr);
}

} // namespace gatewake
