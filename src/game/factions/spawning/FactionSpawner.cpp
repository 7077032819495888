/*
 * Keeps the number of AI factions of each kind in step with the number of sectors.
 * GetNewFactionSpawnType compares the registered factions with the required count and picks the
 * neediest kind by priority; Seed calls it in a loop for a new game, while Update calls it at
 * intervals during play. Both create factions through Spawn, which draws a virtue and hands over
 * to CreateFaction. The counts are read afresh from the engine each time, so a new faction affects
 * the next choice only once it is in the engine's list.
 */
#include "game/factions/spawning/FactionSpawner.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/spawning/FactionSpawnerSettings.h"
#include "game/factions/spawning/FactionSpawnerSpawnType.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/UnitController.h"
#include "game/util/LogWrapper.h"
#include "game/util/maths/Maths.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(FactionSpawner);

namespace {

constexpr int VerboseLogLevel = 1;

} // namespace

void FactionSpawner::Describe(Fields& fields) {
    fields("Settings", Settings, Optional);
    fields("SeedOnNewGame", SeedOnNewGame);
}

void FactionSpawner::Start() {
    world = GetComponentInParent<WorldBase>();
}

// ---- Counting ----

int FactionSpawner::GetRequiredFactionCountOfType(const FactionSpawnerSpawnType& spawnType) const {
    const EngineWQD* engine = EngineWQD::GetInstance().Get();
    // Without an engine the count is zero, so no kind is ever required. With 0.25 factions per
    // sector, 10 sectors give 2.5 and need 2, while 14 give 3.5 and need 4.
    const int sectors = engine ? static_cast<int>(engine->GetSectors().size()) : 0;
    // Halves go to the even neighbour, as the counts always have.
    return static_cast<int>(std::nearbyint(static_cast<double>(sectors) * spawnType.NumFactionsPerScene));
}

// Empty entries in the engine's list are skipped, and a missing engine gives an empty result.
std::vector<Ref<Faction>> FactionSpawner::GetFactionsOfType(FactionType type) const {
    std::vector<Ref<Faction>> found;
    if (const EngineWQD* engine = EngineWQD::GetInstance().Get())
        for (const Ref<Faction>& faction : engine->Factions)
            if (faction && faction->factionType == type)
                found.push_back(faction);
    return found;
}

int FactionSpawner::NumFactionsOfType(FactionType type) const {
    return static_cast<int>(GetFactionsOfType(type).size());
}

int FactionSpawner::NumMajorFactionsOfType(FactionType type) const {
    int count = 0;
    for (const Ref<Faction>& faction : GetFactionsOfType(type))
        if (!faction->AISettings || !faction->AISettings->PreferSingleShip)
            ++count;
    return count;
}

Ref<FactionSpawnerSpawnType>
FactionSpawner::GetNewFactionSpawnType(const std::vector<Ref<FactionSpawnerSpawnType>>& spawnTypes,
                                       bool seeding) const {
    const EngineWQD* engine = EngineWQD::GetInstance().Get();
    const double now = engine ? engine->ScenarioElapsedTime : 0;
    Ref<FactionSpawnerSpawnType> best;
    for (const Ref<FactionSpawnerSpawnType>& spawnType : spawnTypes) {
        // A kind without a definition has no faction type to count or give, so it can never be filled.
        if (!spawnType || !spawnType->TypeInfo)
            continue;
        // The comparison is strict on the other side: a kind with a minimum of 600 is still held
        // back at exactly 600 seconds. Seeding ignores the minimum.
        if (!seeding && spawnType->MinTimeBeforeSpawn >= now)
            continue;
        // The count is per faction type, not per spawn type. Two entries that share a type also
        // share their factions, so entries needing 2 and 3 are both satisfied by 3 factions in
        // total.
        const int have = NumFactionsOfType(spawnType->TypeInfo->factionType);
        // The seeding factor applies to the count already rounded, and its result is rounded up: 3
        // required with a factor of 1.5 gives 4.5 and so 5.
        int need = GetRequiredFactionCountOfType(*spawnType);
        if (seeding)
            need = static_cast<int>(std::ceil(static_cast<float>(need) * spawnType->SeedCountMultiplier));
        if (have >= need)
            continue;
        // Only a strictly higher priority replaces the current best, so on a tie the earlier entry
        // in the list wins.
        if (!best || spawnType->SpawnPriority > best->SpawnPriority)
            best = spawnType;
    }
    return best;
}

// ---- Seeding and spawning ----

void FactionSpawner::Seed(const WorldSeedSettings& settings) {
    if (!Settings)
        return;
    // A separate list is built so that a failing kind can be dropped below without changing the
    // shared settings.
    std::vector<Ref<FactionSpawnerSpawnType>> spawnTypes;
    for (const Ref<FactionSpawnerSpawnType>& spawnType : Settings->FactionTypes)
        if (spawnType && spawnType->SeedOnNewGame)
            spawnTypes.push_back(spawnType);
    // The kind is chosen anew after each faction, so the highest priority is filled completely
    // before the next one starts. Each pass either raises a count or removes a kind from the list,
    // and that is what ends the loop.
    while (const Ref<FactionSpawnerSpawnType> spawnType = GetNewFactionSpawnType(spawnTypes, true)) {
        const FactionType type = spawnType->TypeInfo->factionType;
        const int before = NumFactionsOfType(type);
        SeedFaction(*spawnType, settings);
        // A kind whose new faction was not registered under it would be chosen again for ever.
        if (NumFactionsOfType(type) > before)
            continue;
        Log::Error("{0}: Seeding a faction did not add one of type {1}; no more are seeded", spawnType->ToString(),
                   EnumName(type));
        std::erase(spawnTypes, spawnType);
    }
}

// Spawn has already given the faction credits using the kind's own power. They are drawn again
// here with the world's wealth setting, and this second draw is the one that stays.
Ref<Faction> FactionSpawner::SeedFaction(FactionSpawnerSpawnType& spawnType, const WorldSeedSettings& settings) {
    const Ref<Faction> faction = Spawn(spawnType);
    if (!faction)
        return nullptr;
    const bool single = faction->AISettings && faction->AISettings->PreferSingleShip;
    const float power = faction->factionType == FactionType::Bandit ? settings.BanditsInitialWealthPower
                                                                    : settings.FactionsInitialWealthPower;
    if (single)
        SetFactionCredits(*faction, power, spawnType.FreelancerMinCredits, spawnType.FreelancerMaxCredits);
    else
        SetFactionCredits(*faction, power, spawnType.MinCredits, spawnType.MaxCredits);
    return faction;
}

// A power above 1 pulls virtue towards the minimum and one below 1 towards the maximum; 1 keeps
// the draw even.
Ref<Faction> FactionSpawner::Spawn(FactionSpawnerSpawnType& spawnType) {
    const float virtue =
        Lerp(spawnType.MinVirtue, spawnType.MaxVirtue, std::pow(Maths::RandomFraction(), spawnType.VirtueRandomPower));
    return CreateFaction(spawnType, virtue, false);
}

void FactionSpawner::Update() {
    if (!world || world->GetObjectiveState() != ScenarioState::Playing || !Settings)
        return;
    const EngineWQD* engine = EngineWQD::GetInstance().Get();
    // The next check time starts at zero, so the first check comes as soon as scenario time has
    // advanced.
    if (!engine || engine->ScenarioElapsedTime <= nextUpdate)
        return;
    const double now = engine->ScenarioElapsedTime;
    // At most one faction is created per check, so several shortfalls are made up one at a time
    // with a wait between them.
    const Ref<FactionSpawnerSpawnType> spawnType = GetNewFactionSpawnType(Settings->FactionTypes, false);
    const Ref<Faction> faction = spawnType ? Spawn(*spawnType) : nullptr;
    if (!faction) {
        nextUpdate = now + NoSpawnCheckInterval;
        return;
    }
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Spawned new faction: {1}", ToString(), faction->ToString()), &GetGameObject(),
                        VerboseLogLevel);
    // The wait depends on what was just created: a single-ship faction uses the minor interval,
    // any other the longer-standing TimeBetweenFactionSpawns.
    const bool single = faction->AISettings && faction->AISettings->PreferSingleShip;
    nextUpdate = now + (single ? Settings->TimeBetweenMinorFactionSpawns : Settings->TimeBetweenFactionSpawns);
}

void FactionSpawner::SetFactionCredits(Faction& faction, float power, int min, int max) {
    const float t = std::pow(Maths::RandomFraction(), power);
    faction.SetCredits(static_cast<std::int64_t>(std::ceil(Lerp(static_cast<double>(min), max, t))));
}

// PreferSingleShip must be decided before this call, since it selects between the freelancer range
// and the normal one.
void FactionSpawner::SetSpawnedFactionCredits(const FactionSpawnerSpawnType& spawnType, Faction& faction) {
    const bool single = faction.AISettings && faction.AISettings->PreferSingleShip;
    if (single)
        SetFactionCredits(faction, spawnType.CreditsPower, spawnType.FreelancerMinCredits,
                          spawnType.FreelancerMaxCredits);
    else
        SetFactionCredits(faction, spawnType.CreditsPower, spawnType.MinCredits, spawnType.MaxCredits);
}

void FactionSpawner::CreateAndInitFactionAI(FactionTypeInfo& typeInfo, Faction& faction) {
    faction.CreateAndInitFactionAI(typeInfo);
}

} // namespace gatewake
