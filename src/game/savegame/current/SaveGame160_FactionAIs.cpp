// What hangs on the minds of the computer-run factions: their AIs, bounty boards, the units they leave alone, the
// hires of mercenaries and the faction spawner, each writer beside its reader. What the sections have no room for
// (the stations a faction is waiting to rebuild) is a trailer block of this file.

#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameReaderExtensions.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionAITrader.h"
#include "game/factions/ai/FactionAIType.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/factions/spawning/FactionStationRebuilder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <optional>
#include <vector>

namespace gatewake {

namespace {

/// A faction id and two absent options.
constexpr std::size_t FactionAIBlockBytes = 4 + 1 + 1;
constexpr std::size_t IdBytes = 4;
/// Person, bounty, ship, sector, an absent position and the source.
constexpr std::size_t BountyItemBytes = 4 + 4 + 4 + 4 + 1 + 4;
// A faction id and a unit id.
constexpr std::size_t ExcludedUnitBytes = 4 + 4;
// The mercenary faction's id, the hiring faction's id and the expiry time: 16 bytes.
constexpr std::size_t HireBytes = 4 + 4 + 8;
/// A faction id and an empty list of stations.
constexpr std::size_t RebuilderBytes = 4 + 4;
/// Rebuild time, class, sector, position, rotation and an empty name.
constexpr std::size_t RebuildStationBytes = 8 + 4 + 4 + 12 + 16 + 1;

/// The fields of a faction AI record, read whole before they are applied, so that a record whose faction is gone
/// is read past all the same.
struct FactionAIRecord {
    int GroupMaxJumpDist = -1;
    double NextUnitSpawnTime = 0;
    int NumGroupsSpawned = 0;
    int NumUnitsSpawned = 0;
    Ref<Sector> HomeSector;
    bool SpawnOnlyAtOwnedDocks = false;
    double LastBuiltUnitTime = 0;
    double LastOrderedPatrolTime = 0;
    FactionSpawnMode SpawnMode = FactionSpawnMode::AnySector;
    std::vector<Ref<Sector>> SpawnScenes;
    /// A trader's only.
    bool TradeOnlySpecificCargoTypes = false;
    std::vector<Ref<CargoClass>> TradeSpecificCargoTypes;
};

/// The faction's AI when the save holds it.
FactionAIBase* savedAIOf(const Faction& faction) {
    // Null stands both for a faction without an AI and for one whose AI is not saved. The AI
    // blocks, the excluded units and the hires all ask here, so they agree on which AIs are in the
    // file.
    FactionAIBase* ai = faction.GetFactionAI().Get();
    return IsSaved(ai) ? ai : nullptr;
}

// The type goes first, because the reader needs it to create the AI and to know whether a trader's
// fields follow. ReadAllFactionAIs takes the type itself; the order of the rest must match
// readFactionAIRecord field for field.
void writeFactionAI(BinaryWriter& writer, const FactionAIBase& ai) {
    writer.WriteInt32(static_cast<int>(ai.GetAIType()));
    writer.WriteInt32(ai.GroupMaxJumpDist);
    writer.WriteFloat64(ai.GetNextUnitSpawnTime());
    writer.WriteInt32(ai.GetNumGroupsSpawned());
    writer.WriteInt32(ai.GetNumUnitsSpawned());
    BinaryWriterExtensions::WriteSceneId(writer, ai.HomeSector.Get());
    writer.WriteBool(ai.SpawnOnlyAtOwnedDocks);
    writer.WriteFloat64(ai.GetLastBuiltUnitTime());
    writer.WriteFloat64(ai.GetLastOrderedPatrolTime());
    writer.WriteInt32(static_cast<int>(ai.SpawnMode));
    // Filtered before the count is written, so that the count equals the number of ids after it.
    const std::vector<Ref<Sector>> spawnScenes = SavedOf(ai.SpawnScenes);
    writer.WriteInt32(static_cast<int>(spawnScenes.size()));
    for (const Ref<Sector>& sector : spawnScenes)
        writer.WriteInt32(sector->UniqueId);
    // The type code alone decides whether the trader's fields are in the record, and the cast
    // below relies on it too.
    if (ai.GetAIType() != FactionAIType::Trader)
        return;
    const auto& trader = static_cast<const FactionAITrader&>(ai);
    writer.WriteBool(trader.TradeOnlySpecificCargoTypes);
    // A copy, so that dropping the empty entries leaves the AI's own list as it is.
    std::vector<Ref<CargoClass>> cargoTypes = trader.TradeSpecificCargoTypes;
    std::erase_if(cargoTypes, [](const Ref<CargoClass>& cargoClass) { return !cargoClass; });
    writer.WriteInt32(static_cast<int>(cargoTypes.size()));
    for (const Ref<CargoClass>& cargoClass : cargoTypes)
        BinaryWriterExtensions::WriteCargoClassId(writer, cargoClass.Get());
}

/// Sectors and cargo classes that the game does not have are left out of the lists, so that no empty entry is
/// picked later.
FactionAIRecord readFactionAIRecord(BinaryReader& reader, EngineWQD& engine, FactionAIType type) {
    FactionAIRecord record;
    record.GroupMaxJumpDist = reader.ReadInt32();
    record.NextUnitSpawnTime = reader.ReadFloat64();
    record.NumGroupsSpawned = reader.ReadInt32();
    record.NumUnitsSpawned = reader.ReadInt32();
    record.HomeSector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    record.SpawnOnlyAtOwnedDocks = reader.ReadBool();
    record.LastBuiltUnitTime = reader.ReadFloat64();
    record.LastOrderedPatrolTime = reader.ReadFloat64();
    record.SpawnMode = ReadEnumCode<FactionSpawnMode>(reader, "faction spawn mode");
    const int sectorCount = reader.ReadCount(IdBytes);
    // Each id is consumed whether or not its sector is found, so a list of 3 ids with one unknown
    // moves the reader 12 bytes and gives 2 sectors.
    for (int i = 0; i < sectorCount; ++i)
        if (const Ref<Sector> sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine))
            record.SpawnScenes.push_back(sector);
    // For other types the record ends here. The next byte is already the flag of the bounty board,
    // so reading on would put the whole section out of step.
    if (type != FactionAIType::Trader)
        return record;
    record.TradeOnlySpecificCargoTypes = reader.ReadBool();
    const int cargoCount = reader.ReadCount(IdBytes);
    for (int i = 0; i < cargoCount; ++i)
        if (const Ref<CargoClass> cargoClass = BinaryReaderExtensions::ReadCargoClassFromId(reader, engine))
            record.TradeSpecificCargoTypes.push_back(cargoClass);
    return record;
}

// Takes an AI that was just created and initialised, and a record that was read for the same type.
// The trader's fields of the record hold their defaults for any other type, and are not looked at.
void applyFactionAIRecord(FactionAIBase& ai, const FactionAIRecord& record) {
    ai.GroupMaxJumpDist = record.GroupMaxJumpDist;
    ai.SetNextUnitSpawnTime(record.NextUnitSpawnTime);
    ai.SetNumGroupsSpawned(record.NumGroupsSpawned);
    ai.SetNumUnitsSpawned(record.NumUnitsSpawned);
    ai.HomeSector = record.HomeSector;
    ai.SpawnOnlyAtOwnedDocks = record.SpawnOnlyAtOwnedDocks;
    ai.SetLastBuiltUnitTime(record.LastBuiltUnitTime);
    ai.SetLastOrderedPatrolTime(record.LastOrderedPatrolTime);
    ai.SpawnMode = record.SpawnMode;
    // Appended, so sectors that the AI already lists stay in front of the saved ones. The trader's
    // cargo types below replace their list instead.
    ai.SpawnScenes.insert(ai.SpawnScenes.end(), record.SpawnScenes.begin(), record.SpawnScenes.end());
    // The AI itself is asked, since the cast depends on what the object is and not on what the
    // record says.
    if (ai.GetAIType() != FactionAIType::Trader)
        return;
    auto& trader = static_cast<FactionAITrader&>(ai);
    trader.TradeOnlySpecificCargoTypes = record.TradeOnlySpecificCargoTypes;
    trader.TradeSpecificCargoTypes = record.TradeSpecificCargoTypes;
}

void writeBountyBoard(BinaryWriter& writer, FactionBountyBoard& board) {
    // Trimmed before the items are counted, so that the count and the entries agree. This works on
    // the live board, which is why the parameter is not const.
    board.TrimInvalids();
    const std::vector<std::unique_ptr<FactionBountyItem>>& items = board.GetBountyItems();
    writer.WriteInt32(static_cast<int>(items.size()));
    for (const std::unique_ptr<FactionBountyItem>& item : items) {
        BinaryWriterExtensions::WritePilotId(writer, item->person.Get());
        writer.WriteInt32(item->Bounty);
        BinaryWriterExtensions::WriteUnitId(writer, item->LastKnownPilottedShip.Get());
        BinaryWriterExtensions::WriteSceneId(writer, item->LastKnownScene.Get());
        // The flag tells the reader whether a position follows: an entry takes 21 bytes without
        // one and 33 with it, as the vector adds 12.
        writer.WriteBool(item->LastKnownPosition.has_value());
        if (item->LastKnownPosition)
            BinaryWriterExtensions::Write(writer, *item->LastKnownPosition);
        BinaryWriterExtensions::WriteFactionId(writer, item->Source.Get());
    }
}

// ---- Station rebuilders, which the sections leave out ----

void writeStationRebuilders(BinaryWriter& writer, EngineWQD& engine) {
    // Collected first, because the count stands before the entries. Rebuilders on inactive child
    // objects are taken too, and a faction with two of them gives two entries under the same id.
    std::vector<std::pair<int, Ref<FactionStationRebuilder>>> rebuilders;
    for (const Ref<Faction>& faction : SavedFactions(engine))
        for (const Ref<FactionStationRebuilder>& rebuilder :
             faction->GetGameObject().GetComponentsInChildren<FactionStationRebuilder>(Inactive::Include))
            if (IsSaved(rebuilder.Get()))
                rebuilders.emplace_back(faction->UniqueId, rebuilder);
    writer.WriteInt32(static_cast<int>(rebuilders.size()));
    for (const auto& [factionId, rebuilder] : rebuilders) {
        writer.WriteInt32(factionId);
        const std::vector<FactionStationRebuilderStationInfo>& stations = rebuilder->StationsToRebuild();
        writer.WriteInt32(static_cast<int>(stations.size()));
        // With an empty name a station takes 45 bytes, the figure in RebuildStationBytes; a longer
        // name adds to that. A change of fields here needs the same change in
        // ReadStationRebuilders and in that constant.
        for (const FactionStationRebuilderStationInfo& station : stations) {
            writer.WriteFloat64(station.RebuildTime);
            BinaryWriterExtensions::WriteUnitClassId(writer, station.Class.Get());
            BinaryWriterExtensions::WriteSceneId(writer, station.sector.Get());
            BinaryWriterExtensions::Write(writer, station.Position);
            BinaryWriterExtensions::Write(writer, station.Rotation);
            BinaryWriterExtensions::WriteStringOrEmpty(writer, station.UnitName);
        }
    }
}

// Gives the static member function the signature that the trailer block is registered with; the
// reader object is not needed for it.
void readStationRebuilders(BinaryReader& reader, EngineWQD& engine, SaveGameReader160&) {
    SaveGameReader160::ReadStationRebuilders(reader, engine);
}

/// The lost stations that each faction waits to put back, which no section holds.
const SaveGameTrailer::Block stationRebuilders("FactionStationRebuilders", &writeStationRebuilders,
                                               &readStationRebuilders);

} // namespace

// ---- Station rebuilders ----

void SaveGameReader160::ReadStationRebuilders(BinaryReader& reader, EngineWQD& engine) {
    // Counts entries, not factions: each one is a faction id followed by its own list of stations.
    const int count = reader.ReadCount(RebuilderBytes);
    for (int i = 0; i < count; ++i) {
        const Ref<Faction> faction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
        // The list is sized from its count and then filled in place. It is read in full even when
        // the faction is unknown, because the next entry starts only after its last station.
        std::vector<FactionStationRebuilderStationInfo> stations(
            static_cast<std::size_t>(reader.ReadCount(RebuildStationBytes)));
        for (FactionStationRebuilderStationInfo& station : stations) {
            station.RebuildTime = reader.ReadFloat64();
            station.Class = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
            station.sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
            station.Position = BinaryReaderExtensions::ReadVector3(reader);
            station.Rotation = BinaryReaderExtensions::ReadQuaternion(reader);
            station.UnitName = reader.ReadString();
        }
        if (!faction)
            continue;
        // Each entry adds a component of its own, so two entries for one faction come back as two
        // rebuilders, each with its own stations. The list is moved in before the faction is set.
        const Ref<FactionStationRebuilder> rebuilder = faction->GetGameObject().AddComponent<FactionStationRebuilder>();
        rebuilder->StationsToRebuild() = std::move(stations);
        rebuilder->SetFaction(faction.Get());
    }
}

// ---- Faction AIs and bounty boards ----

std::vector<SaveGameReader160::SavedBountyItem> SaveGameReader160::ReadBountyItems(BinaryReader& reader,
                                                                                   EngineWQD& engine) {
    // Only reads: ids are turned into objects, but no board is touched until RestoreBountyItems.
    // The caller can therefore drop the whole list once its bytes are consumed.
    std::vector<SavedBountyItem> records(static_cast<std::size_t>(reader.ReadCount(BountyItemBytes)));
    for (SavedBountyItem& record : records) {
        record.person = BinaryReaderExtensions::ReadPilotFromId(reader, engine);
        record.Bounty = reader.ReadInt32();
        record.LastKnownPilottedShip = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        record.LastKnownScene = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
        // When the flag is false, no position was written and the next four bytes are the source's
        // id.
        if (reader.ReadBool())
            record.LastKnownPosition = BinaryReaderExtensions::ReadVector3(reader);
        record.Source = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    }
    return records;
}

// Makes each bounty anew through BountyHelper::AddBounty. An entry without a person or a source,
// or with a bounty of 0 or less, is never handed over; it is logged and skipped, as is one that
// AddBounty returns nothing for, and the entries after it are still restored. The faction serves
// only to name the board in the log.
void SaveGameReader160::RestoreBountyItems(const Faction& faction, const std::vector<SavedBountyItem>& items) {
    for (const SavedBountyItem& record : items) {
        const Ref<FactionBountyItem> item = record.Bounty > 0 && record.person && record.Source
                                                ? BountyHelper::AddBounty(*record.Source, *record.person, record.Bounty)
                                                : nullptr;
        if (!item) {
            Log::Error("FactionBounty item for {0} is invalid", faction);
            continue;
        }
        // AddBounty is given only the source, the person and the amount, so the last sighting is
        // put on the item that it returns.
        item->LastKnownPilottedShip = record.LastKnownPilottedShip;
        item->LastKnownScene = record.LastKnownScene;
        item->LastKnownPosition = record.LastKnownPosition;
    }
}

// Each block is a faction id, a flag with the AI record if set, and a second flag with the bounty
// board if set. The two flags are independent, so a faction may have a board and no saved AI. With
// neither, a block takes 6 bytes, which is FactionAIBlockBytes.
void SaveGameWriter160::WriteAllFactionAIs(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Faction>> factions = SavedFactions(engine);
    writer.WriteInt32(static_cast<int>(factions.size()));
    for (const Ref<Faction>& faction : factions) {
        writer.WriteInt32(faction->UniqueId);
        const FactionAIBase* ai = savedAIOf(*faction);
        writer.WriteBool(ai != nullptr);
        if (ai)
            writeFactionAI(writer, *ai);
        const Ref<FactionBountyBoard> board = faction->GetBountyBoard();
        writer.WriteBool(static_cast<bool>(board));
        if (board)
            writeBountyBoard(writer, *board);
    }
}

// Walks the blocks in the layout of WriteAllFactionAIs and creates the AIs as it goes. The
// sections for excluded units and mercenary hires look these AIs up, so they have to be read after
// this one.
void SaveGameReader160::ReadAllFactionAIs(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(FactionAIBlockBytes);
    Log::Info("EngineIO Reading {0} faction AIs", count);
    for (int i = 0; i < count; ++i) {
        const int factionId = reader.ReadInt32();
        const Ref<Faction> faction = engine.GetFactionByid(factionId);
        // The block of a faction that the game does not have is read for the bytes that follow it, and dropped.
        if (!faction)
            Log::Warning("SaveGameReader: the faction AI of unknown faction ID {0} is dropped", factionId);
        // Type and record are read before the faction is tested, so that an unknown faction's AI
        // still moves the reader on by its full length.
        if (reader.ReadBool()) {
            const FactionAIType type = ReadFactionAIType(reader);
            const FactionAIRecord record = readFactionAIRecord(reader, engine, type);
            if (faction) {
                const Ref<FactionAIBase> ai = SaveGameReaderExtensions::CreateFactionAIType(faction.Get(), type);
                // Init comes before the record is applied, so that the saved values are the last
                // ones set.
                ai->Init();
                applyFactionAIRecord(*ai, record);
            }
        }
        // The faction may be null here; the callee then reads the board and drops it.
        if (reader.ReadBool())
            ReadFactionBountyBoard(reader, engine, faction.Get());
    }
}

// Accepts a null faction. The items are read before that is tested, so that the next block starts
// at the right byte.
void SaveGameReader160::ReadFactionBountyBoard(BinaryReader& reader, EngineWQD& engine, Faction* faction) {
    const std::vector<SavedBountyItem> records = ReadBountyItems(reader, engine);
    if (!faction)
        return;
    // Made if missing, so that there is a board to trim on the next line. A board that was saved
    // empty therefore comes back as an empty board.
    faction->FindOrCreateBountyBoard();
    faction->GetBountyBoard()->TrimInvalids();
    RestoreBountyItems(*faction, records);
}

// ---- Units the faction AIs leave alone ----

void SaveGameWriter160::WriteFactionAIExcludedUnits(BinaryWriter& writer, EngineWQD& engine) {
    // The lists of all the factions are flattened into pairs: if faction 3 leaves units 7 and 9
    // alone, the section holds the count 2, then 3, 7 and 3, 9, which is 20 bytes.
    std::vector<std::pair<int, int>> excluded;
    for (const Ref<Faction>& faction : SavedFactions(engine)) {
        const FactionAIBase* ai = savedAIOf(*faction);
        if (!ai)
            continue;
        // An id whose unit does not go into the save is left out, as the reader would find no unit
        // for it.
        for (const int unitId : ai->GetAISettings()->GetExcludedUnitIds())
            if (IsSaved(engine.GetUnitByid(unitId).Get()))
                excluded.emplace_back(faction->UniqueId, unitId);
    }
    writer.WriteInt32(static_cast<int>(excluded.size()));
    for (const auto& [factionId, unitId] : excluded) {
        writer.WriteInt32(factionId);
        writer.WriteInt32(unitId);
    }
}

void SaveGameReader160::ReadFactionAIExcludedUnits(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(ExcludedUnitBytes);
    for (int i = 0; i < count; ++i) {
        // Both ids are read before either result is tested, so a pair that cannot be applied still
        // takes its 8 bytes. The unit must already be in the engine for its id to be found.
        const Ref<Faction> faction = engine.GetFactionByid(reader.ReadInt32());
        const Ref<Unit> unit = engine.GetUnitByid(reader.ReadInt32());
        const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr;
        // A faction that exists but has no AI also ends in the else branch. The pair is dropped
        // either way, and the message appears only while LogWrapper::LogMsgs() is true.
        if (ai && unit)
            ai->GetAISettings()->GetExcludedUnitIds().Add(unit->UniqueId);
        else if (LogWrapper::LogMsgs())
            Log::Error("Could not apply loaded faction AI excluded unit. Faction or unit does not exist");
    }
}

// ---- Mercenary hires ----

void SaveGameWriter160::WriteFactionMercenaryData(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<std::pair<int, MercenaryHireInfo>> hires;
    // Room set aside in advance, not a limit: the list grows past 20 if there are more hires.
    hires.reserve(20);
    for (const Ref<Faction>& faction : SavedFactions(engine))
        if (const FactionAIBase* ai = savedAIOf(*faction); ai && ai->GetMercenaryHireInfo())
            hires.emplace_back(faction->UniqueId, *ai->GetMercenaryHireInfo());
    // Factions without a saved AI or without a hire have no entry, so the count is that of the
    // hires and not of the factions.
    writer.WriteInt32(static_cast<int>(hires.size()));
    for (const auto& [factionId, hire] : hires) {
        writer.WriteInt32(factionId);
        BinaryWriterExtensions::WriteFactionId(writer, hire.HiringFaction.Get());
        writer.WriteFloat64(hire.HireTimeExpiry);
    }
}

void SaveGameReader160::ReadFactionMercenaryData(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(HireBytes);
    for (int i = 0; i < count; ++i) {
        // All three fields are read before any check, so that skipping a hire below leaves the
        // reader at the next one.
        const int mercenaryId = reader.ReadInt32();
        const int hiringId = reader.ReadInt32();
        const double expiry = reader.ReadFloat64();
        const Ref<Faction> mercenary = engine.GetFactionByid(mercenaryId);
        const Ref<Faction> hiring = engine.GetFactionByid(hiringId);
        if (!mercenary || !hiring) {
            // Only one id is logged. If the mercenary faction is missing, it is that one, even
            // when the hiring faction is missing too; the hiring id is logged only when the
            // mercenary was found.
            LogMissingFaction(mercenary ? hiringId : mercenaryId);
            continue;
        }
        const Ref<FactionAIBase> ai = mercenary->GetFactionAI();
        // The hire is kept on the AI, so a mercenary faction that was given none by now loses it,
        // and the loop goes on with the next entry.
        if (!ai) {
            Log::Error("Expecting mercenary faction to have FactionAI");
            continue;
        }
        ai->SetMercenaryHireInfo(MercenaryHireInfo{hiring, expiry});
    }
}

// ---- The faction spawner ----

void SaveGameWriter160::WriteFactionSpawner(BinaryWriter& writer, EngineWQD&, const FactionSpawner& spawner) {
    // Together with the empty list the section takes 12 bytes: 8 for the time and 4 for the count
    // of 0.
    writer.WriteFloat64(spawner.GetNextUpdate());
    // The list of factions is kept for the readers of the format; nothing is ever written in it.
    writer.WriteInt32(0);
}

// The spawner may be null: the section is consumed in full and the time is then dropped.
void SaveGameReader160::ReadFactionSpawner(BinaryReader& reader, EngineWQD&, FactionSpawner* spawner) {
    const double nextUpdate = reader.ReadFloat64();
    const int count = reader.ReadCount(IdBytes);
    // The ids are read only to get past them, so that a file with entries in this list leaves the
    // reader at the right place for what follows.
    for (int i = 0; i < count; ++i)
        reader.ReadInt32();
    // Applied, so that a load does not run a spawn check at once.
    if (spawner)
        spawner->SetNextUpdate(nextUpdate);
}

} // namespace gatewake
