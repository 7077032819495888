// The factions of the older format: the faction records, whose name is stored or generated with no third way, their
// attitudes with the opinion inline, their AIs and bounty boards, whose records carry fields that the game no longer
// keeps, and their transactions, which only a faction of the file may have.

#include "game/savegame/current/SaveGameReaderExtensions.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/OlderFactionRecords.h"
#include "game/savegame/legacy/SaveGameReader155.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAITrader.h"
#include "game/factions/ai/FactionAIType.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <vector>

namespace gatewake {

namespace {

/// The smallest faction record: a stored name of two empty strings, the fixed fields, two absent options and an
/// empty list of excluded sectors.
constexpr std::size_t FactionBytes =
    4 + 1 + 1 + 1 + 4 + 1 + 1 + 4 + 4 * 4 + 3 + 4 + 1 + 4 + 4 + 4 + 1 + 8 + 4 + 1 + 1 + 4;
/// A faction id and two absent options.
constexpr std::size_t FactionAIBlockBytes = 4 + 1 + 1;
/// A faction id and an empty list.
constexpr std::size_t TransactionListBytes = 4 + 4;
constexpr std::size_t IdBytes = 4;

/// A faction that a record belongs to: without it the record has nowhere to go.
Faction& requireFaction(BinaryReader& reader, EngineWQD& engine, int id, std::string_view what) {
    const Ref<Faction> faction = engine.GetFactionByid(id);
    if (!faction)
        reader.Fail(Format("{0} of faction {1}, which the game does not have", what, id));
    return *faction;
}

} // namespace

// ---- Factions ----

void SaveGameReader155::ReadAllFactions(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(FactionBytes);
    for (int i = 0; i < count; ++i)
        ReadFaction(reader, engine);
}

void SaveGameReader155::ReadFaction(BinaryReader& reader, EngineWQD& engine) {
    const Ref<Faction> faction = VarnObjectHelper::NewGameObject<Faction>();
    // The id comes first: `Init` registers the faction under it.
    faction->UniqueId = reader.ReadInt32();
    faction->Init();
    faction->SetHasGeneratedName(reader.ReadBool());
    if (faction->HasGeneratedName()) {
        faction->SetGeneratedNameIndex(reader.ReadInt32());
        faction->SetGeneratedSuffixIndex(reader.ReadInt32());
        faction->UpdateGeneratedName();
    } else {
        faction->Name = reader.ReadString();
        faction->ShortName = reader.ReadString();
    }
    ReadFactionAfterName(reader, engine, *faction);
}

// ---- Attitudes ----

void SaveGameReader155::ReadFactionAttitudesAll(BinaryReader& reader, EngineWQD& engine) {
    OlderFactionRecords::ReadAttitudes(reader, engine);
}

// ---- Faction AIs and bounty boards ----

void SaveGameReader155::ReadAllFactionAIs(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(FactionAIBlockBytes);
    Log::Info("EngineIO Reading {0} faction AIs", count);
    for (int i = 0; i < count; ++i) {
        Faction& faction = requireFaction(reader, engine, reader.ReadInt32(), "an AI");
        if (reader.ReadBool()) {
            const FactionAIType type = ReadFactionAIType(reader);
            const Ref<FactionAIBase> ai = SaveGameReaderExtensions::CreateFactionAIType(&faction, type);
            ai->Init();
            ReadFactionAI(reader, engine, *ai);
        }
        if (reader.ReadBool()) {
            faction.FindOrCreateBountyBoard();
            ReadFactionBountyBoard(reader, engine, faction);
        }
    }
}

void SaveGameReader155::ReadFactionAI(BinaryReader& reader, EngineWQD& engine, FactionAIBase& ai) {
    ai.GroupMaxJumpDist = reader.ReadInt32();
    ai.SetNextUnitSpawnTime(reader.ReadFloat64());
    ai.SetNumGroupsSpawned(reader.ReadInt32());
    ai.SetNumUnitsSpawned(reader.ReadInt32());
    reader.ReadInt32();
    reader.ReadInt32();
    ai.HomeSector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    ai.SpawnOnlyAtOwnedDocks = reader.ReadBool();
    ai.SetLastBuiltUnitTime(reader.ReadFloat64());
    ai.SetLastOrderedPatrolTime(reader.ReadFloat64());
    ai.SpawnMode = ReadEnumCode<FactionSpawnMode>(reader, "faction spawn mode");
    const int sectorCount = reader.ReadCount(IdBytes);
    // Added to the sectors that the new AI starts with; those that the game does not have are left out.
    for (int i = 0; i < sectorCount; ++i)
        if (const Ref<Sector> sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine))
            ai.SpawnScenes.push_back(sector);
    reader.ReadString();
    if (ai.GetAIType() == FactionAIType::Trader)
        OlderFactionRecords::ReadTraderTail(reader, engine, static_cast<FactionAITrader&>(ai));
    else if (ai.GetAIType() == FactionAIType::Patroller)
        OlderFactionRecords::ReadPatrollerTail(reader, engine);
}

void SaveGameReader155::ReadFactionBountyBoard(BinaryReader& reader, EngineWQD& engine, Faction& faction) {
    faction.GetBountyBoard()->TrimInvalids();
    const std::vector<SavedBountyItem> items = ReadBountyItems(reader, engine);
    // A bounty is placed on its source's board, which may stand later in the section.
    for (const SavedBountyItem& item : items)
        if (item.Source && item.person && item.Bounty > 0)
            item.Source->FindOrCreateBountyBoard();
    RestoreBountyItems(faction, items);
}

// ---- Transactions ----

void SaveGameReader155::ReadAllFactionTransactions(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(TransactionListBytes);
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("EngineIO Reading {0} faction transactions", count));
    for (int i = 0; i < count; ++i)
        ReadFactionTransactions(reader, engine, &requireFaction(reader, engine, reader.ReadInt32(), "transactions"));
}

} // namespace gatewake
