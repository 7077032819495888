#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class AIGroup;
class AIObjective;
class EngineWQD;
class Faction;
class Person;
class Sector;
class Unit;
class UnitClass;
struct AIGroupSpawnParams;

/// Keeps an authored group alive in a scenario's scene: spawns it, copies its objectives into it, and spawns a new
/// one some time after it is gone.
class AIGroupSpawner : public Component {
public:
    /// Seconds of game time between two spawn checks.
    static constexpr float SpawnCheckInterval = 2;

    /// Spawn in the player's sector even when the player is near.
    bool AllowRespawnInActiveScene = false;
    Ref<Faction> GroupFaction;
    Ref<Unit> GroupHomeBase;
    Ref<Sector> GroupHomeScene;
    Ref<AIGroup> GroupPrefab;
    /// Seconds of random delay added at `Init`, at most.
    float InitialSpawnTimeRandomness = 0;
    int MaxGroupUnitCount = 1;
    /// Seconds, before randomness.
    float MaxTimeBeforeSpawn = 120;
    int MinGroupUnitCount = 1;
    float MinTimeBeforeSpawn = 60;
    /// Saved; spawning does not read it.
    std::string NamePrefix;
    /// Scenario time; a designer's value delays the first spawn.
    double NextSpawnTime = 0;
    /// One is picked at random for each ship.
    std::vector<Ref<Person>> PilotPrefabs;
    bool RespawnWhenNoObjectives = true;
    bool RespawnWhenNoPilots = true;
    /// Saved; spawning does not read it.
    std::string ShipDesignation;
    /// Saved; spawning does not read it.
    std::string ShipName;
    int SpawnCounter = 0;
    /// Found at `Init`; groups dock there.
    Ref<Unit> SpawnDock;
    /// Seconds of extra spread on the upper bound of the respawn delay.
    float SpawnTimeRandomness = 120;
    /// One is picked at random for each ship.
    std::vector<Ref<UnitClass>> UnitClasses;
    /// Set by the save reader before `Init`: the restored `NextSpawnTime` is already on the scenario clock, and the
    /// restored objectives are in order.
    bool IsRestoredFromSave = false;

    void Describe(Fields& fields) override;

    /// Runs once.
    void Init();
    void Tick();
    Ref<AIGroup> GetSpawnedGroup() const { return spawnedGroup; }
    /// Moves the event subscriptions to the new group.
    void SetSpawnedGroup(AIGroup* value);
    Ref<Sector> GetSector() const { return sector; }
    void SetSector(Sector* value);
    const std::vector<Ref<AIObjective>>& GetObjectives() const { return objectives; }
    bool CanSpawn() const;
    bool CanSpawnAtSpawnDock() const;
    /// None when nothing can be spawned.
    std::unique_ptr<AIGroupSpawnParams> CreateSpawnParams();
    Ref<AIGroup> SpawnGroup();
    void AddObjectivesToGroup(AIGroup& group);
    void SetNextSpawnTime();
    void DestroySpawnedGroup();

private:
    void Update() override;
    void OnDestroy() override;
    void OnAllPilotsRemoved(AIGroup& group);
    void OnAllObjectivesRemoved(AIGroup& group);
    void collectObjectives();
    void subscribeTo(AIGroup& group);
    void unsubscribeFrom(AIGroup& group);

    Ref<EngineWQD> engine;
    bool hasInit = false;
    /// Game time.
    double nextSpawnCheck = 0;
    std::vector<Ref<AIObjective>> objectives;
    Ref<Sector> sector;
    Ref<AIGroup> spawnedGroup;
};

} // namespace gatewake
