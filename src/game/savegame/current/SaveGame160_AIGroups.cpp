// The AI groups with their objective queues and the spawners that keep groups alive, each writer beside its reader.

#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/economy/AIActiveMineObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

namespace {

using ReadPoint = SaveGameReader160::ReadPoint;

/// The smallest ship-parameters record: a class id and two empty strings.
constexpr std::size_t MinShipParamsBytes = 4 + 1 + 1;
/// The smallest group record: flag, id, pose, four ids and flags, no settings, and an empty objective block.
constexpr std::size_t MinGroupBytes = 1 + 4 + 12 + 16 + 4 + 4 + 4 + 1 + 1 + 4 + 4 + 1;
/// The smallest objective record: the kind and the fields that every kind has.
constexpr std::size_t MinObjectiveBytes = 4 + 4 + 4 + 1 + 4 + 4 + 1 + 4;
/// The smallest spawner record: an empty name, the pose, the settings and ids, and empty lists and template name.
constexpr std::size_t MinSpawnerBytes = 1 + 12 + 16 + 4 + 4 + 3 + 4 + 3 + 5 * 4 + 8 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 1 + 4;
constexpr std::size_t IdBytes = 4;
constexpr std::size_t EmptyStringBytes = 1;

/// A template's name from a file names one template of its folder, never a path: a name that could reach elsewhere
/// loads nothing.
bool isPlainTemplateName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

Ref<AIGroup> loadGroupTemplate(const std::string& name) {
    return isPlainTemplateName(name) ? EngineWQD::LoadAIGroup(name) : nullptr;
}

Ref<Person> loadPersonTemplate(const std::string& name) {
    return isPlainTemplateName(name) ? EngineWQD::LoadPerson(name) : nullptr;
}

/// The definitions of a list that a save writes. One of no kind is left out, since its record could not be read back.
std::vector<Ref<AIObjective>> savedDefinitions(const std::vector<Ref<AIObjective>>& objectives) {
    std::vector<Ref<AIObjective>> definitions;
    definitions.reserve(objectives.size());
    for (const Ref<AIObjective>& objective : objectives) {
        if (!IsSaved(objective.Get()))
            continue;
        if (objective->GetObjectiveType() == AIObjectiveType::None) {
            Log::Warning("Unknown objective type: {0}", objective->GetGameObject().GetName());
            continue;
        }
        definitions.push_back(objective);
    }
    return definitions;
}

/// The place of a definition in the list written before it; -1 when it is not there.
int indexOf(const std::vector<Ref<AIObjective>>& definitions, const AIObjective* objective) {
    const auto found =
        std::ranges::find(definitions, objective, [](const Ref<AIObjective>& entry) { return entry.Get(); });
    return found == definitions.end() ? -1 : static_cast<int>(found - definitions.begin());
}

/// The classes, pilots and group that a spawner makes its groups of. What the game no longer has is left out, so that
/// spawning never picks an empty entry.
void readSpawnerTemplates(BinaryReader& reader, EngineWQD& engine, AIGroupSpawner& spawner) {
    const int classCount = reader.ReadCount(IdBytes);
    spawner.UnitClasses.clear();
    for (int i = 0; i < classCount; ++i)
        if (const Ref<UnitClass> unitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine))
            spawner.UnitClasses.push_back(unitClass);
    const int pilotCount = reader.ReadCount(EmptyStringBytes);
    spawner.PilotPrefabs.clear();
    for (int i = 0; i < pilotCount; ++i)
        if (const Ref<Person> pilot = loadPersonTemplate(reader.ReadString()))
            spawner.PilotPrefabs.push_back(pilot);
    spawner.GroupPrefab = loadGroupTemplate(reader.ReadString());
}

// ---- The order of a group's pilots, after the sections ----

/// The persons of a group's pilots in joining order, which decides its leader among equals and every pilot's place in
/// the formation. The sections seat pilots in the order of the persons' records, so groups of two or more say it.
std::vector<int> pilotOrder(const AIGroup& group) {
    std::vector<int> personIds;
    for (const Ref<AIUnitController>& controller : group.GetControllers())
        if (const Ref<Person> person = controller ? controller->GetPerson() : nullptr)
            personIds.push_back(person->UniqueId);
    return personIds;
}

void writePilotOrders(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<Ref<AIGroup>> crews;
    for (const Ref<AIGroup>& group : SavedOf(engine.AIGroups))
        if (group->GetControllers().size() > 1)
            crews.push_back(group);
    writer.WriteInt32(static_cast<int>(crews.size()));
    for (const Ref<AIGroup>& group : crews) {
        const std::vector<int> personIds = pilotOrder(*group);
        writer.WriteInt32(group->UniqueId);
        writer.WriteInt32(static_cast<int>(personIds.size()));
        for (const int personId : personIds)
            writer.WriteInt32(personId);
    }
}

void readPilotOrders(BinaryReader& reader, EngineWQD& engine, SaveGameReader160&) {
    const int count = reader.ReadCount(2 * IdBytes);
    for (int i = 0; i < count; ++i) {
        const int groupId = reader.ReadInt32();
        const int pilotCount = reader.ReadCount(IdBytes);
        std::vector<int> personIds;
        personIds.reserve(static_cast<std::size_t>(pilotCount));
        for (int j = 0; j < pilotCount; ++j)
            personIds.push_back(reader.ReadInt32());
        if (const Ref<AIGroup> group = engine.GetAIGroupByid(groupId))
            group->OrderControllersAs(personIds);
        else
            Log::Warning("SaveGameReader: the order of pilots saved for AI group {0}, which the game does not have",
                         groupId);
    }
}

const SaveGameTrailer::Block pilotOrders("AIGroupPilotOrder", &writePilotOrders, &readPilotOrders);

// ---- Whether a running objective waits, after the sections ----

/// A group id, whether its running objective is idle and the time at which an idle one times out.
constexpr std::size_t IdleEntryBytes = 4 + 1 + 8;

/// The running record keeps the time-out of an objective but not whether it is idle, that is, whether the time-out
/// runs: without it an objective that waits in vain, as a sale that finds no buyer or a ship that no bay takes, would
/// wait for ever after a load.
void writeIdleObjectives(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<Ref<AIGroup>> running;
    for (const Ref<AIGroup>& group : SavedOf(engine.AIGroups))
        if (IsSaved(group->GetActiveObjective().Get()))
            running.push_back(group);
    writer.WriteInt32(static_cast<int>(running.size()));
    for (const Ref<AIGroup>& group : running) {
        const Ref<AIActiveObjective> objective = group->GetActiveObjective();
        writer.WriteInt32(group->UniqueId);
        writer.WriteBool(objective->IsIdle());
        writer.WriteFloat64(objective->GetTimeoutTime());
    }
}

void readIdleObjectives(BinaryReader& reader, EngineWQD& engine, SaveGameReader160& gameReader) {
    const int count = reader.ReadCount(IdleEntryBytes);
    for (int i = 0; i < count; ++i) {
        const int groupId = reader.ReadInt32();
        const bool idle = reader.ReadBool();
        const double timeoutTime = reader.ReadFloat64();
        // Once the running objectives have their progress, whose setters settle the idle state and its time-out as
        // on any change: the saved ones are set last.
        gameReader.Defer(ReadPoint::Body, [&engine, groupId, idle, timeoutTime] {
            const Ref<AIGroup> group = engine.GetAIGroupByid(groupId);
            const Ref<AIActiveObjective> objective = group ? group->GetActiveObjective() : nullptr;
            if (!objective)
                return;
            objective->SetIsIdle(idle);
            objective->SetTimeoutTime(timeoutTime);
        });
    }
}

const SaveGameTrailer::Block idleObjectives("AIGroupIdleObjectives", &writeIdleObjectives, &readIdleObjectives);

// ---- The asteroid that a miner works, after the sections ----

/// A group id, the asteroid's unit id and the mining state.
constexpr std::size_t MineTargetEntryBytes = 4 + 4 + 4;

/// The running record of a mining objective keeps only what it collects: without the asteroid a loaded miner would
/// choose one afresh, most often another one nearer its home, and fly there at every load.
void writeMineTargets(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<Ref<AIActiveMineObjective>> miners;
    for (const Ref<AIGroup>& group : SavedOf(engine.AIGroups)) {
        const Ref<AIActiveMineObjective> mine = group->GetActiveObjective().As<AIActiveMineObjective>();
        const Ref<Asteroid> asteroid = mine && IsSaved(mine.Get()) ? mine->GetMineTarget() : nullptr;
        if (asteroid && IsSaved(asteroid->GetUnit().Get()))
            miners.push_back(mine);
    }
    writer.WriteInt32(static_cast<int>(miners.size()));
    for (const Ref<AIActiveMineObjective>& mine : miners) {
        writer.WriteInt32(mine->GetGroup()->UniqueId);
        writer.WriteInt32(mine->GetMineTarget()->GetUnit()->UniqueId);
        writer.WriteInt32(static_cast<int>(mine->GetState()));
    }
}

/// Sets a loaded miner's asteroid again, which moves it there, and its mining when it was at work, keeping what the
/// running record and the idle block restored: the pod it was taking in and whether it waits.
void restoreMineTarget(AIActiveMineObjective& mine, Asteroid& asteroid,
                       AIActiveMineObjective::MineObjectiveState state) {
    const Ref<Unit> pod = mine.GetTractorTarget();
    const bool findsCargo = mine.AutoFindCargoEnabled;
    const bool idle = mine.IsIdle();
    const double timeoutTime = mine.GetTimeoutTime();
    mine.SetMineTarget(&asteroid);
    if (state == AIActiveMineObjective::MineObjectiveState::Mining)
        mine.SetState(state);
    mine.SetTractorTarget(pod.Get());
    mine.AutoFindCargoEnabled = findsCargo;
    mine.SetIsIdle(idle);
    mine.SetTimeoutTime(timeoutTime);
}

void readMineTargets(BinaryReader& reader, EngineWQD& engine, SaveGameReader160& gameReader) {
    const int count = reader.ReadCount(MineTargetEntryBytes);
    for (int i = 0; i < count; ++i) {
        const int groupId = reader.ReadInt32();
        const int asteroidId = reader.ReadInt32();
        using State = AIActiveMineObjective::MineObjectiveState;
        const State state = ReadEnumCode<State>(reader, "mining state");
        // After the idle block's own resolution, which the asteroid's setters would otherwise undo.
        gameReader.Defer(ReadPoint::Body, [&engine, groupId, asteroidId, state] {
            const Ref<AIGroup> group = engine.GetAIGroupByid(groupId);
            const Ref<AIActiveMineObjective> mine =
                group ? group->GetActiveObjective().As<AIActiveMineObjective>() : nullptr;
            const Ref<Unit> unit = engine.GetUnitByid(asteroidId);
            const Ref<Asteroid> asteroid = unit && !unit->IsDestroyed() ? unit->GetAsteroid() : nullptr;
            if (mine && asteroid)
                restoreMineTarget(*mine, *asteroid, state);
        });
    }
}

const SaveGameTrailer::Block mineTargets("AIGroupMineTargets", &writeMineTargets, &readMineTargets);

void placeBelow(Component& child, GameObject& parent) {
    child.GetGameObject().SetParent(Ref<GameObject>(&parent), Keep::LocalPose);
    child.GetTransform().SetLocalPosition({});
}

} // namespace

// ---- AI groups ----

void SaveGameWriter160::WriteAllAIGroups(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<AIGroup>> groups = SavedOf(engine.AIGroups);
    writer.WriteInt32(static_cast<int>(groups.size()));
    for (const Ref<AIGroup>& group : groups)
        WriteAIGroup(writer, engine, *group);
}

void SaveGameReader160::ReadAllAIGroups(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MinGroupBytes);
    for (int i = 0; i < count; ++i)
        ReadAIGroup(reader, engine, *VarnObjectHelper::NewGameObject<AIGroup>());
}

void SaveGameWriter160::WriteAIGroup(BinaryWriter& writer, EngineWQD& engine, AIGroup& group) {
    writer.WriteBool(group.GetGameObject().IsActiveSelf());
    writer.WriteInt32(group.UniqueId);
    BinaryWriterExtensions::Write(writer, group.GetTransform().GetPosition());
    BinaryWriterExtensions::Write(writer, group.GetTransform().GetRotation());
    BinaryWriterExtensions::WriteSceneId(writer, SavedOrNone(group.GetSector()));
    BinaryWriterExtensions::WriteFactionId(writer, SavedOrNone(group.GetFaction()));
    BinaryWriterExtensions::WriteUnitId(writer, SavedOrNone(group.HomeBaseUnit));
    writer.WriteBool(group.ExcludeFromFactionAI);
    writer.WriteBool(static_cast<bool>(group.Settings));
    if (group.Settings)
        WriteAIGroupSettings(writer, engine, *group.Settings);
    WriteAIGroupObjectives(writer, engine, group);
}

void SaveGameReader160::ReadAIGroup(BinaryReader& reader, EngineWQD& engine, AIGroup& group) {
    ReadAIGroupUpToHomeBase(reader, engine, group);
    group.ExcludeFromFactionAI = reader.ReadBool();
    ReadAIGroupSettingsAndObjectives(reader, engine, group);
}

void SaveGameReader160::ReadAIGroupUpToHomeBase(BinaryReader& reader, EngineWQD& engine, AIGroup& group) {
    group.GetGameObject().SetActive(reader.ReadBool());
    group.UniqueId = reader.ReadInt32();
    group.Init();
    group.GetTransform().SetPosition(BinaryReaderExtensions::ReadVector3(reader));
    group.GetTransform().SetRotation(BinaryReaderExtensions::ReadQuaternion(reader));
    group.SetSector(BinaryReaderExtensions::ReadSceneFromId(reader, engine).Get());
    group.SetFaction(BinaryReaderExtensions::ReadFactionFromId(reader, engine).Get());
    group.HomeBaseUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
}

void SaveGameReader160::ReadAIGroupSettingsAndObjectives(BinaryReader& reader, EngineWQD& engine, AIGroup& group) {
    if (reader.ReadBool()) {
        if (!group.Settings)
            group.Settings = group.GetGameObject().AddComponent<AIGroupSettings>();
        ReadAIGroupSettings(reader, engine, *group.Settings);
    }
    ReadAIGroupObjectives(reader, engine, group);
}

void SaveGameWriter160::WriteAIGroupSettings(BinaryWriter& writer, EngineWQD& /*engine*/, AIGroupSettings& settings) {
    writer.WriteBool(settings.ControllersCanCollectCargo);
    writer.WriteBool(settings.ControllersCollectOnlyEquipment);
    writer.WriteBool(settings.PreferCloak);
    writer.WriteBool(settings.PreferToDock);
    writer.WriteBool(settings.NotifyWhenOrderComplete);
    writer.WriteFloat32(settings.AttackTargetScoreThreshold);
    writer.WriteBool(settings.AllowAttack);
    writer.WriteFloat32(settings.TargetInterceptionLowerDistance);
    writer.WriteFloat32(settings.TargetInterceptionUpperDistance);
    writer.WriteBool(settings.RestrictMaxJumps);
    writer.WriteInt32(settings.MaxJumpDistance);
    writer.WriteBool(settings.AllowCombatInterception);
    writer.WriteBool(settings.DestroyWhenNoPilots);
}

void SaveGameReader160::ReadAIGroupSettings(BinaryReader& reader, EngineWQD& /*engine*/, AIGroupSettings& settings) {
    settings.ControllersCanCollectCargo = reader.ReadBool();
    settings.ControllersCollectOnlyEquipment = reader.ReadBool();
    settings.PreferCloak = reader.ReadBool();
    settings.PreferToDock = reader.ReadBool();
    settings.NotifyWhenOrderComplete = reader.ReadBool();
    settings.AttackTargetScoreThreshold = reader.ReadFloat32();
    settings.AllowAttack = reader.ReadBool();
    settings.TargetInterceptionLowerDistance = reader.ReadFloat32();
    settings.TargetInterceptionUpperDistance = reader.ReadFloat32();
    settings.RestrictMaxJumps = reader.ReadBool();
    settings.MaxJumpDistance = reader.ReadInt32();
    settings.AllowCombatInterception = reader.ReadBool();
    settings.DestroyWhenNoPilots = reader.ReadBool();
}

void SaveGameWriter160::WriteAIGroupObjectives(BinaryWriter& writer, EngineWQD& engine, AIGroup& group) {
    const std::vector<Ref<AIObjective>> definitions =
        savedDefinitions(group.GetGameObject().GetComponentsInChildren<AIObjective>(Inactive::Include));
    writer.WriteInt32(static_cast<int>(definitions.size()));
    for (const Ref<AIObjective>& definition : definitions)
        WriteAIObjective(writer, engine, *definition);

    const std::vector<Ref<AIObjective>> queue = SavedOf(group.ObjectiveQueue);
    writer.WriteInt32(static_cast<int>(queue.size()));
    for (const Ref<AIObjective>& queued : queue) {
        const int index = indexOf(definitions, queued.Get());
        writer.WriteInt32(index);
        if (index < 0 && LogWrapper::LogMsgs())
            Log::Error("Group {0} has a queued objective {1} that isn't a child of the group", group.UniqueId,
                       queued->UniqueId);
    }

    // A running objective is written only with its definition: the reader takes the layout of its record from the
    // definition's kind.
    const Ref<AIActiveObjective> running = group.GetActiveObjective();
    const Ref<AIObjective> runningDefinition = IsSaved(running.Get()) ? running->GetObjectiveData() : nullptr;
    const int runningIndex = indexOf(definitions, runningDefinition.Get());
    writer.WriteBool(runningIndex >= 0);
    if (runningIndex >= 0) {
        writer.WriteInt32(runningIndex);
        WriteAIActiveObjective(writer, engine, *running);
    } else if (running && LogWrapper::LogMsgs()) {
        Log::Error("Group {0} has an active objective {1} that isn't a child of the group", group.UniqueId,
                   runningDefinition ? runningDefinition->UniqueId : -1);
    }
}

void SaveGameReader160::ReadAIGroupObjectives(BinaryReader& reader, EngineWQD& engine, AIGroup& group) {
    const int count = reader.ReadCount(MinObjectiveBytes);
    std::vector<Ref<AIObjective>> definitions;
    definitions.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Ref<AIObjective> definition = ReadAIObjective(reader, engine);
        placeBelow(*definition, group.GetGameObject());
        definitions.push_back(definition);
        // The objectives that the faction AI, the spawners and regrouping hand out are never registered: such a one
        // was saved without an id and comes back without one, rather than with a new id at each load.
        if (definition->UniqueId >= 0)
            definition->Init();
    }

    const int queued = reader.ReadCount(IdBytes);
    for (int i = 0; i < queued; ++i) {
        const int index = reader.ReadInt32();
        if (index >= 0 && index < count)
            group.EnqueueObjective(*definitions[index]);
        else
            Log::Error("Invalid Queued objective index {0} for AIGroup {1}", index, group.UniqueId);
    }

    if (!reader.ReadBool())
        return;
    const int runningIndex = reader.ReadInt32();
    // The running record's layout comes from its definition: without one the rest of the file cannot be read.
    if (runningIndex < 0 || runningIndex >= count)
        reader.Fail(Format("Invalid Current objective index {0} for AIGroup {1}", runningIndex, group.UniqueId));
    const Ref<AIActiveObjective> running = definitions[runningIndex]->CreateActiveObject();
    if (!running)
        reader.Fail(Format("an objective {0} that runs as nothing", definitions[runningIndex]->UniqueId));
    running->engine = Ref<EngineWQD>(&engine);
    running->SetGroup(&group);
    ReadAIActiveObjective(reader, engine, *running);
    // Made current once every group is read, so that the targets of the objectives are found before the running one
    // chooses where to go; its saved progress follows once the whole game is read. The group has no pilots yet, so
    // that making the objective current seats none of them.
    Defer(ReadPoint::AIGroups, [group = Ref<AIGroup>(&group), running] {
        if (group && running)
            BinaryReaderExtensions::SetActiveObjectiveAndResetTargetPosition(*group, running.Get());
    });
}

// ---- Group spawners ----

void SaveGameWriter160::WriteAllAIGroupSpawners(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<AIGroupSpawner>> spawners = SavedOf(engine.GroupSpawners);
    writer.WriteInt32(static_cast<int>(spawners.size()));
    for (const Ref<AIGroupSpawner>& spawner : spawners)
        WriteAIGroupSpawner(writer, engine, *spawner);
}

void SaveGameReader160::ReadAllAIGroupSpawners(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MinSpawnerBytes);
    for (int i = 0; i < count; ++i)
        ReadAIGroupSpawner(reader, engine, *VarnObjectHelper::NewGameObject<AIGroupSpawner>());
}

void SaveGameWriter160::WriteAIGroupSpawner(BinaryWriter& writer, EngineWQD& engine, AIGroupSpawner& spawner) {
    BinaryWriterExtensions::WriteObjectName(writer, &spawner.GetGameObject());
    BinaryWriterExtensions::Write(writer, spawner.GetTransform().GetPosition());
    BinaryWriterExtensions::Write(writer, spawner.GetTransform().GetRotation());
    writer.WriteFloat32(spawner.InitialSpawnTimeRandomness);
    writer.WriteFloat32(spawner.SpawnTimeRandomness);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, spawner.ShipDesignation);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, spawner.ShipName);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, spawner.NamePrefix);
    writer.WriteInt32(spawner.SpawnCounter);
    writer.WriteBool(spawner.RespawnWhenNoObjectives);
    writer.WriteBool(spawner.RespawnWhenNoPilots);
    writer.WriteBool(spawner.AllowRespawnInActiveScene);
    BinaryWriterExtensions::WriteUnitId(writer, SavedOrNone(spawner.GroupHomeBase));
    BinaryWriterExtensions::WriteSceneId(writer, SavedOrNone(spawner.GroupHomeScene));
    BinaryWriterExtensions::WriteFactionId(writer, SavedOrNone(spawner.GroupFaction));
    BinaryWriterExtensions::WriteSceneId(writer, SavedOrNone(spawner.GetSector()));
    BinaryWriterExtensions::WriteUnitId(writer, SavedOrNone(spawner.SpawnDock));
    writer.WriteFloat64(spawner.NextSpawnTime);
    writer.WriteFloat32(spawner.MinTimeBeforeSpawn);
    writer.WriteFloat32(spawner.MaxTimeBeforeSpawn);
    writer.WriteInt32(spawner.MinGroupUnitCount);
    writer.WriteInt32(spawner.MaxGroupUnitCount);
    BinaryWriterExtensions::WriteAIGroupId(writer, SavedOrNone(spawner.GetSpawnedGroup()));
    writer.WriteInt32(static_cast<int>(spawner.UnitClasses.size()));
    for (const Ref<UnitClass>& unitClass : spawner.UnitClasses)
        BinaryWriterExtensions::WriteUnitClassId(writer, unitClass.Get());
    writer.WriteInt32(static_cast<int>(spawner.PilotPrefabs.size()));
    for (const Ref<Person>& pilot : spawner.PilotPrefabs)
        BinaryWriterExtensions::WriteObjectName(writer, pilot ? &pilot->GetGameObject() : nullptr);
    BinaryWriterExtensions::WriteObjectName(writer,
                                            spawner.GroupPrefab ? &spawner.GroupPrefab->GetGameObject() : nullptr);
    const std::vector<Ref<AIObjective>> definitions = savedDefinitions(spawner.GetObjectives());
    writer.WriteInt32(static_cast<int>(definitions.size()));
    for (const Ref<AIObjective>& definition : definitions)
        WriteAIObjective(writer, engine, *definition);
}

void SaveGameReader160::ReadAIGroupSpawner(BinaryReader& reader, EngineWQD& engine, AIGroupSpawner& spawner) {
    Transform& transform = spawner.GetTransform();
    spawner.GetGameObject().SetName(reader.ReadString());
    transform.SetPosition(BinaryReaderExtensions::ReadVector3(reader));
    transform.SetRotation(BinaryReaderExtensions::ReadQuaternion(reader));
    spawner.InitialSpawnTimeRandomness = reader.ReadFloat32();
    spawner.SpawnTimeRandomness = reader.ReadFloat32();
    spawner.ShipDesignation = reader.ReadString();
    spawner.ShipName = reader.ReadString();
    spawner.NamePrefix = reader.ReadString();
    spawner.SpawnCounter = reader.ReadInt32();
    spawner.RespawnWhenNoObjectives = reader.ReadBool();
    spawner.RespawnWhenNoPilots = reader.ReadBool();
    spawner.AllowRespawnInActiveScene = reader.ReadBool();
    spawner.GroupHomeBase = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    spawner.GroupHomeScene = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    spawner.GroupFaction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    spawner.SetSector(BinaryReaderExtensions::ReadSceneFromId(reader, engine).Get());
    spawner.SpawnDock = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    const double nextSpawnTime = reader.ReadFloat64();
    spawner.NextSpawnTime = nextSpawnTime;
    spawner.MinTimeBeforeSpawn = reader.ReadFloat32();
    spawner.MaxTimeBeforeSpawn = reader.ReadFloat32();
    spawner.MinGroupUnitCount = reader.ReadInt32();
    spawner.MaxGroupUnitCount = reader.ReadInt32();
    spawner.SetSpawnedGroup(BinaryReaderExtensions::ReadAIGroupFromId(reader, engine).Get());
    readSpawnerTemplates(reader, engine, spawner);
    const int objectives = reader.ReadCount(MinObjectiveBytes);
    // Templates that the spawner copies into each group it spawns: neither initialised nor registered.
    for (int i = 0; i < objectives; ++i)
        placeBelow(*ReadAIObjective(reader, engine), spawner.GetGameObject());

    // The saved pose is kept under the spawner's new parent: a spawner away from its dock, or one without a dock,
    // stays where it was.
    if (const Ref<Unit> dock = spawner.SpawnDock)
        spawner.GetGameObject().SetParent(Ref<GameObject>(&dock->GetGameObject()), Keep::WorldPose);
    else if (const Ref<Sector> sector = spawner.GetSector())
        spawner.GetGameObject().SetParent(Ref<GameObject>(&sector->GetGameObject()), Keep::WorldPose);
    spawner.IsRestoredFromSave = true;
    spawner.Init();
    // The saved time is already on the scenario clock, and its random share was drawn when the game began.
    spawner.NextSpawnTime = nextSpawnTime;
}

// ---- Group-spawn parameters ----

void SaveGameWriter160::WriteAIGroupSpawnParams(BinaryWriter& writer, EngineWQD& engine,
                                                AIGroupSpawnParams& parameters) {
    BinaryWriterExtensions::WriteSceneId(writer, parameters.TargetScene.Get());
    BinaryWriterExtensions::Write(writer, parameters.TargetPosition);
    BinaryWriterExtensions::WriteUnitId(writer, parameters.TargetDock.Get());
    BinaryWriterExtensions::WriteObjectName(writer, parameters.GroupPrefab ? &parameters.GroupPrefab->GetGameObject()
                                                                           : nullptr);
    BinaryWriterExtensions::WriteFactionId(writer, parameters.faction.Get());
    BinaryWriterExtensions::WriteStringOrEmpty(writer, parameters.ShipDesignation);
    BinaryWriterExtensions::WriteSceneId(writer, parameters.HomeScene.Get());
    BinaryWriterExtensions::WriteUnitId(writer, parameters.HomeBase.Get());
    writer.WriteInt32(static_cast<std::int32_t>(parameters.Ships.size()));
    for (AIGroupSpawnShipParams& ship : parameters.Ships)
        WriteAIGroupSpawnShipParams(writer, engine, ship);
}

void SaveGameReader160::ReadAIGroupSpawnParams(BinaryReader& reader, EngineWQD& engine,
                                               AIGroupSpawnParams& parameters) {
    parameters.TargetScene = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    parameters.TargetPosition = BinaryReaderExtensions::ReadVector3(reader);
    parameters.TargetDock = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    parameters.GroupPrefab = loadGroupTemplate(reader.ReadString());
    parameters.faction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    parameters.ShipDesignation = reader.ReadString();
    parameters.HomeScene = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    parameters.HomeBase = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    const int shipCount = reader.ReadCount(MinShipParamsBytes);
    parameters.Ships.clear();
    parameters.Ships.reserve(shipCount);
    for (int i = 0; i < shipCount; ++i)
        ReadAIGroupSpawnShipParams(reader, engine, parameters.Ships.emplace_back());
}

void SaveGameWriter160::WriteAIGroupSpawnShipParams(BinaryWriter& writer, EngineWQD& /*engine*/,
                                                    AIGroupSpawnShipParams& shipParameters) {
    BinaryWriterExtensions::WriteUnitClassId(writer, shipParameters.unitClass.Get());
    BinaryWriterExtensions::WriteObjectName(
        writer, shipParameters.PilotPrefab ? &shipParameters.PilotPrefab->GetGameObject() : nullptr);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, shipParameters.ShipName);
}

void SaveGameReader160::ReadAIGroupSpawnShipParams(BinaryReader& reader, EngineWQD& engine,
                                                   AIGroupSpawnShipParams& shipParameters) {
    shipParameters.unitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
    shipParameters.PilotPrefab = loadPersonTemplate(reader.ReadString());
    shipParameters.ShipName = reader.ReadString();
}

} // namespace gatewake
