// The order of the sections of a game saved in the formats from 1.3.9 up to 1.5.5, and the migration that ends its
// load.

#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/legacy/SaveGameReader146.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/BinaryReader.h"

namespace gatewake {

void SaveGameReader146::Read(BinaryReader& reader, EngineWQD& engine) {
    if (!engine.world)
        reader.Fail("a saved game without a world to read it into");
    WorldBase& world = *engine.world;
    EngineSaveGameHeader header;
    if (!SaveGameHeaderReader::ReadHeader(reader, header))
        reader.Fail("a header that does not read");
    world.SaveGameCount = header.SaveNumber;
    engine.ChangeScenarioElapsedTime(reader.ReadFiniteFloat64());

    ReadAllFactions(reader, engine);
    ReadAllScenes(reader, engine);
    ReadAllPatrolPaths(reader, engine);
    ReadFactionAttitudesAll(reader, engine);
    ReadAllUnits(reader, engine);
    resolve(ReadPoint::Units);
    ReadAllFactionStationRebuilders(reader, engine);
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
            reader.Fail("a player record for a game without a local player");
        ReadGamePlayer(reader, engine, *player);
    }
    ReadHudData(reader, engine);
    ReadAllFactionTransactions(reader, engine);
    ReadWorld(reader, engine, world);
    // The player's fleets came after the world record only in later versions of these formats: a file that ends with
    // the world record keeps the fleets that the scene made.
    if (!reader.IsAtEnd())
        ReadPlayerFleetGroups(reader, engine);
    resolve(ReadPoint::Body);

    SaveGameUtilities::FixPre160Game(header.ScenarioInfoId);
}

} // namespace gatewake
