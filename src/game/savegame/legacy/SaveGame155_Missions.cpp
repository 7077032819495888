// The offers, missions and player of the older format: a breakdown offer and mission without fields of their own, a
// mission that names its data where the current format names itself, and a player whose record carries the
// discoveries of the player's faction and both of its waypoint paths.

#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/SaveGameReader155.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/missions/recovery/BreakdownMission.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <optional>

namespace gatewake {

namespace {

/// A static mission without objectives or fields of its kind.
constexpr std::size_t MissionBytes = 1 + 4 + 1 + 4 + 4 + 1 + 1 + 1 + 4 + 4 + 4 + 8 + 4;
constexpr std::size_t IdBytes = 4;

void readDiscoveredSectors(BinaryReader& reader, EngineWQD& engine, FactionDiscovery* discovery) {
    const int count = reader.ReadCount(IdBytes);
    for (int i = 0; i < count; ++i)
        if (const Ref<Sector> sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine); sector && discovery)
            discovery->DiscoverSector(*sector);
}

void readDiscoveredUnits(BinaryReader& reader, EngineWQD& engine, FactionDiscovery* discovery) {
    const int count = reader.ReadCount(IdBytes);
    for (int i = 0; i < count; ++i)
        if (const Ref<Unit> unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine); unit && discovery)
            discovery->DiscoverUnit(unit.Get(), false);
}

} // namespace

// ---- Mission offers ----

void SaveGameReader155::ReadMissionSpec(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer) {
    ReadMissionSpecCommonFields(reader, engine, offer);
    // A breakdown offer found its unit and place only once taken.
    if (!dynamic_cast<BreakdownMissionSpec*>(&offer))
        ReadMissionSpecKindFields(reader, engine, offer);
}

// ---- Missions ----

void SaveGameReader155::ReadMissions(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MissionBytes);
    for (int i = 0; i < count; ++i) {
        const bool dynamic = reader.ReadBool();
        // A mission made during play is saved by the id of its data, a mission of the scenario by its own.
        Ref<Mission> mission;
        if (dynamic) {
            mission = MakeDynamicMission(reader, engine);
        } else {
            const int id = reader.ReadInt32();
            mission = FindSceneMission(engine, id);
            if (!mission)
                reader.Fail(Format("the scenario mission {0}, which the scene does not have", id));
        }
        mission->DynamicMission = dynamic;
        ReadMission(reader, engine, *mission, dynamic);
        PlaceMissionInWorld(engine, *mission);
    }
}

void SaveGameReader155::ReadMission(BinaryReader& reader, EngineWQD& engine, Mission& mission, bool dynamic) {
    mission.GetGameObject().SetActive(reader.ReadBool());
    const int dataId = reader.ReadInt32();
    // A mission of the scenario keeps the data that the scene gave it.
    if (dynamic) {
        mission.missionData = engine.GetMissionDataById(dataId);
        if (!mission.missionData)
            reader.Fail(Format("a mission of mission data {0}, which the game does not have", dataId));
    }
    mission.Init();
    RestoreMissionStage(mission, reader.ReadInt32());
    mission.SetIsFinished(reader.ReadBool());
    mission.SetCompletionSuccess(reader.ReadBool());
    mission.ShowInJournal = reader.ReadBool();
    mission.MissionGiverFaction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    mission.CompletionOpinionChange = reader.ReadFloat32();
    mission.FailureOpinionChange = reader.ReadFloat32();
    // Replaces the time at which `Init` started it.
    mission.SetStartTime(reader.ReadFloat64());
    mission.MissionRewardCredits = reader.ReadInt32();
    ReadMissionObjectives(reader, engine, mission);
    // A breakdown mission kept its units in its objectives.
    if (!dynamic_cast<BreakdownMission*>(&mission))
        ReadMissionKindFields(reader, engine, mission);
}

// ---- The player ----

void SaveGameReader155::ReadGamePlayer(BinaryReader& reader, EngineWQD& engine, GamePlayer& player) {
    const Ref<Faction> faction = player.GetFaction();
    const Ref<FactionDiscovery> discovery = faction ? faction->GetDiscovery() : nullptr;
    readDiscoveredSectors(reader, engine, discovery.Get());
    ReadPlayerVisitedUnits(reader, engine, player);
    readDiscoveredUnits(reader, engine, discovery.Get());
    ReadPlayerMessages(reader, engine, player);
    if (const Ref<PlayerWaypointController> waypoints = player.GetWaypointController()) {
        ReadPlayerWaypointController(reader, engine, *waypoints);
    } else {
        ReadOptionalWaypoint(reader, engine);
        ReadOptionalWaypoint(reader, engine);
    }
    // Setting the mission clears the waypoints of the mission paths.
    ReadPlayerActiveMission(reader, engine, player);
}

void SaveGameReader155::ReadPlayerWaypointController(BinaryReader& reader, EngineWQD& engine,
                                                     PlayerWaypointController& controller) {
    const std::vector<Ref<PlayerWaypointPath>>& missionPaths = controller.GetMissionPaths();
    if (!missionPaths.empty() && missionPaths.front()) {
        ReadPlayerWaypointPath(reader, engine, *missionPaths.front());
    } else if (ReadOptionalWaypoint(reader, engine)) {
        Log::Warning("SaveGameReader: the player has no mission path to take the saved mission waypoint");
    }
    if (controller.CustomPath)
        ReadPlayerWaypointPath(reader, engine, *controller.CustomPath);
    else
        ReadOptionalWaypoint(reader, engine);
}

void SaveGameReader155::ReadPlayerWaypointPath(BinaryReader& reader, EngineWQD& engine, PlayerWaypointPath& path) {
    if (std::optional<PlayerWaypoint> waypoint = ReadOptionalWaypoint(reader, engine))
        path.SetWaypoint(std::move(waypoint));
}

} // namespace gatewake
