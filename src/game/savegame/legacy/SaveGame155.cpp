// The frame of a game saved in the older format with components inline: the order of its sections, and the records
// that stand around them (sectors, the world of the scenario and the player's fleets).

#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/Pre160Fixer.h"
#include "game/savegame/legacy/SaveGameReader155.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldAdvanced.h"
#include "game/engine/world/WorldBase.h"
#include "game/worldgen/events/RandomUniverseEventsController.h"
#include "game/worldgen/modes/TradeRouteScenarioWorld.h"
#include "platform/core/BinaryReader.h"

namespace gatewake {

namespace {

/// The smallest sector record: the id, three empty strings, the map position, the multiplier and the seed.
constexpr std::size_t SectorBytes = 4 + 1 + 12 + 1 + 1 + 4 + 4;

} // namespace

void SaveGameReader155::Read(BinaryReader& reader, EngineWQD& engine) {
    static constexpr Section<SaveGameReader155> sections[] = {
        {&SaveGameReader155::ReadAllScenes},
        {&SaveGameReader155::ReadAllFactions},
        {&SaveGameReader155::ReadAllPatrolPaths},
        {&SaveGameReader155::ReadFactionAttitudesAll},
        {&SaveGameReader155::ReadAllUnits, ReadPoint::Units},
        {&SaveGameReader155::ReadPassengerGroups},
        {&SaveGameReader155::ReadJumpGates},
        {&SaveGameReader155::ReadHangars},
        {&SaveGameReader155::ReadTraders},
        {&SaveGameReader155::ReadAllAIGroups, ReadPoint::AIGroups},
        {&SaveGameReader155::ReadAllPilots, ReadPoint::People},
        {&SaveGameReader155::ReadMissionSpecs},
        {&SaveGameReader155::ReadAllFactionAIs},
        {&SaveGameReader155::ReadAllAIGroupSpawners},
        {&SaveGameReader155::ReadMissions},
        {&SaveGameReader155::readOptionalGamePlayer},
        {&SaveGameReader155::ReadHudData},
        {&SaveGameReader155::ReadAllFactionTransactions},
        {&SaveGameReader155::ReadEngineWorld},
        {&SaveGameReader155::readPlayerFleetGroupsUnlessAtEnd},
    };
    EngineSaveGameHeader header;
    readHeaderAndElapsedTime(reader, engine, header);
    readSections<SaveGameReader155>(*this, reader, engine, sections);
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

void SaveGameReader155::ReadEngineWorld(BinaryReader& reader, EngineWQD& engine) {
    ReadWorld(reader, engine, engine.world.Get());
}

void SaveGameReader155::ReadWorld(BinaryReader& reader, EngineWQD& engine, WorldBase* world) {
    if (!world)
        return;
    ReadWorldScripts(reader, engine, *world);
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
