/*
 * Turns weighted mission types into priced offers at a station. ReplenishUnitMissions draws a
 * target count and calls GenerateRandomMissionSpec until the engine's list for that station
 * reaches it. Each attempt picks a type, asks the generator found by Awake for an offer, then
 * initialises, places and prices it. The engine's registry links the steps: an offer counts toward
 * the target because MissionSpec::SetUnit registers it there. Separately, Update removes invalid
 * offers, one faction at a time.
 */
#include "game/economy/missions/MissionManager.h"

#include "game/economy/missions/MissionSpec.h"
#include "game/economy/missions/generators/MissionGenerator.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(MissionManager);

namespace {

/// Attempts at one station before the manager gives up on it for this visit.
constexpr int MaxReplenishAttempts = 21;

} // namespace

void MissionManagerWeighting::Describe(Fields& fields) {
    fields("MissionType", MissionType);
    fields("Weight", weight);
}

void MissionManager::Describe(Fields& fields) {
    fields("MissionTypes", MissionTypes);
    fields("UnitMinPreferredMissionCount", UnitMinPreferredMissionCount);
    fields("UnitMaxPreferredMissionCount", UnitMaxPreferredMissionCount);
    fields.Ordered("UnitMinPreferredMissionCount", "UnitMaxPreferredMissionCount");
}

// Without a world among its parents the manager never sweeps, though refilling still works because
// it takes the running engine.
void MissionManager::Awake() {
    world = GetComponentInParent<WorldBase>();
    if (world)
        world->NewGame.Subscribe(*this, &MissionManager::onWorldNewGame);
    for (const Ref<MissionGenerator>& generator : GetComponentsInChildren<MissionGenerator>())
        if (generator)
            missionSpecGenerators[generator->GetMissionType()] = generator;
}

void MissionManager::Update() {
    const Ref<EngineWQD> engine = world ? world->GetEngine() : nullptr;
    if (!engine || Time::Now() <= nextUpdateTime)
        return;
    // Counted from the present moment, so after a long frame the missed sweeps are skipped instead
    // of being run in a burst.
    nextUpdateTime = static_cast<float>(Time::Now()) + sweepInterval;
    // One faction is visited per sweep, so with 30 factions an invalid offer can wait about 30
    // seconds for its turn.
    currentCheckFaction = CollectionExtensions::GetNextItem(engine->Factions, 1, currentCheckFaction);
    if (currentCheckFaction)
        FactionExtensions::DestroyInvalidMissionSpecs(*currentCheckFaction);
}

void MissionManager::ReplenishUnitMissions(Unit& missionLocationUnit) {
    const Ref<Faction> faction = missionLocationUnit.GetFaction();
    if (!faction || !faction->IsValidInGame()) {
        if (LogWrapper::LogMsgs())
            LogWrapper::Log(
                Format("Cannot replenish missions at {0}. Unit faction is null or invalid", missionLocationUnit),
                &GetGameObject(), 2);
        return;
    }
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr)
        local->CacheNetWorth();
    // Must come before the counting below, since an invalid offer that is still registered here
    // would take a place in the stock.
    if (engine)
        engine->DestroyInvalidMissionSpecsAtUnit(missionLocationUnit);
    if (MissionTypes.empty()) {
        Log::Warning("MissionManager doesn't have any mission types defined");
        return;
    }
    // Drawn once, before the loop, so that the target stays the same between attempts. A station
    // that holds 4 offers with a target of 6 needs two successful attempts and returns on the
    // third pass; a target of 0 returns at once.
    const int preferred = GetPreferredMissionCount(missionLocationUnit);
    for (int attempt = 0; attempt < MaxReplenishAttempts; ++attempt) {
        if (GetUnitMissionSpecCount(missionLocationUnit) >= preferred)
            return;
        // The result is ignored because a failed attempt is normal: the next pass counts the
        // registered offers again. The limit on attempts ends the loop when no type suits the
        // station.
        GenerateRandomMissionSpec(missionLocationUnit);
    }
    Log::Warning("Giving up trying to create missions at unit: {0}", missionLocationUnit);
}

int MissionManager::GetPreferredMissionCount(const Unit& unit) const {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (!unitClass || !unitClass->GenerateMissions)
        return 0;
    // The upper bound is excluded, so the default 5 and 9 give 5 to 8 offers.
    return Random::Shared().Range(UnitMinPreferredMissionCount, UnitMaxPreferredMissionCount);
}

int MissionManager::GetUnitMissionSpecCount(const Unit& unit) const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const std::vector<Ref<MissionSpec>>* offers = engine ? engine->GetMissionSpecsAtUnit(&unit) : nullptr;
    // The engine may have no list for a station, which counts as no offers.
    return offers ? static_cast<int>(offers->size()) : 0;
}

bool MissionManager::UnitNeedsNewMissions(const Unit& unit) const {
    return GetUnitMissionSpecCount(unit) < UnitMaxPreferredMissionCount;
}

Ref<MissionSpec> MissionManager::GenerateRandomMissionSpec(Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    if (!faction) {
        Log::Error("Unit faction is null");
        return nullptr;
    }
    if (MissionTypes.empty())
        return nullptr;
    // The pointers refer to the elements of MissionTypes, which must not be changed while the pick
    // is in use.
    std::vector<const MissionManagerWeighting*> entries;
    entries.reserve(MissionTypes.size());
    for (const MissionManagerWeighting& entry : MissionTypes)
        entries.push_back(&entry);
    const MissionManagerWeighting* picked = CollectionExtensions::GetRandomWeightedIndex(entries, -1);
    if (!picked) {
        Log::Warning("MissionManager has mission types but couldn't find one");
        return nullptr;
    }
    const Ref<MissionSpec> spec = GenerateMissionSpecFromType(picked->MissionType, unit, *faction);
    if (!spec)
        return nullptr;
    // Init comes first because it assigns the engine and id, and takes the unit and faction from
    // the parent objects. The two setters then put the requested station and faction in place, and
    // return early when Init already found the same ones.
    spec->Init();
    spec->SetUnit(&unit);
    spec->SetFaction(faction.Get());
    if (!spec->CanPriceReward()) {
        // An offer whose reward is undefined would be shown and saved as such; this attempt made no offer.
        Log::Warning("Cannot price {0} at {1}", spec->GetSceneObjectName(), unit);
        // Takes the offer out of the station's list at once, so the next count in
        // ReplenishUnitMissions does not include it.
        spec->SafeDestroy();
        return nullptr;
    }
    // One roll feeds both calculations, so the reward and the profit belong to the same level of
    // profitability. They run after the station and faction are set, which lets a kind of offer
    // use both in its price.
    const float profitability = Random::Shared().Value();
    spec->SetRewardCredits(spec->CalculateRewardCredits(profitability));
    spec->SetProfitCredits(spec->CalculateProfitCredits(profitability));
    ++numMissionsGenerated;
    return spec;
}

Ref<MissionSpec> MissionManager::GenerateMissionSpecFromType(MissionManagerMissionType missionType, Unit& unit,
                                                             Faction& faction) {
    const Ref<MissionGenerator>* generator = missionSpecGenerators.Find(missionType);
    if (!generator || !*generator) {
        Log::Warning("MissionManager doesn't have a generator capable of creating a {0}", EnumName(missionType));
        return nullptr;
    }
    // A refusal is an ordinary answer for this station and is not logged, unlike a missing
    // generator or one that agrees and then yields nothing.
    if (!(*generator)->CanGenerateMission(unit, faction))
        return nullptr;
    const Ref<EngineWQD> engine = world && world->GetEngine() ? world->GetEngine() : EngineWQD::GetInstance();
    if (!engine)
        return nullptr;
    const Ref<MissionSpec> spec = (*generator)->GenerateMissionSpec(unit, faction, *engine);
    if (!spec)
        Log::Warning("MissionManager has a generator for {0} but no mission was generated. Faction={1}",
                     EnumName(missionType), faction);
    return spec;
}

void MissionManager::RegenerateAllMissionSpecs() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return;
    std::vector<Ref<Unit>> stations;
    for (const Ref<MissionSpec>& spec : engine->GetMissionSpecs()) {
        if (!spec)
            continue;
        // Read before SafeDestroy, which clears the offer's unit. The search keeps each station
        // once, so it is refilled once however many offers it had.
        const Ref<Unit> station = spec->GetUnit();
        if (station && std::ranges::find(stations, station) == stations.end())
            stations.push_back(station);
        spec->SafeDestroy();
    }
    // Refilling waits until the loop over the old offers has ended, so new offers are not caught
    // up in the destruction.
    for (const Ref<Unit>& station : stations)
        if (station)
            ReplenishUnitMissions(*station);
}

} // namespace gatewake
