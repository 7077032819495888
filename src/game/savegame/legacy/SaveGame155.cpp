// The frame of a game saved in the older format with components inline: the order of its sections, and the records
// that stand around them (sectors, the world of the scenario and the player's fleets).

#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/Pre160Fixer.h"
#include "game/savegame/legacy/SaveGameReader155.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldAdvanced.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/player/GamePlayer.h"
#include "game/worldgen/events/RandomUniverseEventsController.h"
#include "game/worldgen/modes/TradeRouteScenarioWorld.h"
#include "platform/core/BinaryReader.h"

namespace gatewake {

namespace {

/// The smallest sector record: the id, three empty strings, the map position, the multiplier and the seed.
constexpr std::size_t SectorBytes = 4 + 1 + 12 + 1 + 1 + 4 + 4;

} // namespace

void SaveGameReader155::Read(BinaryReader& reader, EngineWQD& engine) {
    EngineSaveGameHeader header;
    if (!SaveGameHeaderReader::ReadHeader(reader, header))
        reader.Fail("a header that does not read");
    if (engine.world)
        engine.world->SaveGameCount = header.SaveNumber;
    engine.ChangeScenarioElapsedTime(reader.ReadFiniteFloat64());

    ReadAllScenes(reader, engine);
    ReadAllFactions(reader, engine);
    ReadAllPatrolPaths(reader, engine);
    ReadFactionAttitudesAll(reader, engine);
    ReadAllUnits(reader, engine);
    resolve(ReadPoint::Units);
    ReadPassengerGroups(reader, engine);
    ReadJumpGates(reader, engine);
    ReadHangars(reader, engine);
    ReadTraders(reader, engine);
    ReadAllAIGroups(reader, engine);
    resolve(ReadPoint::AIGroups);
    ReadAllPilots(reader, engine);
    resolve(ReadPoint::People);
    ReadMissionSpecs(reader, engine);
    ReadAllFactionAIs(reader, engine);
    ReadAllAIGroupSpawners(reader, engine);
    ReadMissions(reader, engine);

    if (reader.ReadBool()) {
        const Ref<GamePlayer> player = engine.GetLocalPlayer();
        if (!player)
            reader.Fail("a player record for a game in which no pilot is the local player");
        ReadGamePlayer(reader, engine, *player);
    }
    ReadHudData(reader, engine);
    ReadAllFactionTransactions(reader, engine);
    ReadWorld(reader, engine, engine.world.Get());
    // Files of the first of these versions end with the world.
    if (!reader.IsAtEnd())
        ReadPlayerFleetGroups(reader, engine);
    resolve(ReadPoint::Body);

    Pre160Fixer::Fix(header.ScenarioInfoId);
}

// ---- Sectors ----

void SaveGameReader155::ReadAllScenes(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(SectorBytes);
    for (int i = 0; i < count; ++i)
        ReadScene(reader, engine);
}

void SaveGameReader155::ReadScene(BinaryReader& reader, EngineWQD& engine) {
    ReadSectorUpToSeed(reader, engine);
}

// ---- The world ----

void SaveGameReader155::ReadWorld(BinaryReader& reader, EngineWQD& engine, WorldBase* world) {
    if (!world)
        return;
    // TODO(scripting): each trigger group's record, then each dialog's, in ascending order of id, once they read
    // their own.
    if (auto* advanced = dynamic_cast<WorldAdvanced*>(world)) {
        if (reader.ReadBool()) {
            if (!advanced->RandomEventsController)
                reader.Fail("the next random event of a world without random events");
            advanced->RandomEventsController->NextEventTime = reader.ReadFiniteFloat64();
        }
        // The spawner's next check was not yet kept by these versions: the record is read past.
        if (reader.ReadBool())
            ReadFactionSpawner(reader, engine, nullptr);
    }
    if (auto* tradeRoute = dynamic_cast<TradeRouteScenarioWorld*>(world)) {
        tradeRoute->SetNumBlackSailShipsDestroyed(reader.ReadInt32());
        tradeRoute->PirateFaction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    }
}

} // namespace gatewake
