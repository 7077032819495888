/*
 * Builds one faction from a spawn type: it copies the template, rolls credits, personality and
 * fleet habits, and then initialises, names and parents the result. The order matters, because the
 * choice between a single-ship and a major faction comes first and later steps read it from the AI
 * settings. That choice sets the credit range, decides whether a leader pilot is made, and shapes
 * the fleet habits and the name. The helpers above CreateFaction each fill in one part of the new
 * faction.
 */
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/factions/spawning/FactionSpawnerSpawnType.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

namespace {

/// The kind keeps about (1 - p) of its factions major, counting upward from the first.
bool shouldPreferSingleShip(const FactionSpawner& spawner, const FactionSpawnerSpawnType& spawnType, FactionType type) {
    // The extra one stands for the faction being made. At a probability of 0.5 the first faction
    // wants 1 major and has 0, so it is major; the second wants 1 and has 1, so it is single; the
    // third wants 2 and has 1, so it is major again.
    const int existing = spawner.NumFactionsOfType(type);
    const int majorsWanted =
        static_cast<int>(std::ceil(static_cast<float>(existing + 1) * (1 - spawnType.ProbabilityOfPreferSingleShip)));
    // Reached when the probability is 1, where every faction of the kind prefers a single ship.
    if (majorsWanted < 1)
        return true;
    return spawner.NumMajorFactionsOfType(type) >= majorsWanted;
}

/// A pilot without a ship who leads the faction and gives it his name.
void createLeaderPilot(Faction& faction) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !engine->GenericPilotPrefab) {
        Log::Error("{0}: No generic pilot template to lead a single-ship faction", faction.ToString());
        return;
    }
    const Ref<Person> pilotTemplate = engine->GenericPilotPrefab->GetComponent<Person>();
    // The null argument means the pilot starts without a unit to fly.
    const Ref<AIUnitController> controller = WorldHelper::SpawnController(pilotTemplate.Get(), nullptr);
    if (!controller)
        return;
    // Both flags are cleared before Init because this controller has no ship to pilot and must
    // still remain.
    controller->DestroyWhenNotPilotting = false;
    controller->DestroyWhenNoUnit = false;
    controller->Init();
    const Ref<Person> person = controller->GetPerson();
    if (!person)
        return;
    // The person joins the faction first and is then made its leader.
    person->SetFaction(&faction);
    faction.SetLeaderPerson(person.Get());
}

void setPersonality(Faction& faction, const FactionSpawnerSpawnType& spawnType, float virtue) {
    faction.CreateMissions = true;
    faction.ShouldFactionShowMissionSpecs = true;
    faction.Virtue = virtue;
    faction.Greed = Maths::RandomFraction();
    // The power of 2.5 favours low efficiency: a draw of 0.5 gives about 0.18.
    faction.TradeEfficiency = std::pow(Maths::RandomFraction(), 2.5f);
    faction.TradeIllegalGoods = virtue < FactionSpawner::TradeIllegalGoodsMaxVirtue;
    faction.Agression = Lerp(spawnType.MinAggresion, spawnType.MaxAggresion,
                             std::pow(Maths::RandomFraction(), spawnType.AggressionRandomPower));
}

// PreferSingleShip must already be set, as it fixes the large-ship preference at 1 and halves the
// bounty preference.
void setFleetHabits(FactionAISettings& settings, const FactionSpawnerSpawnType& spawnType, bool bandit) {
    const bool single = settings.PreferSingleShip;
    // The square root leans towards the upper bound. With bounds of 0.25 and 0.5, a draw of 0.25
    // becomes 0.5 and gives 0.375.
    settings.LargeShipPreference = single ? 1.0f
                                          : Lerp(spawnType.LargeShipPreferenceLower, spawnType.LargeShipPreferenceUpper,
                                                 std::sqrt(Maths::RandomFraction()));
    settings.MinGroupUnitCount = spawnType.MinShipsInGroup;
    settings.MaxGroupUnitCount = spawnType.MaxShipsInGroup;
    float bounty =
        Lerp(spawnType.MinPreferenceToPlaceBounty, spawnType.MaxPreferenceToPlaceBounty, Maths::RandomFraction());
    if (single)
        bounty *= 0.5f;
    settings.PreferenceToPlaceBounty = bounty;
    // Bandits draw from a lower range of stance than the other types do.
    settings.OffensiveStance = bandit ? Random::Shared().Range(0.1f, 0.5f) : Random::Shared().Range(0.25f, 1.0f);
    settings.PreferenceToBuildStations = Random::Shared().Range(0.0f, 1.0f);
    settings.PreferenceToBuildTurrets = Random::Shared().Range(0.0f, 1.0f);
    if (bandit)
        settings.AllowForeignFactionToUseDocks = false;
}

} // namespace

Ref<Faction> FactionSpawner::CreateFaction(FactionSpawnerSpawnType& spawnType, float virtue, bool /*seeding*/) {
    // Checked before anything is instantiated, so a kind with missing parts leaves no half-made
    // faction behind.
    if (!spawnType.FactionPrefab || !spawnType.TypeInfo) {
        Log::Error("{0}: A faction spawn type needs a faction template and a type definition", spawnType.ToString());
        return nullptr;
    }
    FactionTypeInfo& typeInfo = *spawnType.TypeInfo;
    const Ref<Faction> faction = Instantiate(spawnType.FactionPrefab);
    if (!faction)
        return nullptr;
    // Every copy of the template is a faction of its own: a preset id would make the engine refuse all but the
    // first, and the copy would never count.
    faction->UniqueId = -1;
    faction->CreateAISettingsIfNull();
    FactionAISettings* settings = faction->AISettings.Get();
    // This comes before the new faction is given its type below, and the helper adds the newcomer
    // to the count itself.
    if (settings)
        settings->PreferSingleShip = shouldPreferSingleShip(*this, spawnType, typeInfo.factionType);
    // Uses the kind's own power; SeedFaction replaces the amount afterwards at a new game.
    SetSpawnedFactionCredits(spawnType, *faction);
    setPersonality(*faction, spawnType, virtue);
    faction->factionType = typeInfo.factionType;
    const bool bandit = typeInfo.factionType == FactionType::Bandit;
    // The pilot is made before AssignFactionName runs, which looks among the faction's people for
    // a name.
    if (settings && settings->PreferSingleShip)
        createLeaderPilot(*faction);
    if (settings)
        setFleetHabits(*settings, spawnType, bandit);
    // A type without an AI module still yields a faction, only with no AI created here.
    if (typeInfo.FactionAIModulePrefab)
        CreateAndInitFactionAI(typeInfo, *faction);
    faction->Init();
    faction->SetSpawnTimeToCurrent();
    // Only navies and bandits are given a daily income here.
    if (settings && typeInfo.factionType == FactionType::Navy)
        settings->DailyIncome = Random::Shared().Range(NavyMinDailyIncome, NavyMaxDailyIncome);
    else if (settings && bandit)
        settings->DailyIncome = Random::Shared().Range(BanditMinDailyIncome, BanditMaxDailyIncome);
    AssignFactionName(*faction);
    faction->DestroyWhenNoUnits = false;
    // The world is looked up here as well as in Start, so a faction created before Start has run
    // can still be placed under the factions root.
    if (!world)
        world = GetComponentInParent<WorldBase>();
    if (world && world->FactionsRoot)
        faction->GetGameObject().SetParent(world->FactionsRoot);
    if (typeInfo.factionType == FactionType::None) {
        Log::Error("Faction type {0} has None faction type", spawnType.ToString());
        return nullptr;
    }
    return faction;
}

} // namespace gatewake
