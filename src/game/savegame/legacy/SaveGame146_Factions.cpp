// The factions and sectors of a game saved before 1.5.5: the faction records, which come before the sectors, the
// scenes that are the sectors, the attitudes with their opinions, the stations waiting to be rebuilt and the faction
// AIs with their bounty boards.

#include "game/savegame/current/SaveGameReaderExtensions.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/OlderFactionRecords.h"
#include "game/savegame/legacy/SaveGameReader146.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionStats.h"
#include "game/factions/FreelancerType.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionAITrader.h"
#include "game/factions/ai/FactionAIType.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace gatewake {

namespace {

/// The smallest faction record: the id, three empty strings, the fixed fields, two absent options and an empty list.
constexpr std::size_t FactionBytes = 4 + 1 + 1 + 4 + 1 + 1 + 1 + 4 + 4 * 4 + 3 + 4 + 1 + 1 + 1 + 4;
/// The smallest scene record: the id, the name, the faction, the map position, two strings and two floats.
constexpr std::size_t SceneBytes = 4 + 1 + 4 + 12 + 1 + 1 + 4 + 4;
/// A faction, an empty list of AIs, the unused flag and no bounty board.
constexpr std::size_t FactionAIBlockBytes = 4 + 4 + 1 + 1;
/// The type and the smallest record: the fixed fields and empty lists and strings.
constexpr std::size_t FactionAIBytes = 4 + 4 + 4 + 4 + 4 + 4 + 8 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 1 + 1;
/// Person, bounty, ship, sector and source.
constexpr std::size_t BountyItemBytes = std::size_t{4} * 5;
constexpr std::size_t IdBytes = 4;
constexpr std::size_t EmptyStringBytes = 1;

std::vector<int> readIds(BinaryReader& reader) {
    std::vector<int> ids(static_cast<std::size_t>(reader.ReadCount(IdBytes)));
    for (int& id : ids)
        id = reader.ReadInt32();
    return ids;
}

/// A faction that a block names: the block is applied to it, so without it the block has nowhere to go.
Faction& requireFaction(BinaryReader& reader, EngineWQD& engine, std::string_view block) {
    const int id = reader.ReadInt32();
    const Ref<Faction> faction = engine.GetFactionByid(id);
    if (!faction)
        reader.Fail(Format("{0} of the unknown faction {1}", block, id));
    return *faction;
}

/// The kind of a faction AI, whose record's length depends on it.
FactionAIType readFactionAIType(BinaryReader& reader) {
    const int code = reader.ReadInt32();
    if (!IsEnumCode<FactionAIType>(code)) {
        Log::Error("Unknown faction ai type loaded: {0}", code);
        reader.Fail(Format("a faction AI of the unknown type {0}", code));
    }
    return static_cast<FactionAIType>(code);
}

} // namespace

// ---- Factions ----

void SaveGameReader146::ReadAllFactions(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(FactionBytes);
    for (int i = 0; i < count; ++i)
        ReadFaction(reader, engine);
}

void SaveGameReader146::ReadFaction(BinaryReader& reader, EngineWQD& engine) {
    const Ref<Faction> faction = VarnObjectHelper::NewGameObject<Faction>();
    faction->UniqueId = reader.ReadInt32();
    faction->Name = reader.ReadString();
    faction->ShortName = reader.ReadString();
    faction->SetCredits(reader.ReadInt32());
    faction->Description = reader.ReadString();
    faction->IsCivilian = reader.ReadBool();
    reader.ReadBool();
    faction->factionType = FreelancerTypeHelper::ConvertToFactionType(static_cast<FreelancerType>(reader.ReadInt32()));
    faction->Agression = reader.ReadFloat32();
    faction->Virtue = reader.ReadFloat32();
    faction->Greed = reader.ReadFloat32();
    faction->TradeEfficiency = reader.ReadFloat32();
    faction->DynamicFactionAttitudes = reader.ReadBool();
    faction->ShouldFactionShowMissionSpecs = reader.ReadBool();
    faction->CreateMissions = reader.ReadBool();
    faction->RequisitionPointMultiplier = reader.ReadFloat32();
    faction->DestroyWhenNoUnits = reader.ReadBool();
    if (reader.ReadBool()) {
        faction->CreateAISettingsIfNull();
        ReadFactionAISettings(reader, engine, *faction->AISettings);
    }
    if (reader.ReadBool()) {
        faction->Stats = faction->GetGameObject().AddComponent<FactionStats>();
        ReadFactionStatistics(reader, engine, *faction->Stats);
    }
    OrderedSet<int>& excludedSectors = faction->GetAutopilotExcludedSectors();
    excludedSectors.Clear();
    for (const int sectorId : readIds(reader))
        excludedSectors.Add(sectorId);
    // Registered once the whole record is in place.
    faction->Init();
}

void SaveGameReader146::ReadFactionAISettings(BinaryReader& reader, EngineWQD&, FactionAISettings& settings) {
    ReadFactionAISettingsUpToDailyIncome(reader, settings);
    settings.HostileWithAll = reader.ReadBool();
}

void SaveGameReader146::ReadFactionStatistics(BinaryReader& reader, EngineWQD& engine, FactionStats& stats) {
    ReadFactionStats(reader, engine, stats);
}

// ---- Scenes ----

void SaveGameReader146::ReadAllScenes(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(SceneBytes);
    for (int i = 0; i < count; ++i)
        ReadScene(reader, engine);
}

void SaveGameReader146::ReadScene(BinaryReader& reader, EngineWQD& engine) {
    Sector* sectorTemplate = engine.GetGameSettings().LoadGameScenePrefab.Get();
    if (!sectorTemplate)
        throw std::runtime_error("The game settings have no sector template to load sectors into");
    const Ref<Sector> sector = VarnObjectHelper::InstantiateAndGetComponent(*sectorTemplate, nullptr);
    // The id comes first: `Init` registers the sector under it.
    sector->UniqueId = reader.ReadInt32();
    sector->Init();
    sector->Name = reader.ReadString();
    // The sector's owner of these formats is no longer kept.
    BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    sector->MapPosition = BinaryReaderExtensions::ReadVector3(reader);
    sector->ActiveSceneResourceName = KnownSectorSceneName(reader.ReadString());
    sector->Description = reader.ReadString();
    sector->SecurityLevel = reader.ReadFiniteFloat32();
    sector->GateDistanceMultiplier = reader.ReadFiniteFloat32();
    sector->AutoNameGameObject();
}

// ---- Attitudes ----

void SaveGameReader146::ReadFactionAttitudesAll(BinaryReader& reader, EngineWQD& engine) {
    OlderFactionRecords::ReadAttitudes(reader, engine);
}

// ---- Station rebuilders ----

void SaveGameReader146::ReadAllFactionStationRebuilders(BinaryReader& reader, EngineWQD& engine) {
    ReadStationRebuilders(reader, engine);
}

// ---- Faction AIs and bounty boards ----

void SaveGameReader146::ReadAllFactionAIs(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(FactionAIBlockBytes);
    Log::Info("EngineIO Reading {0} faction AIs", count);
    for (int i = 0; i < count; ++i) {
        Faction& faction = requireFaction(reader, engine, "the faction AIs");
        const int aiCount = reader.ReadCount(FactionAIBytes);
        for (int ai = 0; ai < aiCount; ++ai) {
            const FactionAIType type = readFactionAIType(reader);
            const Ref<FactionAIBase> factionAI = SaveGameReaderExtensions::CreateFactionAIType(&faction, type);
            // The last of several becomes the faction's AI.
            factionAI->Init();
            ReadFactionAI(reader, engine, *factionAI);
        }
        reader.ReadBool();
        if (reader.ReadBool())
            ReadFactionBountyBoard(reader, engine, faction);
    }
}

void SaveGameReader146::ReadFactionAI(BinaryReader& reader, EngineWQD& engine, FactionAIBase& ai) {
    ai.GroupMaxJumpDist = reader.ReadInt32();
    reader.ReadFloat32();
    reader.ReadInt32();
    const int minGroupUnitCount = reader.ReadInt32();
    const int maxGroupUnitCount = reader.ReadInt32();
    if (const Ref<FactionAISettings> settings = ai.GetAISettings()) {
        settings->MinGroupUnitCount = minGroupUnitCount;
        settings->MaxGroupUnitCount = maxGroupUnitCount;
    }
    ai.SetNextUnitSpawnTime(reader.ReadFiniteFloat64());
    ai.SetNumGroupsSpawned(reader.ReadInt32());
    ai.SetNumUnitsSpawned(reader.ReadInt32());
    reader.ReadInt32();
    reader.ReadInt32();
    const int unitCount = reader.ReadCount(IdBytes);
    for (int i = 0; i < unitCount; ++i)
        BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    const int stringCount = reader.ReadCount(EmptyStringBytes);
    for (int i = 0; i < stringCount; ++i)
        reader.ReadString();
    ai.SpawnMode = ReadEnumCode<FactionSpawnMode>(reader, "faction spawn mode");
    const int sectorCount = reader.ReadCount(IdBytes);
    // Sectors that the game does not have are left out, so that no empty entry is picked later.
    for (int i = 0; i < sectorCount; ++i)
        if (const Ref<Sector> sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine))
            ai.SpawnScenes.push_back(sector);
    reader.ReadString();
    reader.ReadString();
    if (ai.GetAIType() == FactionAIType::Trader)
        OlderFactionRecords::ReadTraderTail(reader, engine, static_cast<FactionAITrader&>(ai));
    else if (ai.GetAIType() == FactionAIType::Patroller)
        OlderFactionRecords::ReadPatrollerTail(reader, engine);
}

void SaveGameReader146::ReadFactionBountyBoard(BinaryReader& reader, EngineWQD& engine, Faction& faction) {
    std::vector<SavedBountyItem> items(static_cast<std::size_t>(reader.ReadCount(BountyItemBytes)));
    for (SavedBountyItem& item : items) {
        item.person = BinaryReaderExtensions::ReadPilotFromId(reader, engine);
        item.Bounty = reader.ReadInt32();
        item.LastKnownPilottedShip = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        item.LastKnownScene = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
        item.Source = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    }
    faction.FindOrCreateBountyBoard();
    faction.GetBountyBoard()->TrimInvalids();
    // A bounty is placed again on its source's board, which may belong to a faction whose block comes later.
    for (const SavedBountyItem& item : items)
        if (item.Source)
            item.Source->FindOrCreateBountyBoard();
    RestoreBountyItems(faction, items);
}

} // namespace gatewake
