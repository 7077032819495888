/*
 * Works round the stations one per interval: a station below its limit gets at most one new group,
 * and then its groups whose time is over are removed. A new group is bound to the engine and its
 * station first, then given its ends, expiry time, head count and fare, because the fare and the
 * object's name are derived from values set earlier. Destination candidates go through one static
 * list, which is refilled for every draw.
 */
#include "game/economy/passengers/PassengerManager.h"

#include "game/economy/passengers/PassengerGroup.h"
#include "game/economy/passengers/PasssengerGroupHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(PassengerManager);

std::vector<PassengerManager::PassengerGroupDestination> PassengerManager::destinationCache;
// Clears the list between games, so that it does not hold references to units of a game that has
// ended.
const StaticReset PassengerManager::staticReset{[] { destinationCache.clear(); }};

bool PassengerManager::ShouldCreatePassengersAtUnit(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder && holder->GetUnitTrader() && unit.GetUnitType() == UnitType::Station && unit.IsDockable();
}

Ref<Unit> PassengerManager::GetDestination(Unit& currentUnit) {
    destinationCache.clear();
    destinationCache.reserve(destinationCacheCapacity);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return nullptr;
    for (const Ref<Unit>& station : engine->GetStations()) {
        // Hostility is asked in both directions, so enmity on either side is enough to rule a
        // station out.
        if (!station || station.Get() == &currentUnit || !ShouldCreatePassengersAtUnit(*station) ||
            station->IsHostileTo(&currentUnit) || currentUnit.IsHostileTo(station.Get()))
            continue;
        const Ref<UnitClass> unitClass = station->GetUnitClass();
        // A station without a class still takes part, with weight 1.
        destinationCache.emplace_back(station, unitClass ? unitClass->PassengerGroupCountMultiplier : 1.0f);
    }
    if (destinationCache.empty())
        return nullptr;
    return CollectionExtensions::GetRandomWeightedIndex(destinationCache, -1).unit;
}

int PassengerManager::DrawPassengerCount() {
    // The upper bound is exclusive: the first draw gives 0 or 1, the second 2 to 9.
    return Random::Shared().Range(0, 2) == 1 ? 1 : Random::Shared().Range(2, 10);
}

void PassengerManager::CreatePassengerGroup(Unit& unit, bool initialSeed) {
    const Ref<GameObject> object = GameObject::Create("PassengerGroup", &unit.GetGameObject());
    const Ref<PassengerGroup> group = object->AddComponent<PassengerGroup>();
    group->Init();
    group->SetCurrentUnit(&unit);
    object->GetTransform().SetLocalPosition(Vec3());
    group->SetSource(group->GetCurrentUnit().Get());
    group->SetDestination(GetDestination(unit).Get());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    float wait = engine ? engine->GetGameSettings().PassengersGroupExpireTime : 500;
    // Seeded groups get a random part of the full wait, so they do not all expire together: a wait
    // of 500 with a draw of 0.3 leaves 150.
    if (initialSeed)
        wait *= Random::Shared().Value();
    // An absolute scenario time, not a duration: made at 1000 with a wait of 500, the group
    // expires at 1500.
    group->ExpiryTime = (engine ? engine->ScenarioElapsedTime : 0) + wait;
    group->SetPassengerCount(DrawPassengerCount());
    // With no station to go to the group has no fare, which is known here: asking for one would only report the
    // missing destination as a fault.
    if (group->GetDestination())
        group->SetCachedRevenue(group->CalculateRevenue());
    // The name holds the count and the id, so it comes after both are set, as in
    // "PassengerGroup(4)_100007".
    object->SetName(group->GetSceneObjectName());
}

void PassengerManager::RemoveExpiredGroups(Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return;
    for (const Ref<PassengerGroup>& group : holder->GetPassengerGroups()) {
        if (!group || !group->WaitTimeExpired())
            continue;
        // A group with no live destination is never waiting for pickup, yet it holds one of the station's places
        // for good unless it goes once its time is over.
        const Ref<Unit> destination = group->GetDestination();
        // Being at the source is required here too, so a group already aboard a transport is left
        // alone even when its destination is gone.
        const bool stranded =
            group->GetCurrentUnit() == group->GetSource() && (!destination || !destination->IsValidAndNotDestroyed());
        if (group->IsWaitingForPickup() || stranded)
            Destroy(Ref<GameObject>(&group->GetGameObject()));
    }
}

void PassengerManager::Awake() {
    world = GetComponentInParent<WorldBase>();
}

void PassengerManager::Update() {
    const Ref<EngineWQD> engine = world ? world->GetEngine() : nullptr;
    if (!engine || Time::Now() <= nextUpdateTime)
        return;
    nextUpdateTime =
        static_cast<float>(Time::Now()) + engine->GetPerformanceSettings().PassengerManagerTimeBetweenReplenish;
    currentCheckUnit = CollectionExtensions::GetNextItem(engine->GetStations(), 1, currentCheckUnit);
    if (!currentCheckUnit)
        return;
    Unit& station = *currentCheckUnit;
    const Ref<UnitComponentHolder> holder = station.GetComponents();
    // Groups about to be removed below still count here, so a full station gets a replacement on a
    // later visit at the earliest.
    if (ShouldCreatePassengersAtUnit(station) && holder &&
        static_cast<int>(holder->GetPassengerGroups().size()) <
            PasssengerGroupHelper::GetMaxPassengerGroupCountAtUnit(station))
        CreatePassengerGroup(station, false);
    // Runs for stations that no longer qualify for new groups as well, so their old groups still
    // go.
    RemoveExpiredGroups(station);
}

} // namespace gatewake
