#pragma once

#include "game/factions/FactionType.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class AIGroup;
class Faction;
class FactionSpawnerSettings;
class FactionSpawnerSpawnType;
class FactionTypeInfo;
class Person;
class UnitClass;
class Unit;
class WorldBase;
class WorldSeedSettings;

/// Creates the AI factions of an open universe: as many of each kind as the sectors call for at a new game, and one
/// more of a kind that has fallen short during play. It also names factions. Below the world object.
class FactionSpawner : public Component {
public:
    /// Scenario seconds to the next check when no kind falls short, or the spawn failed.
    static constexpr double NoSpawnCheckInterval = 2;
    /// Daily income ranges of navies and bandits, the upper end excluded.
    static constexpr int NavyMinDailyIncome = 125000;
    static constexpr int NavyMaxDailyIncome = 250000;
    static constexpr int BanditMinDailyIncome = 250000;
    static constexpr int BanditMaxDailyIncome = 400000;
    /// Virtue below which a new faction trades illegal goods.
    static constexpr float TradeIllegalGoodsMaxVirtue = 0.35f;

    Ref<FactionSpawnerSettings> Settings;
    /// Whether the new-game faction step runs this spawner.
    bool SeedOnNewGame = false;

    void Describe(Fields& fields) override;

    /// Scenario time of the next spawn check; saved.
    double GetNextUpdate() const { return nextUpdate; }
    void SetNextUpdate(double value) { nextUpdate = value; }

    void Seed(const WorldSeedSettings& settings);
    /// With the new-game wealth powers; none when nothing spawned.
    Ref<Faction> SeedFaction(FactionSpawnerSpawnType& spawnType, const WorldSeedSettings& settings);
    Ref<Faction> Spawn(FactionSpawnerSpawnType& spawnType);
    /// `seeding` has no effect.
    Ref<Faction> CreateFaction(FactionSpawnerSpawnType& spawnType, float virtue, bool seeding);
    /// None when no kind falls short. Kinds without a type definition are skipped.
    Ref<FactionSpawnerSpawnType> GetNewFactionSpawnType(const std::vector<Ref<FactionSpawnerSpawnType>>& spawnTypes,
                                                        bool seeding) const;
    int GetRequiredFactionCountOfType(const FactionSpawnerSpawnType& spawnType) const;
    /// Registered factions whose kind equals this one exactly.
    std::vector<Ref<Faction>> GetFactionsOfType(FactionType type) const;
    int NumFactionsOfType(FactionType type) const;
    /// Of those, the ones that do not prefer a single ship.
    int NumMajorFactionsOfType(FactionType type) const;
    static void SetFactionCredits(Faction& faction, float power, int min, int max);
    static void SetSpawnedFactionCredits(const FactionSpawnerSpawnType& spawnType, Faction& faction);
    static void CreateAndInitFactionAI(FactionTypeInfo& typeInfo, Faction& faction);

    // ---- Names ----

    /// A generated name, or the single pilot's name; logs when neither can be made.
    static void AssignFactionName(Faction& faction);
    static bool TryAssignFactionNameFromPilotName(Faction& faction);
    /// None unless the faction has exactly one pilot.
    static Ref<Person> FindSingleFactionPilot(const Faction& faction);
    static void AssignFactionNameFromPilotName(Faction& faction, const std::string& pilotName);
    static void AssignFactionNameFromGroupName(Faction& faction, const AIGroup& group);

    /// A new station of that class for the faction, with a sector and position from the station planner; none when
    /// either is missing.
    static Ref<Unit> SpawnUnitForFaction(UnitClass& stationToBuild, Faction& faction);

private:
    void Start() override;
    void Update() override;

    /// The first world on this object or an ancestor.
    Ref<WorldBase> world;
    double nextUpdate = 0;
};

} // namespace gatewake
