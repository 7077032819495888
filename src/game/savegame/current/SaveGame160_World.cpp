// What belongs to the player and the scenario rather than to the universe: the local player, the HUD's target, the
// world record, the player's fleets and the autopilot groups of the player's ships, each writer beside its reader.

#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/PlayerAutopilotCachedGroupController.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/economy/missions/Mission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/settings/MessageTemplate.h"
#include "game/engine/world/WorldAdvanced.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/events/RandomUniverseEventsController.h"
#include "game/worldgen/modes/TradeRouteScenarioWorld.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace gatewake {

namespace {

// Size of one id as WriteInt32 puts it in the file. The readers below hand such sizes to ReadCount
// as the least room one record takes, so that a count the remaining bytes cannot hold ends the
// load before the loop starts. A record that grows or shrinks needs its constant changed with it.
constexpr std::size_t IdBytes = 4;
/// A message made from a template: its fields before the texts, and the template's id.
constexpr std::size_t MessageBytes = 4 + 8 + 1 + 1 + 4 + 4 + 1 + 4;
// The show time comes first, then the message: 8 + 27 = 35 bytes at least.
constexpr std::size_t DelayedMessageBytes = 8 + MessageBytes;
// A unit id and a group id, 8 bytes for each pair.
constexpr std::size_t AutopilotGroupBytes = 4 + 4;

// Writes -1 when there is no mission to save. ReadPlayerActiveMission finds no mission for that id
// and, because it is negative, stays silent about it.
void writeMissionId(BinaryWriter& writer, const Mission* mission) {
    writer.WriteInt32(IsSaved(mission) ? mission->GetUniqueId() : -1);
}

// Writes the bare waypoint, in the field order that readWaypoint expects. The flag telling whether
// one follows belongs to the caller, WritePlayerWaypointController.
void writeWaypoint(BinaryWriter& writer, const PlayerWaypoint& waypoint) {
    BinaryWriterExtensions::Write(writer, waypoint.Position);
    BinaryWriterExtensions::WriteSceneId(writer, waypoint.sector.Get());
    BinaryWriterExtensions::WriteUnitId(writer, waypoint.TargetUnit.Get());
    writer.WriteBool(waypoint.HadSceneObject);
}

// Expects the presence flag to have been consumed already by ReadOptionalWaypoint. The sector and
// the unit are looked up by id on the spot and not deferred, so both must have been read before
// the player record.
PlayerWaypoint readWaypoint(BinaryReader& reader, EngineWQD& engine) {
    PlayerWaypoint waypoint;
    waypoint.Position = BinaryReaderExtensions::ReadVector3(reader);
    waypoint.sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    waypoint.TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    waypoint.HadSceneObject = reader.ReadBool();
    return waypoint;
}

/// The inbox in ascending order of id, which is also its order after loading.
std::vector<std::shared_ptr<PlayerActiveMessage>> sortedInbox(const GamePlayer& player) {
    // A copy of the list, so sorting leaves the player's own order alone; the messages themselves
    // are shared, not duplicated.
    std::vector<std::shared_ptr<PlayerActiveMessage>> messages = player.GetMessages();
    std::ranges::stable_sort(messages, {}, [](const auto& message) { return message->UniqueId; });
    return messages;
}

/// The fields of a universe's world: the next random event and the faction spawner.
void writeAdvancedWorld(BinaryWriter& writer, EngineWQD& engine, const WorldAdvanced& world) {
    // Each of the two parts has its own presence flag, because a world may have either without the
    // other. ReadWorld relies on the flags to know how many bytes follow.
    const RandomUniverseEventsController* events = world.RandomEventsController.Get();
    writer.WriteBool(events != nullptr);
    if (events)
        writer.WriteFloat64(events->NextEventTime);
    writer.WriteBool(static_cast<bool>(world.factionSpawner));
    if (world.factionSpawner)
        SaveGameWriter160::WriteFactionSpawner(writer, engine, *world.factionSpawner);
}

// No flag marks this record. Writer and reader both decide by the class of the world, so a save
// has to be read into a world of the same class as the one that wrote it.
void writeTradeRouteWorld(BinaryWriter& writer, const TradeRouteScenarioWorld& world) {
    writer.WriteInt32(world.GetNumBlackSailShipsDestroyed());
    BinaryWriterExtensions::WriteFactionId(writer, world.PirateFaction.Get());
}

} // namespace

// ---- The player ----

void SaveGameWriter160::WriteGamePlayer(BinaryWriter& writer, EngineWQD& engine, GamePlayer& player) {
    // Filtered before the count is written, so that the count matches the ids that follow.
    // Counting the unfiltered list would make the reader take later fields for unit ids.
    std::vector<Ref<Unit>> visited = SavedOf(player.GetVisitedUnits());
    writer.WriteInt32(static_cast<int>(visited.size()));
    for (const Ref<Unit>& unit : visited)
        writer.WriteInt32(unit->UniqueId);

    const std::vector<std::shared_ptr<PlayerActiveMessage>> inbox = sortedInbox(player);
    writer.WriteInt32(static_cast<int>(inbox.size()));
    for (const std::shared_ptr<PlayerActiveMessage>& message : inbox)
        WritePlayerActiveMessage(writer, engine, *message);

    // Delayed messages keep the order of the player's list, unlike the inbox, which is sorted by
    // id.
    const std::vector<GamePlayer::DelayedMessage>& delayed = player.GetDelayedMessages();
    writer.WriteInt32(static_cast<int>(delayed.size()));
    for (const GamePlayer::DelayedMessage& message : delayed) {
        writer.WriteFloat64(message.ShowTime);
        WritePlayerActiveMessage(writer, engine, *message.Message);
    }

    // A player without a controller gets the same single false flag as a controller without a
    // waypoint. The file therefore doesn't tell the two apart, and either can be read by a player
    // with or without a controller.
    if (const Ref<PlayerWaypointController> waypoints = player.GetWaypointController())
        WritePlayerWaypointController(writer, engine, *waypoints);
    else
        writer.WriteBool(false);
    writeMissionId(writer, player.GetActiveMission().Get());
}

// The four parts have no markers between them, so their order must stay that of WriteGamePlayer.
void SaveGameReader160::ReadGamePlayer(BinaryReader& reader, EngineWQD& engine, GamePlayer& player) {
    ReadPlayerVisitedUnits(reader, engine, player);
    ReadPlayerMessages(reader, engine, player);
    // Whether this player has a controller may differ from the player that was saved. Both
    // branches consume the same bytes; without a controller the waypoint is read and dropped,
    // which keeps the mission id that follows in place.
    if (const Ref<PlayerWaypointController> waypoints = player.GetWaypointController())
        ReadPlayerWaypointController(reader, engine, *waypoints);
    else
        ReadOptionalWaypoint(reader, engine);
    ReadPlayerActiveMission(reader, engine, player);
}

void SaveGameReader160::ReadPlayerVisitedUnits(BinaryReader& reader, EngineWQD& engine, GamePlayer& player) {
    const int visitedCount = reader.ReadCount(IdBytes);
    for (int i = 0; i < visitedCount; ++i)
        player.RegisterUnitVisited(BinaryReaderExtensions::ReadUnitFromId(reader, engine).Get());
}

void SaveGameReader160::ReadPlayerMessages(BinaryReader& reader, EngineWQD& engine, GamePlayer& player) {
    const int inboxCount = reader.ReadCount(MessageBytes);
    for (int i = 0; i < inboxCount; ++i) {
        auto message = std::make_shared<PlayerActiveMessage>();
        ReadPlayerActiveMessage(reader, engine, *message);
        // The pointer is passed without a move because the failure text still needs the message's
        // id. Ids are unique in the inbox, and a repeated one ends the load instead of replacing
        // the first message.
        if (!player.RestoreMessage(message))
            reader.Fail(Format("a second inbox message of ID {0}", message->UniqueId));
    }

    const int delayedCount = reader.ReadCount(DelayedMessageBytes);
    for (int i = 0; i < delayedCount; ++i) {
        // The show time stands before its message in the file but is passed after it, so it is
        // held here until the message has been read.
        const double showTime = reader.ReadFloat64();
        auto message = std::make_shared<PlayerActiveMessage>();
        ReadPlayerActiveMessage(reader, engine, *message);
        player.RestoreDelayedMessage(std::move(message), showTime);
    }
}

std::optional<PlayerWaypoint> SaveGameReader160::ReadOptionalWaypoint(BinaryReader& reader, EngineWQD& engine) {
    // A false flag is the whole record: nothing else follows it.
    if (!reader.ReadBool())
        return std::nullopt;
    return readWaypoint(reader, engine);
}

void SaveGameReader160::ReadPlayerActiveMission(BinaryReader& reader, EngineWQD& engine, GamePlayer& player) {
    // Three outcomes leave the player's active mission as it is: a finished mission and an unknown
    // id of 0 or more, each with a warning, and an unknown negative id without one. For example,
    // -1 from writeMissionId matches no mission, fails the id >= 0 test and passes quietly.
    const int id = reader.ReadInt32();
    const Ref<Mission> mission = engine.GetMissionByid(id);
    if (mission && !mission->IsFinished())
        player.SetActiveMission(mission.Get());
    else if (mission)
        Log::Warning("GamePlayer.LoadBinary: Attempting to activate guidance on completed mission. MissionId: {0}", id);
    else if (id >= 0)
        Log::Warning("GamePlayer.LoadBinary: MissionId: {0} is invalid", id);
}

// Writes one of two layouts, chosen by the template flag. The fields before the flag are common to
// both, and inbox, delayed and scripted messages all share this record, so a change here has to be
// matched in ReadPlayerActiveMessage and in MessageBytes.
void SaveGameWriter160::WritePlayerActiveMessage(BinaryWriter& writer, EngineWQD&, PlayerActiveMessage& message) {
    writer.WriteInt32(message.UniqueId);
    writer.WriteFloat64(message.EngineTimeStamp);
    writer.WriteBool(message.AllowDelete);
    writer.WriteBool(message.Opened);
    BinaryWriterExtensions::WriteUnitId(writer, message.SenderUnit.Get());
    BinaryWriterExtensions::WriteUnitId(writer, message.SubjectUnit.Get());
    // A message made from a template keeps only the template's id: its texts are the template's.
    writer.WriteBool(static_cast<bool>(message.messageTemplate));
    if (message.messageTemplate) {
        BinaryReaderExtensions::WriteMessageDataId(writer, message.messageTemplate.Get());
        return;
    }
    // The texts carry no labels and are told apart by position alone: to, from, message, subject.
    BinaryWriterExtensions::WriteStringOrEmpty(writer, message.ToText);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, message.FromText);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, message.MessageText);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, message.SubjectText);
}

void SaveGameReader160::ReadPlayerActiveMessage(BinaryReader& reader, EngineWQD& engine, PlayerActiveMessage& message) {
    message.UniqueId = reader.ReadInt32();
    message.EngineTimeStamp = reader.ReadFloat64();
    message.AllowDelete = reader.ReadBool();
    message.Opened = reader.ReadBool();
    message.SenderUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    message.SubjectUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    // The flag picks the layout. With a template the record ends after its id, and reading on for
    // texts would eat into the next record; the four text fields of the message are then left
    // untouched.
    if (reader.ReadBool()) {
        message.messageTemplate = BinaryReaderExtensions::ReadMessageDataFromId(reader, engine);
        return;
    }
    message.ToText = reader.ReadString();
    message.FromText = reader.ReadString();
    message.MessageText = reader.ReadString();
    message.SubjectText = reader.ReadString();
}

void SaveGameWriter160::WritePlayerWaypointController(BinaryWriter& writer, EngineWQD&,
                                                      PlayerWaypointController& controller) {
    const PlayerWaypointPath* path = controller.CustomPath.Get();
    // Both a missing path and a path without a waypoint count as none, so GetWaypoint is
    // dereferenced only after HasWaypoint has confirmed it.
    const bool hasWaypoint = path && path->HasWaypoint();
    writer.WriteBool(hasWaypoint);
    if (hasWaypoint)
        writeWaypoint(writer, *path->GetWaypoint());
}

void SaveGameReader160::ReadPlayerWaypointController(BinaryReader& reader, EngineWQD& engine,
                                                     PlayerWaypointController& controller) {
    // Read before the path is checked, so the bytes are consumed even when the controller has no
    // path to take the waypoint.
    std::optional<PlayerWaypoint> waypoint = ReadOptionalWaypoint(reader, engine);
    // Without a saved waypoint the path keeps the one it has.
    if (waypoint && controller.CustomPath)
        controller.CustomPath->SetWaypoint(std::move(waypoint));
}

// Depends on the faction AIs, their settings and the leaders being in place, so it has to run
// after those have been loaded.
void SaveGameReader160::SetFreelancerFactionNames(EngineWQD& engine) {
    for (const Ref<Faction>& faction : engine.Factions) {
        // The tests run from left to right, each pointer being checked before it is used. A
        // faction lacking an AI or settings keeps its name, as does one whose settings don't
        // prefer a single ship.
        if (!faction || !faction->GetFactionAI() || !faction->AISettings || !faction->AISettings->PreferSingleShip)
            continue;
        // A faction without a leader has no pilot name to take and keeps its own.
        if (const Ref<Person> leader = faction->GetLeaderPerson())
            FactionSpawner::AssignFactionNameFromPilotName(*faction, leader->Name);
    }
}

// ---- The HUD ----

void SaveGameWriter160::WriteHudData(BinaryWriter& writer, EngineWQD& engine) {
    const Ref<HudScreen> hud = engine.GetHud();
    // Without a HUD the id of a null unit is written, so the record has the same shape either way.
    BinaryWriterExtensions::WriteUnitId(writer, hud ? hud->GetCurrentTarget().Get() : nullptr);
}

void SaveGameReader160::ReadHudData(BinaryReader& reader, EngineWQD& engine) {
    // The id is read whether or not there is a HUD, since skipping it would shift everything after
    // it.
    const Ref<Unit> target = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    if (const Ref<HudScreen> hud = engine.GetHud())
        hud->SetCurrentTarget(target.Get());
}

// ---- The world ----

void SaveGameWriter160::WriteWorld(BinaryWriter& writer, EngineWQD& engine, WorldBase& world) {
    // Trigger groups come before dialogs, the order in which ReadWorldScripts takes them back.
    WriteWorldTriggerGroups(writer, engine, world);
    WriteWorldDialogs(writer, engine, world);
    // This test and the next are independent, not alternatives: a world that passes both casts
    // writes both records, the advanced one first. ReadWorld repeats the same tests in the same
    // order.
    if (const auto* advanced = dynamic_cast<const WorldAdvanced*>(&world))
        writeAdvancedWorld(writer, engine, *advanced);
    if (const auto* tradeRoute = dynamic_cast<const TradeRouteScenarioWorld*>(&world))
        writeTradeRouteWorld(writer, *tradeRoute);
}

void SaveGameReader160::ReadWorld(BinaryReader& reader, EngineWQD& engine, WorldBase& world) {
    ReadWorldScripts(reader, engine, world);
    if (auto* advanced = dynamic_cast<WorldAdvanced*>(&world)) {
        // A value without a controller to take it is read past.
        if (reader.ReadBool()) {
            const double nextEventTime = reader.ReadFloat64();
            if (advanced->RandomEventsController)
                advanced->RandomEventsController->NextEventTime = nextEventTime;
        }
        // The flag tells what the saved world had, not this one. When it is set but this world has
        // no spawner, null is passed and ReadFactionSpawner reads the record past.
        if (reader.ReadBool())
            ReadFactionSpawner(reader, engine, advanced->factionSpawner.Get());
    }
    if (auto* tradeRoute = dynamic_cast<TradeRouteScenarioWorld*>(&world)) {
        // The count comes before the faction id, as writeTradeRouteWorld lays them out.
        tradeRoute->SetNumBlackSailShipsDestroyed(reader.ReadInt32());
        tradeRoute->PirateFaction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    }
}

// ---- Fleets and autopilot groups ----

void SaveGameWriter160::WritePlayerFleetGroups(BinaryWriter& writer, EngineWQD& engine) {
    // A zero count stands for a missing controller, so the reader needs no flag and simply loops
    // over nothing.
    if (!engine.FleetController) {
        writer.WriteInt32(0);
        return;
    }
    // A reference to the controller's own list, so the erase below also drops unsaved groups from
    // the running game's fleets. After it, the list's size is exactly the number of ids to write.
    std::vector<Ref<AIGroup>>& groups = engine.FleetController->GetGroups();
    std::erase_if(groups, [](const Ref<AIGroup>& group) { return !IsSaved(group.Get()); });
    writer.WriteInt32(static_cast<int>(groups.size()));
    for (const Ref<AIGroup>& group : groups)
        writer.WriteInt32(group->UniqueId);
}

void SaveGameReader160::ReadPlayerFleetGroups(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(IdBytes);
    for (int i = 0; i < count; ++i) {
        const Ref<AIGroup> group = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
        // The id has been consumed by now, so a group that isn't found, or a missing controller,
        // skips this entry without disturbing the next. Groups found are appended behind any that
        // the controller already holds.
        if (group && engine.FleetController)
            engine.FleetController->GetGroups().push_back(group);
    }
}

void SaveGameWriter160::WriteAutoPilotGenericGroups(BinaryWriter& writer, EngineWQD& engine) {
    PlayerAutopilotCachedGroupController* controller = engine.playerAutopilotCachedGroupController.Get();
    if (!controller) {
        writer.WriteInt32(0);
        return;
    }
    // Done before the cache is walked, so that groups the controller deems invalid are gone before
    // pairs are gathered.
    controller->DestroyInvalidGroups();
    // The count stands before the pairs in the file but is known only after the filter has run, so
    // the pairs are gathered first. With five cached units of which two have unsaved groups, the
    // file gets the count 3 and then 24 bytes of pairs.
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [unitId, group] : controller->GetCachedUnitGroups())
        if (IsSaved(group.Get()))
            pairs.emplace_back(unitId, group->UniqueId);
    writer.WriteInt32(static_cast<int>(pairs.size()));
    for (const auto& [unitId, groupId] : pairs) {
        writer.WriteInt32(unitId);
        writer.WriteInt32(groupId);
    }
}

void SaveGameReader160::ReadAutoPilotGenericGroups(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(AutopilotGroupBytes);
    for (int i = 0; i < count; ++i) {
        // The unit id serves as the cache's key as it stands and isn't checked against the units.
        // It must be read in a statement of its own before the group id, which keeps the two in
        // file order.
        const int unitId = reader.ReadInt32();
        // Looked up at once and not deferred, so the AI groups must have been read earlier. A pair
        // whose group is not found is dropped.
        const Ref<AIGroup> group = engine.GetAIGroupByid(reader.ReadInt32());
        if (group && engine.playerAutopilotCachedGroupController)
            engine.playerAutopilotCachedGroupController->SetUnitCachedGroup(unitId, group.Get());
    }
}

} // namespace gatewake
