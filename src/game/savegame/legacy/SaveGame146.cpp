// The order of the sections of a game saved in the formats from 1.3.9 up to 1.5.5, and the migration that ends its
// load.

#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/legacy/SaveGameReader146.h"

#include "game/engine/core/EngineWQD.h"
#include "platform/core/BinaryReader.h"

namespace gatewake {

// Reads the header, then the sections, then lets the migration work on the finished world.
void SaveGameReader146::Read(BinaryReader& reader, EngineWQD& engine) {
    // The stream is read forward, so this order is the file's layout and cannot be rearranged.
    // Units precede hangars, for example, because docked units are looked up by their id.
    static constexpr Section<SaveGameReader146> sections[] = {
        {&SaveGameReader146::ReadAllFactions},
        {&SaveGameReader146::ReadAllScenes},
        {&SaveGameReader146::ReadAllPatrolPaths},
        {&SaveGameReader146::ReadFactionAttitudesAll},
        {&SaveGameReader146::ReadAllUnits, ReadPoint::Units},
        {&SaveGameReader146::ReadAllFactionStationRebuilders},
        {&SaveGameReader146::ReadPassengerGroups},
        {&SaveGameReader146::ReadJumpGates},
        {&SaveGameReader146::ReadHangars},
        {&SaveGameReader146::ReadTraders},
        {&SaveGameReader146::ReadAllAIGroups, ReadPoint::AIGroups},
        {&SaveGameReader146::ReadAllPilots, ReadPoint::People},
        {&SaveGameReader146::ReadMissionSpecs},
        {&SaveGameReader146::ReadAllFactionAIs},
        {&SaveGameReader146::ReadAllAIGroupSpawners},
        {&SaveGameReader146::ReadMissions},
        {&SaveGameReader146::readOptionalGamePlayer},
        {&SaveGameReader146::ReadHudData},
        {&SaveGameReader146::ReadAllFactionTransactions},
        {&SaveGameReader146::readEngineWorld},
        {&SaveGameReader146::readPlayerFleetGroupsUnlessAtEnd},
    };
    // Checked before anything is read, so a failure here leaves the engine untouched.
    if (!engine.world)
        reader.Fail("a saved game without a world to read it into");
    // Kept until the end, since the migration needs the scenario id stored in it.
    EngineSaveGameHeader header;
    readHeaderAndElapsedTime(reader, engine, header);
    readSections<SaveGameReader146>(*this, reader, engine, sections);
    // Follows the last section, once the whole body has been read.
    resolve(ReadPoint::Body);
    // Comes last because it changes objects that the sections have to create first.
    SaveGameUtilities::FixPre160Game(header.ScenarioInfoId);
}

} // namespace gatewake
