/*
 * Spawns one group at a time and schedules the next once that group is let go. Init registers the
 * spawner with the engine, finds its sector, dock and objectives, and puts NextSpawnTime on the
 * scenario clock. Tick waits for that time and for CanSpawn, builds a group from random picks and
 * gives it copies of the objectives. SetSpawnedGroup is where the link to the group changes: it
 * moves the event handlers and, when the group is cleared, draws the next spawn time, so a direct
 * assignment would skip both.
 */
#include "game/ai/groups/AIGroupSpawner.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawn.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(AIGroupSpawner);

// The sector, the dock, the objectives and the time of the next check are not described here; Init
// and Tick work them out again after a load.
void AIGroupSpawner::Describe(Fields& fields) {
    fields("AllowRespawnInActiveScene", AllowRespawnInActiveScene);
    fields("GroupFaction", GroupFaction, Optional);
    fields("GroupHomeBase", GroupHomeBase, Optional);
    fields("GroupHomeScene", GroupHomeScene, Optional);
    fields("GroupPrefab", GroupPrefab, Optional);
    fields("InitialSpawnTimeRandomness", InitialSpawnTimeRandomness);
    fields("MaxGroupUnitCount", MaxGroupUnitCount);
    fields("MaxTimeBeforeSpawn", MaxTimeBeforeSpawn);
    fields("MinGroupUnitCount", MinGroupUnitCount);
    fields.Ordered("MinGroupUnitCount", "MaxGroupUnitCount");
    fields("MinTimeBeforeSpawn", MinTimeBeforeSpawn);
    // SetNextSpawnTime draws between these two, so the minimum has to be the lower one.
    fields.Ordered("MinTimeBeforeSpawn", "MaxTimeBeforeSpawn");
    fields("NamePrefix", NamePrefix);
    fields("NextSpawnTime", NextSpawnTime);
    fields("PilotPrefabs", PilotPrefabs);
    fields("RespawnWhenNoObjectives", RespawnWhenNoObjectives);
    fields("RespawnWhenNoPilots", RespawnWhenNoPilots);
    fields("ShipDesignation", ShipDesignation);
    fields("ShipName", ShipName);
    fields("SpawnCounter", SpawnCounter);
    fields("SpawnedGroup", spawnedGroup, Optional);
    fields("SpawnTimeRandomness", SpawnTimeRandomness);
    fields("UnitClasses", UnitClasses);
}

void AIGroupSpawner::Init() {
    // A second run would register the spawner twice, add the delay to NextSpawnTime again and
    // append the same objectives once more.
    if (hasInit)
        return;
    engine = EngineWQD::GetInstance();
    if (engine)
        engine->GroupSpawners.push_back(this);
    hasInit = true;
    sector = VarnObjectHelper::FindInParentsOrSelf<Sector>(&GetGameObject());
    SpawnDock = VarnObjectHelper::FindInParentsOrSelf<Unit>(&GetGameObject());
    collectObjectives();
    // A restored time is already on the scenario clock; only a new game's designer value is a delay from now.
    const double scenarioTime = IsRestoredFromSave || !engine ? 0 : engine->ScenarioElapsedTime;
    // With a designer value of 60, a scenario clock at 500 and a random 0.5 of 30 seconds, the
    // first spawn is due at 575.
    NextSpawnTime += scenarioTime + Random::Shared().Value() * InitialSpawnTimeRandomness;
    // The group can arrive through Describe, which bypasses SetSpawnedGroup, so its handlers are
    // attached here.
    if (spawnedGroup)
        subscribeTo(*spawnedGroup);
}

// The order built here becomes the order of each group's ObjectiveQueue. Inactive children count
// too, and objectives with equal names keep the order they were found in.
void AIGroupSpawner::collectObjectives() {
    std::vector<Ref<AIObjective>> found = GetGameObject().GetComponentsInChildren<AIObjective>(Inactive::Include);
    // A restored spawner's objectives stand in the order they were saved in, which their names made when the game
    // began; the names they load with are those of their kinds.
    if (!IsRestoredFromSave)
        std::ranges::stable_sort(found, [](const Ref<AIObjective>& a, const Ref<AIObjective>& b) {
            return CompareNames(a->GetGameObject().GetName(), b->GetGameObject().GetName()) < 0;
        });
    objectives.insert(objectives.end(), found.begin(), found.end());
}

// Runs the spawner only while its sector is active. Tick does not ask for that itself, so a direct
// call can also spawn into an inactive sector.
void AIGroupSpawner::Update() {
    if (hasInit && sector && sector->IsActive())
        Tick();
}

void AIGroupSpawner::Tick() {
    if (!EngineWQD::LoadedAndReady || !hasInit || !sector || spawnedGroup)
        return;
    if (Time::Now() <= nextSpawnCheck)
        return;
    // Set before the remaining tests, so a refused or failed attempt also waits for the full
    // interval.
    nextSpawnCheck = Time::Now() + SpawnCheckInterval;
    // The engine is tested first because CanSpawn dereferences it.
    if (!engine || NextSpawnTime >= engine->ScenarioElapsedTime || !CanSpawn())
        return;
    // If nothing was spawned this sets null over null, which returns early: NextSpawnTime stays in
    // the past and the next check tries again.
    SetSpawnedGroup(SpawnGroup().Get());
    if (!spawnedGroup)
        return;
    AddObjectivesToGroup(*spawnedGroup);
    ++SpawnCounter;
}

void AIGroupSpawner::SetSector(Sector* value) {
    sector = value;
}

// Needs a non-null engine. After the global switch, the first reason to allow a spawn wins; the
// distance to the player decides only when none applies.
bool AIGroupSpawner::CanSpawn() const {
    const GameSettings& settings = engine->GetGameSettings();
    if (!settings.AllowAiGroupSpawners)
        return false;
    // A dockable dock allows the spawn however near the player is. A dock that cannot be used does
    // not forbid it; the tests below still decide.
    if (SpawnDock && CanSpawnAtSpawnDock())
        return true;
    if (!sector || !sector->IsActive())
        return true;
    if (AllowRespawnInActiveScene)
        return true;
    const Ref<Unit> playerUnit = engine->GetPlayerUnit();
    if (!playerUnit)
        return true;
    const double distance = (GetTransform().GetPosition() - playerUnit->GetTransform().GetPosition()).Length();
    // At exactly the minimum distance the spawn is still refused.
    return distance > settings.AIGroupSpawnMinPlayerDistance;
}

bool AIGroupSpawner::CanSpawnAtSpawnDock() const {
    return SpawnDock && SpawnDock->IsDockable();
}

// Returns null, with a warning, when the prefab, the unit classes or the ship count leave nothing
// to spawn. Bounds of 2 and 4 call Range(2, 5), which gives 2, 3 or 4 ships.
std::unique_ptr<AIGroupSpawnParams> AIGroupSpawner::CreateSpawnParams() {
    if (!GroupPrefab) {
        Log::Warning("{0}: AIGroupSpawner has no group prefab set", *this);
        return nullptr;
    }
    if (UnitClasses.empty()) {
        Log::Warning("{0}: AIGroupSpawner has no unit prefabs set", *this);
        return nullptr;
    }
    // Both bounds are included.
    const int shipCount = Random::Shared().Range(MinGroupUnitCount, MaxGroupUnitCount + 1);
    if (shipCount < 1) {
        Log::Warning("{0}: AIGroupSpawner has unit zero count", *this);
        return nullptr;
    }
    auto params = std::make_unique<AIGroupSpawnParams>();
    params->TargetScene = sector;
    params->TargetPosition = GetTransform().GetPosition();
    params->GroupPrefab = GroupPrefab;
    params->HomeBase = GroupHomeBase;
    params->HomeScene = GroupHomeScene;
    params->faction = GroupFaction;
    params->TargetDock = SpawnDock;
    // Pilot and class are drawn separately for each ship, so the same pick can come up more than
    // once in a group.
    for (int i = 0; i < shipCount; ++i) {
        AIGroupSpawnShipParams& ship = params->Ships.emplace_back();
        ship.PilotPrefab = CollectionExtensions::GetRandom(PilotPrefabs);
        ship.unitClass = CollectionExtensions::GetRandom(UnitClasses);
    }
    return params;
}

Ref<AIGroup> AIGroupSpawner::SpawnGroup() {
    const std::unique_ptr<AIGroupSpawnParams> params = CreateSpawnParams();
    return params ? AIGroupSpawn::SpawnGroupFromParams(*params) : nullptr;
}

// Clones each definition instead of moving it, so the spawner still has the full set for the next
// group.
void AIGroupSpawner::AddObjectivesToGroup(AIGroup& group) {
    for (const Ref<AIObjective>& definition : objectives) {
        if (!definition)
            continue;
        const Ref<GameObject> clone = Instantiate(Ref<GameObject>(&definition->GetGameObject()));
        clone->SetParent(Ref<GameObject>(&group.GetGameObject()));
        // Done after SetParent, because a local position is relative to the parent: zero puts the
        // clone right at the group.
        clone->GetTransform().SetLocalPosition(Vec3());
        const Ref<AIObjective> copy = clone->GetComponent<AIObjective>();
        // The copy is an objective of its own: sharing the definition's registered id would confuse the registry
        // and every save that names the objective.
        copy->UniqueId = -1;
        group.ObjectiveQueue.push_back(copy);
    }
}

// The random spread widens only the upper bound. With 60, 120, a spread setting of 120 and a draw
// of 0.5, the delay lies between 60 and 180 seconds from the current scenario time.
void AIGroupSpawner::SetNextSpawnTime() {
    const float spread = Random::Shared().Value();
    const double scenarioTime = engine ? engine->ScenarioElapsedTime : 0;
    NextSpawnTime =
        scenarioTime + Random::Shared().Range(MinTimeBeforeSpawn, MaxTimeBeforeSpawn + SpawnTimeRandomness * spread);
}

void AIGroupSpawner::SetSpawnedGroup(AIGroup* value) {
    // Clearing an already empty link also stops here, so it does not draw a new spawn time.
    if (spawnedGroup.Get() == value)
        return;
    const Ref<AIGroup> previous = spawnedGroup;
    spawnedGroup = value;
    if (previous)
        unsubscribeFrom(*previous);
    if (value)
        subscribeTo(*value);
    else
        SetNextSpawnTime();
}

void AIGroupSpawner::subscribeTo(AIGroup& group) {
    // Subscribing again after the save reader set the group must not double the handlers.
    unsubscribeFrom(group);
    group.AllObjectivesRemoved.Subscribe(*this, &AIGroupSpawner::OnAllObjectivesRemoved);
    group.AllPilotsRemoved.Subscribe(*this, &AIGroupSpawner::OnAllPilotsRemoved);
}

void AIGroupSpawner::unsubscribeFrom(AIGroup& group) {
    group.AllObjectivesRemoved.Unsubscribe(*this, &AIGroupSpawner::OnAllObjectivesRemoved);
    group.AllPilotsRemoved.Unsubscribe(*this, &AIGroupSpawner::OnAllPilotsRemoved);
}

// With the flag off the group stays linked, and Tick spawns no other while it does.
void AIGroupSpawner::OnAllPilotsRemoved(AIGroup& group) {
    if (!RespawnWhenNoPilots)
        return;
    Log::Warning("Destroying group \"{0}\" because no pilots left", group);
    DestroySpawnedGroup();
}

void AIGroupSpawner::OnAllObjectivesRemoved(AIGroup& group) {
    if (!RespawnWhenNoObjectives)
        return;
    Log::Warning("Destroying group \"{0}\" because no objectives left", group);
    DestroySpawnedGroup();
}

void AIGroupSpawner::DestroySpawnedGroup() {
    const Ref<AIGroup> group = spawnedGroup;
    if (!group)
        return;
    // Unlinked first, so that removing the pilots below cannot call OnAllPilotsRemoved and enter
    // this method again. This also starts the respawn delay.
    SetSpawnedGroup(nullptr);
    group->DestroyPilotsAndShips();
    // Tested again because the group may have gone along with its pilots and ships.
    if (group)
        Destroy(Ref<GameObject>(&group->GetGameObject()));
}

// Detaches the handlers so the group cannot call a destroyed spawner, and takes back the entry
// Init made in the engine's list. The group itself is not destroyed.
void AIGroupSpawner::OnDestroy() {
    SetSpawnedGroup(nullptr);
    if (!engine)
        return;
    std::erase(engine->GroupSpawners, Ref<AIGroupSpawner>(this));
}

} // namespace gatewake
