// The passengers, offers, missions and the player of a game saved before 1.5.5: passenger groups without their
// cached fare, breakdown offers without their fields, mission records of their own layout, and the player record with
// the player faction's discoveries and the mission path's waypoint.

#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/SaveGameReader146.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/missions/MissionSpecType.h"
#include "game/economy/missions/recovery/BreakdownMission.h"
#include "game/economy/passengers/PassengerGroup.h"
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

namespace gatewake {

namespace {

/// A scene mission's record without objectives.
constexpr std::size_t MissionBytes = 1 + 4 + 1 + 4 + 4 + 1 + 1 + 1 + 4 + 4 + 4 + 8 + 4;
constexpr std::size_t IdBytes = 4;

/// The discovery of the player's faction, into which the player record's discoveries go; none without a faction.
Ref<FactionDiscovery> playerDiscovery(const GamePlayer& player) {
    const Ref<Faction> faction = player.GetFaction();
    return faction ? faction->GetDiscovery() : nullptr;
}

} // namespace

// ---- Passenger groups and offers ----

void SaveGameReader146::ReadPassengerGroup(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group) {
    ReadPassengerGroupUpToExpiry(reader, engine, group);
}

void SaveGameReader146::ReadMissionSpec(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer) {
    ReadMissionSpecCommonFields(reader, engine, offer);
    if (offer.GetSpecType() != MissionSpecType::Breakdown)
        ReadMissionSpecKindFields(reader, engine, offer);
}

// ---- Missions ----

void SaveGameReader146::ReadMissions(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MissionBytes);
    for (int i = 0; i < count; ++i)
        ReadMission(reader, engine);
}

void SaveGameReader146::ReadMission(BinaryReader& reader, EngineWQD& engine) {
    const bool dynamic = reader.ReadBool();
    // A dynamic mission is made again from its data and keeps the id of the copy; a scene mission is found by its id.
    const Ref<Mission> mission =
        dynamic ? MakeDynamicMission(reader, engine) : FindSceneMission(engine, reader.ReadInt32());
    if (!mission)
        reader.Fail("a scenario mission that the scene does not have");
    mission->DynamicMission = dynamic;
    mission->GetGameObject().SetActive(reader.ReadBool());
    const int missionDataId = reader.ReadInt32();
    if (dynamic)
        if (const Ref<MissionData> data = engine.GetMissionDataById(missionDataId))
            mission->missionData = data;
    mission->Init();
    RestoreMissionStage(*mission, reader.ReadInt32());
    mission->SetIsFinished(reader.ReadBool());
    mission->SetCompletionSuccess(reader.ReadBool());
    mission->ShowInJournal = reader.ReadBool();
    mission->MissionGiverFaction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    mission->CompletionOpinionChange = reader.ReadFloat32();
    mission->FailureOpinionChange = reader.ReadFloat32();
    // Replaces the time at which `Init` started it.
    mission->SetStartTime(reader.ReadFloat64());
    mission->MissionRewardCredits = reader.ReadInt32();
    ReadMissionObjectives(reader, engine, *mission);
    // A breakdown kept no fields of its own in these formats.
    if (!dynamic_cast<BreakdownMission*>(mission.Get()))
        ReadMissionKindFields(reader, engine, *mission);
    PlaceMissionInWorld(engine, *mission);
}

// ---- The player ----

void SaveGameReader146::ReadGamePlayer(BinaryReader& reader, EngineWQD& engine, GamePlayer& player) {
    const Ref<FactionDiscovery> discovery = playerDiscovery(player);
    const int sectorCount = reader.ReadCount(IdBytes);
    for (int i = 0; i < sectorCount; ++i)
        if (const Ref<Sector> sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine); sector && discovery)
            discovery->DiscoverSector(*sector);
    ReadPlayerVisitedUnits(reader, engine, player);
    const int unitCount = reader.ReadCount(IdBytes);
    for (int i = 0; i < unitCount; ++i)
        if (const Ref<Unit> unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine); unit && discovery)
            discovery->DiscoverUnit(unit.Get(), false);
    ReadPlayerMessages(reader, engine, player);
    if (const Ref<PlayerWaypointController> waypoints = player.GetWaypointController()) {
        ReadPlayerWaypointController(reader, engine, *waypoints);
    } else {
        ReadOptionalWaypoint(reader, engine);
        ReadOptionalWaypoint(reader, engine);
    }
    ReadPlayerActiveMission(reader, engine, player);
}

void SaveGameReader146::ReadPlayerWaypointController(BinaryReader& reader, EngineWQD& engine,
                                                     PlayerWaypointController& controller) {
    std::optional<PlayerWaypoint> missionWaypoint = ReadOptionalWaypoint(reader, engine);
    const std::vector<Ref<PlayerWaypointPath>>& missionPaths = controller.GetMissionPaths();
    // A scene without a mission path has nowhere to keep it.
    if (missionWaypoint && !missionPaths.empty() && missionPaths.front())
        missionPaths.front()->SetWaypoint(std::move(missionWaypoint));
    else if (missionWaypoint)
        Log::Warning("SaveGameReader: the mission waypoint is dropped: the scene has no mission path");
    SaveGameReader160::ReadPlayerWaypointController(reader, engine, controller);
}

} // namespace gatewake
