/*
 * Saves a running game as one fixed sequence of sections and loads it back in the same sequence.
 * Write emits the header, the elapsed time, the sections and a trailer; readFile locates and
 * checks the trailer first, then takes the rest in file order through a table of member functions.
 * Both work directly on the engine and refuse to start without a world. Because later records
 * refer to earlier objects by id, the order serves as layout and dependency order at once, so a
 * section added, moved or removed in Write needs the same change in the table.
 */
#include "game/savegame/EngineIO.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"

#include <stdexcept>

namespace gatewake {

namespace {

std::unique_ptr<ISaveGameWriter> makeWriter() {
    return std::make_unique<SaveGameWriter160>();
}

// Each call yields a new reader, which matters because steps are deferred through the reader
// during a load and belong to that load alone.
std::unique_ptr<ISaveGameReader> makeReader() {
    return std::make_unique<SaveGameReader160>();
}

const EngineIO::CurrentFormat currentFormat{&makeWriter, &makeReader};

// Turns a missing world into an exception instead of a null dereference. The returned reference is
// borrowed from the engine, which keeps ownership.
WorldBase& requireWorld(EngineWQD& engine) {
    if (!engine.world)
        throw std::runtime_error("A saved game needs a world to be written or read into");
    return *engine.world;
}

} // namespace

void SaveGameWriter160::Write(BinaryWriter& writer, EngineWQD& engine, const SaveGameWriterParams& params) {
    // Fetched before the first byte goes out, so that a game without a world throws with nothing
    // written.
    WorldBase& world = requireWorld(engine);
    SaveGameUtilities::WriteHeader(writer, engine, params.SaveGameCount, params.IsAutoSave);
    writer.WriteFloat64(engine.ScenarioElapsedTime);
    WriteAllSectors(writer, engine);
    WriteFactions(writer, engine);
    WriteAllPatrolPaths(writer, engine);
    WriteFactionAttitudesAll(writer, engine);
    WriteFactionOpinions(writer, engine);
    WriteUnits(writer, engine);
    WriteNamedUnits(writer, engine);
    WriteAllUnitComponents(writer, engine);
    WriteModdedComponents(writer, engine);
    WriteUnitCapactorCharges(writer, engine);
    WriteUnitCloakStates(writer, engine);
    WritePoweredDownComponents(writer, engine);
    WriteUnitEngineThrottles(writer, engine);
    WriteUnitCargos(writer, engine);
    WriteDamagedUnitShields(writer, engine);
    WriteDamagedComponents(writer, engine);
    WriteActiveUnits(writer, engine);
    WriteDestructableUnits(writer, engine);
    WriteAllFactionDiscoveries(writer, engine);
    WritePassengerGroups(writer, engine);
    WriteJumpGates(writer, engine);
    WriteHangars(writer, engine);
    WriteTraders(writer, engine);
    // Groups precede people because pilots are seated in their groups as the persons' records are
    // read; the spawners further down also name their spawned group by id.
    WriteAllAIGroups(writer, engine);
    WritePeople(writer, engine);
    WriteAIUnitControllers(writer, engine);
    WriteFactionLeaders(writer, engine);
    WriteMissionSpecs(writer, engine);
    WriteAllFactionAIs(writer, engine);
    WriteFactionAIExcludedUnits(writer, engine);
    WriteFactionMercenaryData(writer, engine);
    WriteAllAIGroupSpawners(writer, engine);
    WriteMissions(writer, engine);
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    // The flag is written even without a local player: the reader then consumes this one value and
    // goes straight on to the HUD data.
    writer.WriteBool(static_cast<bool>(player));
    if (player)
        WriteGamePlayer(writer, engine, *player);
    WriteHudData(writer, engine);
    WriteAllFactionTransactions(writer, engine);
    WriteWorld(writer, engine, world);
    WritePlayerFleetGroups(writer, engine);
    WriteAutoPilotGenericGroups(writer, engine);
    WriteMoons(writer, engine);
    SaveGameTrailer::Write(writer, engine);
}

void SaveGameReader160::readFile(BinaryReader& reader, EngineWQD& engine) {
    // An entry holds the method that reads a section, then optionally the point at which deferred
    // steps may run and a follow-up that takes only the engine and so consumes no bytes. Running
    // objectives, for instance, wait for ReadPoint::AIGroups, when all groups exist.
    static constexpr Section<SaveGameReader160> sections[] = {
        {&SaveGameReader160::ReadAllSectors},
        {&SaveGameReader160::ReadAllFactions},
        {&SaveGameReader160::ReadAllPatrolPaths},
        {&SaveGameReader160::ReadFactionAttitudesAll},
        {&SaveGameReader160::ReadFactionOpinions},
        {&SaveGameReader160::ReadUnits, ReadPoint::Units},
        {&SaveGameReader160::ReadNamedUnits},
        {&SaveGameReader160::ReadAllUnitComponents},
        {&SaveGameReader160::ReadModdedComponents, {}, &SaveGameReader160::installReadComponents},
        {&SaveGameReader160::ReadUnitCapacitorCharges},
        {&SaveGameReader160::ReadUnitCloakStates},
        {&SaveGameReader160::ReadPoweredDownComponents},
        {&SaveGameReader160::ReadUnitEngineThrottles},
        {&SaveGameReader160::ReadUnitCargos},
        {&SaveGameReader160::ReadDamagedUnitShields},
        {&SaveGameReader160::ReadDamagedComponents},
        {&SaveGameReader160::ReadActiveUnits},
        {&SaveGameReader160::ReadDestructableUnits},
        {&SaveGameReader160::ReadAllFactionDiscoveries},
        {&SaveGameReader160::ReadPassengerGroups},
        {&SaveGameReader160::ReadJumpGates},
        {&SaveGameReader160::ReadHangars},
        {&SaveGameReader160::ReadTraders},
        {&SaveGameReader160::ReadAllAIGroups, ReadPoint::AIGroups},
        {&SaveGameReader160::ReadPeople, ReadPoint::People},
        {&SaveGameReader160::ReadAIUnitControllers},
        {&SaveGameReader160::ReadFactionLeaders},
        {&SaveGameReader160::ReadMissionSpecs},
        {&SaveGameReader160::ReadAllFactionAIs},
        {&SaveGameReader160::ReadFactionAIExcludedUnits},
        {&SaveGameReader160::ReadFactionMercenaryData},
        {&SaveGameReader160::ReadAllAIGroupSpawners},
        {&SaveGameReader160::ReadMissions},
        {&SaveGameReader160::readOptionalGamePlayer, {}, &SaveGameReader160::SetFreelancerFactionNames},
        {&SaveGameReader160::ReadHudData},
        {&SaveGameReader160::ReadAllFactionTransactions},
        {&SaveGameReader160::readEngineWorld},
        {&SaveGameReader160::ReadPlayerFleetGroups},
        {&SaveGameReader160::ReadAutoPilotGenericGroups},
        {&SaveGameReader160::ReadMoons},
    };
    // Called only for its check: without it the header and most sections would already have
    // changed the engine before readEngineWorld threw.
    requireWorld(engine);
    const std::size_t fileLength = reader.GetLength();
    // Serves as the expected end of the sections. If it is 5000 and the last section stops at
    // 4980, the load fails and reports 20 bytes.
    const std::size_t trailerStart = SaveGameTrailer::Find(reader);
    SaveGameTrailer::Check(reader, trailerStart, fileLength);
    EngineSaveGameHeader header;
    readHeaderAndElapsedTime(reader, engine, header);
    readSections<SaveGameReader160>(*this, reader, engine, sections);
    // The sections end where the trailer starts or, in a file without one, with the file. Bytes beyond them are a
    // trailer cut short or spoilt, whose pilot's level and the rest a load would otherwise silently lose.
    if (reader.GetPosition() != trailerStart)
        reader.Fail(
            Format("{0} bytes after the last section that are no whole trailer", trailerStart - reader.GetPosition()));
    SaveGameTrailer::Read(reader, trailerStart, fileLength, engine, *this);
    // Has to follow the trailer, whose blocks defer steps of their own to this point, such as
    // restoring idle objectives and then mining targets, which need the running objectives'
    // progress in place.
    resolve(ReadPoint::Body);
}

// Installs the components gathered by the preceding sections before refreshing the modded state,
// which would otherwise be worked out from holders not yet filled. Empty unit entries and units
// without a holder are skipped.
void SaveGameReader160::installReadComponents(EngineWQD& engine) {
    InstallUnitComponents(engine);
    for (const Ref<Unit>& unit : engine.GetUnits())
        if (const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr)
            holder->RefreshIsModded();
}

void SaveGameReader160::readHeaderAndElapsedTime(BinaryReader& reader, EngineWQD& engine,
                                                 EngineSaveGameHeader& header) {
    if (!SaveGameHeaderReader::ReadHeader(reader, header))
        reader.Fail("a header that does not read");
    // Carries the file's save number into the world, so that counting goes on from the loaded
    // game.
    if (engine.world)
        engine.world->SaveGameCount = header.SaveNumber;
    // The clock is set ahead of every section, since saved moments such as a spawner's next spawn
    // time are on the scenario clock.
    engine.ChangeScenarioElapsedTime(reader.ReadFiniteFloat64());
}

// Fills the local player that the engine already has and never creates one. A record without such
// a player fails the load, as skipping it would leave the reader inside the record.
void SaveGameReader160::readOptionalGamePlayer(BinaryReader& reader, EngineWQD& engine) {
    if (!reader.ReadBool())
        return;
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    if (!player)
        reader.Fail("a player record for a game in which no pilot is the local player");
    ReadGamePlayer(reader, engine, *player);
}

// Adapts ReadWorld, which also needs the world itself, to the two-parameter form that the section
// table calls.
void SaveGameReader160::readEngineWorld(BinaryReader& reader, EngineWQD& engine) {
    ReadWorld(reader, engine, requireWorld(engine));
}

// Treats a stream that has ended as one without fleet groups, instead of failing on a missing
// count.
void SaveGameReader160::readPlayerFleetGroupsUnlessAtEnd(BinaryReader& reader, EngineWQD& engine) {
    if (!reader.IsAtEnd())
        ReadPlayerFleetGroups(reader, engine);
}

} // namespace gatewake
