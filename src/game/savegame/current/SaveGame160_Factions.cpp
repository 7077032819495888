// The factions and what they know of and feel about each other: the faction records, their attitudes, opinions,
// discoveries, leaders and the player's faction's recent transactions, each writer beside its reader.

#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/SaveGameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionStats.h"
#include "game/factions/FactionTransaction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Scalar.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

/// The smallest faction record: a name block of one flag and no names, then the fixed fields, two absent options
/// and an empty list of excluded sectors.
constexpr std::size_t FactionBytes = 4 + 1 + 1 + 4 + 1 + 1 + 4 + 4 * 4 + 3 + 4 + 1 + 4 + 4 + 4 + 1 + 8 + 4 + 1 + 1 + 4;
/// A unit class id and its count.
constexpr std::size_t UnitCountBytes = 4 + 4;
// Handed to ReadCount as the size of one entry of a plain id list: the sectors and units of a
// discovery, and a faction's excluded sectors.
constexpr std::size_t IdBytes = 4;
/// A faction id and a count.
constexpr std::size_t IdAndCountBytes = 4 + 4;
// 22 bytes in the order WriteFactionAttitudes writes them: target id, two flags, neutrality, end
// time, recent damage. A field added there has to be added here and in ReadFactionAttitudes too.
constexpr std::size_t AttitudeBytes = 4 + 1 + 1 + 4 + 8 + 4;
// 12 bytes: the id of the faction that holds the opinion, the id of the other one, and the opinion
// as a 32-bit float.
constexpr std::size_t OpinionBytes = 4 + 4 + 4;
/// A faction id and two empty lists.
constexpr std::size_t DiscoveryBytes = 4 + 4 + 4;
// A faction id and the id of the person who leads it.
constexpr std::size_t LeaderBytes = 4 + 4;
// 36 bytes: the type, two amounts and four ids at 4 bytes each, then the 8-byte game time.
constexpr std::size_t TransactionBytes = 4 + 4 + 4 + 4 + 4 + 4 + 4 + 8;

/// One faction's opinion of another, as the opinion section holds it.
struct FactionOpinion {
    // The faction that holds the opinion. WriteFactionOpinions fills this struct by position, so
    // swapping the two ids would still compile but turn each opinion round.
    int FactionId = -1;
    // The faction the opinion is about.
    int OtherFactionId = -1;
    float Opinion = 0;
};

/// The attitudes whose target the save holds, so that the count and the records agree.
std::vector<Ref<FactionAttitude>> savedAttitudes(const Faction& faction) {
    // Both writers that use this list dereference TargetFaction without a check of their own, so
    // the filter here is what keeps an attitude without a usable target away from them. Null
    // attitudes are left out as well.
    std::vector<Ref<FactionAttitude>> attitudes;
    for (const Ref<FactionAttitude>& attitude : faction.GetAttitudes())
        if (attitude && IsSaved(attitude->TargetFaction.Get()))
            attitudes.push_back(attitude);
    return attitudes;
}

/// The name is left out for a faction of one ship, which takes its leader's name once the people are read.
bool isNameStored(const Faction& faction) {
    // Only a faction that has an AI, with settings, that prefer a single ship, goes without its
    // name. With no AI or no settings the name is stored.
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    const Ref<FactionAISettings> settings = ai ? ai->GetAISettings() : nullptr;
    return !settings || !settings->PreferSingleShip;
}

// A true result also promises that Stats is set, which WriteFaction relies on when it dereferences
// it.
bool areStatsSaved(EngineWQD& engine, const Faction& faction) {
    if (!faction.Stats)
        return false;
    // The player's faction does not depend on this setting. For the others, a missing settings
    // object counts as "do not save".
    const SaveGameSettings* settings = engine.GetGameSettings().saveGameSettings.Get();
    return faction.IsPlayerFaction() || (settings && settings->SaveStatsForAIFactions);
}

// The order of these lines is the file format. The first eight fields, up to DailyIncome, are read
// back by ReadFactionAISettingsUpToDailyIncome and the other eight by readAISettings, so a change
// here needs the same change there.
void writeAISettings(BinaryWriter& writer, const FactionAISettings& settings) {
    writer.WriteBool(settings.PreferSingleShip);
    writer.WriteBool(settings.RepairShips);
    writer.WriteBool(settings.UpgradeShips);
    writer.WriteFloat32(settings.RepairMinHullDamage);
    writer.WriteInt32(settings.RepairMinCreditsBeforeRepair);
    writer.WriteFloat32(settings.PreferenceToPlaceBounty);
    writer.WriteFloat32(settings.LargeShipPreference);
    writer.WriteInt32(settings.DailyIncome);
    // The fields from here on are the ones readAISettings reads itself.
    writer.WriteBool(settings.HostileWithAll);
    writer.WriteInt32(settings.MinGroupUnitCount);
    writer.WriteInt32(settings.MaxGroupUnitCount);
    writer.WriteFloat32(settings.OffensiveStance);
    writer.WriteBool(settings.AllowForeignFactionToUseDocks);
    writer.WriteFloat32(settings.PreferenceToBuildTurrets);
    writer.WriteFloat32(settings.PreferenceToBuildStations);
    writer.WriteBool(settings.IgnoreStationCreditsReserve);
}

void readAISettings(BinaryReader& reader, FactionAISettings& settings) {
    // Must run first: it takes the first eight fields and leaves the reader at HostileWithAll.
    SaveGameReader160::ReadFactionAISettingsUpToDailyIncome(reader, settings);
    settings.HostileWithAll = reader.ReadBool();
    settings.MinGroupUnitCount = reader.ReadInt32();
    settings.MaxGroupUnitCount = reader.ReadInt32();
    settings.OffensiveStance = reader.ReadFloat32();
    settings.AllowForeignFactionToUseDocks = reader.ReadBool();
    settings.PreferenceToBuildTurrets = reader.ReadFloat32();
    settings.PreferenceToBuildStations = reader.ReadFloat32();
    settings.IgnoreStationCreditsReserve = reader.ReadBool();
}

void writeUnitCounts(BinaryWriter& writer, const OrderedMap<Ref<UnitClass>, int>& counts) {
    // The pairs are gathered before anything is written because the count comes first in the file
    // and must not include entries without a class. With three entries of which one has a null
    // class, the file gets 2 and then two pairs.
    std::vector<std::pair<int, int>> saved;
    for (const auto& [unitClass, count] : counts)
        if (unitClass)
            saved.emplace_back(unitClass->UniqueID, count);
    writer.WriteInt32(static_cast<int>(saved.size()));
    for (const auto& [classId, count] : saved) {
        writer.WriteInt32(classId);
        writer.WriteInt32(count);
    }
}

/// Counts of classes that the game no longer has are dropped with a warning, counts of none silently.
OrderedMap<Ref<UnitClass>, int> readUnitCounts(BinaryReader& reader, EngineWQD& engine) {
    OrderedMap<Ref<UnitClass>, int> counts;
    const int entries = reader.ReadCount(UnitCountBytes);
    for (int i = 0; i < entries; ++i) {
        // Id and count are both read before either is tested, so a dropped entry still uses up its
        // 8 bytes and the next one starts in the right place.
        const int classId = reader.ReadInt32();
        const int count = reader.ReadInt32();
        const Ref<UnitClass> unitClass = engine.GetUnitClassById(classId);
        if (!unitClass)
            Log::Warning("Unknown unit class found in faction stats: {0}", classId);
        else if (count > 0)
            counts.Add(unitClass, count);
    }
    return counts;
}

// ReadFactionStatsUnitCounts reads back the first three items and ReadFactionStats the last two.
// The two maps look the same in the file, so only their order tells destroyed units from lost
// ones.
void writeStats(BinaryWriter& writer, const FactionStats& stats) {
    writer.WriteInt32(stats.GetTotalShipsClaimed());
    writeUnitCounts(writer, stats.GetUnitsDestroyedCountByClass());
    writeUnitCounts(writer, stats.GetUnitsLostCountByClass());
    writer.WriteInt32(stats.GetScratchcardsScratched());
    writer.WriteInt32(stats.GetHighestScratchcardWin());
}

// A count followed by that many ids, the layout readIds expects. An empty list is just a zero
// count.
void writeIds(BinaryWriter& writer, const std::vector<int>& ids) {
    writer.WriteInt32(static_cast<int>(ids.size()));
    for (const int id : ids)
        writer.WriteInt32(id);
}

std::vector<int> readIds(BinaryReader& reader) {
    // The vector gets its full length from the count first, and the loop then fills each slot in
    // place.
    std::vector<int> ids(static_cast<std::size_t>(reader.ReadCount(IdBytes)));
    for (int& id : ids)
        id = reader.ReadInt32();
    return ids;
}

void writeTransaction(BinaryWriter& writer, const FactionTransaction& transaction) {
    writer.WriteInt32(static_cast<int>(transaction.TransactionType));
    // Both amounts have 32 bits in the file, so they go through SaturateToInt first.
    // readTransaction takes them back with ReadInt32.
    writer.WriteInt32(SaturateToInt(transaction.Value));
    writer.WriteInt32(SaturateToInt(transaction.CurrentBalance));
    BinaryWriterExtensions::WriteUnitId(writer, transaction.Location.Get());
    BinaryWriterExtensions::WriteFactionId(writer, transaction.OtherFaction.Get());
    BinaryWriterExtensions::WriteCargoClassId(writer, transaction.RelatedCargoClass.Get());
    BinaryWriterExtensions::WriteUnitClassId(writer, transaction.RelatedUnitClass.Get());
    writer.WriteFloat64(transaction.GameWorldTime);
}

FactionTransaction readTransaction(BinaryReader& reader, EngineWQD& engine) {
    // Each field is read in a statement of its own, which fixes the order of the reads. As
    // arguments of one constructor call, their order would not be guaranteed.
    FactionTransaction transaction;
    transaction.TransactionType = ReadEnumCode<FactionTransactionType>(reader, "transaction type");
    transaction.Value = reader.ReadInt32();
    transaction.CurrentBalance = reader.ReadInt32();
    // The unit, the faction and the two classes are stored as ids and looked up in the engine
    // here, so they have to be known to it before the transactions are read.
    transaction.Location = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    transaction.OtherFaction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    transaction.RelatedCargoClass = BinaryReaderExtensions::ReadCargoClassFromId(reader, engine);
    transaction.RelatedUnitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
    transaction.GameWorldTime = reader.ReadFloat64();
    return transaction;
}

} // namespace

// Each section written below picks its factions through this function, so the sections agree on
// which factions the save holds. Callers dereference the entries without a null check.
std::vector<Ref<Faction>> SavedFactions(EngineWQD& engine) {
    // This edits the engine's own list: null entries are gone from it after a save, not just from
    // the returned copy.
    CollectionExtensions::TrimNulls(engine.Factions);
    return SavedOf(engine.Factions);
}

// Only logs, so the caller has to skip the record itself, as ReadFactionOpinions does.
void LogMissingFaction(int id) {
    Log::Error("SaveGameReader: Cannot find faction ID: {0}", id);
}

// ---- Factions ----

void SaveGameReader160::ReadFactionAISettingsUpToDailyIncome(BinaryReader& reader, FactionAISettings& settings) {
    // Mirrors the first half of writeAISettings. It stops after DailyIncome, and the caller has to
    // read whatever follows in its format.
    settings.PreferSingleShip = reader.ReadBool();
    settings.RepairShips = reader.ReadBool();
    settings.UpgradeShips = reader.ReadBool();
    settings.RepairMinHullDamage = reader.ReadFloat32();
    settings.RepairMinCreditsBeforeRepair = reader.ReadInt32();
    settings.PreferenceToPlaceBounty = reader.ReadFloat32();
    settings.LargeShipPreference = reader.ReadFloat32();
    settings.DailyIncome = reader.ReadInt32();
}

void SaveGameReader160::ReadFactionStats(BinaryReader& reader, EngineWQD& engine, FactionStats& stats) {
    // Takes the ships claimed and both unit maps, which come before the scratchcard numbers in the
    // record.
    ReadFactionStatsUnitCounts(reader, engine, stats);
    stats.SetScratchcardsScratched(reader.ReadInt32());
    stats.SetHighestScratchcardWin(reader.ReadInt32());
}

void SaveGameReader160::ReadFactionStatsUnitCounts(BinaryReader& reader, EngineWQD& engine, FactionStats& stats) {
    // Checked before anything is stored in the stats: a negative number is reported through Fail,
    // while 0 is accepted.
    const int shipsClaimed = reader.ReadInt32();
    if (shipsClaimed < 0)
        reader.Fail(Format("a faction that claimed {0} ships", shipsClaimed));
    stats.SetTotalShipsClaimed(shipsClaimed);
    // Destroyed units come first, then lost ones. Both maps have the same type, so a swap would go
    // unnoticed by the compiler and exchange the two statistics.
    OrderedMap<Ref<UnitClass>, int> destroyed = readUnitCounts(reader, engine);
    OrderedMap<Ref<UnitClass>, int> lost = readUnitCounts(reader, engine);
    stats.SetUnitsDestroyedCountByClass(std::move(destroyed));
    stats.SetUnitsLostCountByClass(std::move(lost));
}

void SaveGameWriter160::WriteFactions(BinaryWriter& writer, EngineWQD& engine) {
    // The count and the records come from this one list, so they cannot disagree.
    const std::vector<Ref<Faction>> factions = SavedFactions(engine);
    writer.WriteInt32(static_cast<int>(factions.size()));
    for (const Ref<Faction>& faction : factions)
        WriteFaction(writer, engine, *faction);
}

void SaveGameReader160::ReadAllFactions(BinaryReader& reader, EngineWQD& engine) {
    // The smallest record adds up to 71 bytes. A stored name, AI settings, stats or excluded
    // sectors only make it longer, but a new fixed field in WriteFaction must be added to
    // FactionBytes.
    const int count = reader.ReadCount(FactionBytes);
    for (int i = 0; i < count; ++i)
        ReadFaction(reader, engine);
}

void SaveGameWriter160::WriteFaction(BinaryWriter& writer, EngineWQD& engine, Faction& faction) {
    writer.WriteInt32(faction.UniqueId);
    // The name block has three forms: true and two indices (9 bytes), false and true and two
    // strings, or false and false (2 bytes) when the name is left out.
    writer.WriteBool(faction.HasGeneratedName());
    if (faction.HasGeneratedName()) {
        writer.WriteInt32(faction.GetGeneratedNameIndex());
        writer.WriteInt32(faction.GetGeneratedSuffixIndex());
    } else {
        const bool nameStored = isNameStored(faction);
        writer.WriteBool(nameStored);
        if (nameStored) {
            BinaryWriterExtensions::WriteStringOrEmpty(writer, faction.Name);
            BinaryWriterExtensions::WriteStringOrEmpty(writer, faction.ShortName);
        }
    }
    // Credits and the highest net worth have 32 bits in the file, hence SaturateToInt for both.
    writer.WriteInt32(SaturateToInt(faction.GetCredits()));
    BinaryWriterExtensions::WriteStringOrEmpty(writer, faction.Description);
    writer.WriteBool(faction.IsCivilian);
    writer.WriteInt32(static_cast<int>(faction.factionType));
    writer.WriteFloat32(faction.Agression);
    writer.WriteFloat32(faction.Virtue);
    writer.WriteFloat32(faction.Greed);
    writer.WriteFloat32(faction.TradeEfficiency);
    writer.WriteBool(faction.DynamicFactionAttitudes);
    writer.WriteBool(faction.ShouldFactionShowMissionSpecs);
    writer.WriteBool(faction.CreateMissions);
    writer.WriteFloat32(faction.RequisitionPointMultiplier);
    writer.WriteBool(faction.DestroyWhenNoUnits);
    writer.WriteFloat32(faction.MinAIUnitControllerCombatEfficiency);
    writer.WriteFloat32(faction.MaxAIUnitControllerCombatEfficiency);
    writer.WriteInt32(faction.AdditionalRpProvision);
    writer.WriteBool(faction.TradeIllegalGoods);
    writer.WriteFloat64(faction.GetSpawnTime());
    writer.WriteInt32(SaturateToInt(faction.GetHighestEverNetWorth()));
    // The flag tells the reader whether a settings block follows. Without it the bytes of the next
    // field would be taken for settings.
    writer.WriteBool(static_cast<bool>(faction.AISettings));
    if (faction.AISettings)
        writeAISettings(writer, *faction.AISettings);
    // Decided once and used twice, so the flag and the block that depends on it always match.
    const bool statsSaved = areStatsSaved(engine, faction);
    writer.WriteBool(statsSaved);
    if (statsSaved)
        writeStats(writer, *faction.Stats);
    writeIds(writer, faction.GetAutopilotExcludedSectors().ToVector());
}

void SaveGameReader160::ReadFaction(BinaryReader& reader, EngineWQD& engine) {
    const Ref<Faction> faction = VarnObjectHelper::NewGameObject<Faction>();
    // The id comes first: `Init` registers the faction under it.
    faction->UniqueId = reader.ReadInt32();
    faction->Init();
    faction->SetHasGeneratedName(reader.ReadBool());
    if (faction->HasGeneratedName()) {
        faction->SetGeneratedNameIndex(reader.ReadInt32());
        faction->SetGeneratedSuffixIndex(reader.ReadInt32());
        // Has to come after both indices are set, since the name is built from them.
        faction->UpdateGeneratedName();
    } else if (reader.ReadBool()) {
        faction->Name = reader.ReadString();
        faction->ShortName = reader.ReadString();
    }
    // The three forms of the name block meet again here, and the fields that follow are the same
    // for each of them.
    ReadFactionAfterName(reader, engine, *faction);
}

// Expects the reader to stand just behind the name block, at the credits. From there the reads
// follow WriteFaction line by line down to the excluded sectors.
void SaveGameReader160::ReadFactionAfterName(BinaryReader& reader, EngineWQD& engine, Faction& faction) {
    faction.SetCredits(reader.ReadInt32());
    faction.Description = reader.ReadString();
    faction.IsCivilian = reader.ReadBool();
    faction.factionType = ReadEnumCode<FactionType>(reader, "faction type");
    faction.Agression = reader.ReadFloat32();
    faction.Virtue = reader.ReadFloat32();
    faction.Greed = reader.ReadFloat32();
    faction.TradeEfficiency = reader.ReadFloat32();
    faction.DynamicFactionAttitudes = reader.ReadBool();
    faction.ShouldFactionShowMissionSpecs = reader.ReadBool();
    faction.CreateMissions = reader.ReadBool();
    faction.RequisitionPointMultiplier = reader.ReadFloat32();
    faction.DestroyWhenNoUnits = reader.ReadBool();
    faction.MinAIUnitControllerCombatEfficiency = reader.ReadFloat32();
    faction.MaxAIUnitControllerCombatEfficiency = reader.ReadFloat32();
    faction.AdditionalRpProvision = reader.ReadInt32();
    faction.TradeIllegalGoods = reader.ReadBool();
    faction.SetSpawnTime(reader.ReadFloat64());
    faction.SetHighestEverNetWorth(reader.ReadInt32());
    if (reader.ReadBool()) {
        // The settings have to exist before they are dereferenced in the next line. When the flag
        // is false, whatever settings the faction has stay untouched.
        faction.CreateAISettingsIfNull();
        readAISettings(reader, *faction.AISettings);
    }
    if (reader.ReadBool()) {
        // Stats are a component of the faction's game object and are added only if the record
        // holds them. The pointer must be set before ReadFactionStats fills it.
        faction.Stats = faction.GetGameObject().AddComponent<FactionStats>();
        ReadFactionStats(reader, engine, *faction.Stats);
    }
    OrderedSet<int>& excludedSectors = faction.GetAutopilotExcludedSectors();
    // The reference points at the faction's own set, so clearing it makes the loaded sectors
    // replace its contents instead of joining them.
    excludedSectors.Clear();
    for (const int sectorId : readIds(reader))
        excludedSectors.Add(sectorId);
}

// ---- Transactions ----

std::vector<Faction*> SaveGameWriter160::GetFactionsToWriteTransactions(EngineWQD& engine) {
    // The pointers own nothing and stay good only as long as the engine holds the factions. If no
    // saved faction is the player's, the result is empty and the section is a lone zero count.
    std::vector<Faction*> factions;
    for (const Ref<Faction>& faction : SavedFactions(engine))
        if (faction->IsPlayerFaction())
            factions.push_back(faction.Get());
    return factions;
}

void SaveGameWriter160::WriteAllFactionTransactions(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Faction*> factions = GetFactionsToWriteTransactions(engine);
    writer.WriteInt32(static_cast<int>(factions.size()));
    for (const Faction* faction : factions) {
        writer.WriteInt32(faction->UniqueId);
        // The count and the loop use the same list, so the number written matches the records that
        // follow.
        const std::vector<FactionTransaction>& transactions = faction->GetRecentTransactions();
        writer.WriteInt32(static_cast<int>(transactions.size()));
        for (const FactionTransaction& transaction : transactions)
            writeTransaction(writer, transaction);
    }
}

void SaveGameReader160::ReadAllFactionTransactions(BinaryReader& reader, EngineWQD& engine) {
    // The smallest block is a faction id and a count of zero, 8 bytes.
    const int factionCount = reader.ReadCount(IdAndCountBytes);
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("EngineIO Reading {0} faction transactions", factionCount));
    for (int i = 0; i < factionCount; ++i) {
        // The block of a faction that the game does not have is read for the bytes that follow it, and dropped.
        const Ref<Faction> faction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
        ReadFactionTransactions(reader, engine, faction.Get());
    }
}

void SaveGameReader160::ReadFactionTransactions(BinaryReader& reader, EngineWQD& engine, Faction* faction) {
    // Starts with the transactions the faction already has, and the ones read are appended. With 2
    // present and 5 in the file, the faction ends up with 7.
    std::vector<FactionTransaction> transactions;
    if (faction)
        transactions = faction->GetRecentTransactions();
    // The faction may be null. The records are read all the same, and only the final store is
    // skipped.
    const int count = reader.ReadCount(TransactionBytes);
    for (int t = 0; t < count; ++t)
        transactions.push_back(readTransaction(reader, engine));
    if (faction)
        faction->SetRecentTransactions(std::move(transactions));
}

// ---- Attitudes and opinions ----

void SaveGameWriter160::WriteFactionAttitudesAll(BinaryWriter& writer, EngineWQD& engine) {
    // A faction without attitudes still gets its entry, with a count of zero.
    const std::vector<Ref<Faction>> factions = SavedFactions(engine);
    writer.WriteInt32(static_cast<int>(factions.size()));
    for (const Ref<Faction>& faction : factions)
        WriteFactionAttitudes(writer, engine, *faction);
}

void SaveGameReader160::ReadFactionAttitudesAll(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(IdAndCountBytes);
    for (int i = 0; i < count; ++i) {
        const int ownerId = reader.ReadInt32();
        // Unlike the opinions, where an unknown faction is logged and skipped, an unknown owner
        // here is a failure. ReadFactionAttitudes uses its faction pointer without a check, so the
        // owner must exist before that call.
        const Ref<Faction> owner = engine.GetFactionByid(ownerId);
        if (!owner)
            reader.Fail(Format("Unknown faction. ID: {0}", ownerId));
        ReadFactionAttitudes(reader, engine, owner.Get());
    }
}

void SaveGameWriter160::WriteFactionAttitudes(BinaryWriter& writer, EngineWQD&, Faction& faction) {
    for (const Ref<FactionAttitude>& attitude : faction.GetAttitudes())
        if (attitude && !IsSaved(attitude->TargetFaction.Get()))
            Log::Error("Faction: \"{0}\" - Attempting to write faction attitude with null target faction", faction);
    // Uses the same test as the loop above, so each attitude logged there is one left out here.
    // Null attitudes are left out without a message.
    const std::vector<Ref<FactionAttitude>> attitudes = savedAttitudes(faction);
    writer.WriteInt32(faction.UniqueId);
    writer.WriteInt32(static_cast<int>(attitudes.size()));
    for (const Ref<FactionAttitude>& attitude : attitudes) {
        // Each record takes 22 bytes, so a faction with two attitudes takes 4 + 4 + 2 * 22 = 52
        // bytes. The opinion is not among the fields; WriteFactionOpinions stores it in its own
        // section.
        writer.WriteInt32(attitude->TargetFaction->UniqueId);
        writer.WriteBool(attitude->PermanentPeace);
        writer.WriteBool(attitude->RestrictHostilityTimeout);
        writer.WriteInt32(static_cast<int>(attitude->neutrality));
        writer.WriteFloat64(attitude->HostilityEndTime);
        writer.WriteFloat32(attitude->GetRecentDamageReceived());
    }
}

void SaveGameReader160::ReadFactionAttitudes(BinaryReader& reader, EngineWQD& engine, Faction* faction) {
    const int count = reader.ReadCount(AttitudeBytes);
    for (int i = 0; i < count; ++i) {
        // All six values are read before the target is looked up, so that skipping a record leaves
        // the reader at the start of the next one.
        const int targetId = reader.ReadInt32();
        const bool permanentPeace = reader.ReadBool();
        const bool restrictHostilityTimeout = reader.ReadBool();
        const Neutrality neutrality = ReadEnumCode<Neutrality>(reader, "neutrality");
        const double hostilityEndTime = reader.ReadFloat64();
        const float recentDamageReceived = reader.ReadFloat32();
        const Ref<Faction> target = engine.GetFactionByid(targetId);
        const Ref<FactionAttitude> attitude = target ? faction->GetOrCreateAttitude(*target) : nullptr;
        // Covers both an unknown target and a faction that returns no attitude for a known one.
        // Only this record is lost.
        if (!attitude) {
            Log::Warning("EngineIO: Cannot apply attitude to non-existant faction");
            continue;
        }
        attitude->PermanentPeace = permanentPeace;
        attitude->RestrictHostilityTimeout = restrictHostilityTimeout;
        attitude->neutrality = neutrality;
        attitude->HostilityEndTime = hostilityEndTime;
        // Counts as seen by the last diplomacy check, which the file does not keep.
        attitude->RestoreRecentDamageReceived(recentDamageReceived);
    }
}

void SaveGameWriter160::WriteFactionOpinions(BinaryWriter& writer, EngineWQD& engine) {
    // Reused by every save.
    static std::vector<FactionOpinion> opinions;
    // The static vector still holds the records of the last save, which would otherwise be written
    // again. Since all calls share it, two of them must not overlap.
    opinions.clear();
    // An attitude is written if its opinion is not 0 or it has recent damage. Opinion -0.5 with no
    // damage is written, opinion 0 with damage 12 is written as 0, and 0 with no damage is left
    // out.
    for (const Ref<Faction>& faction : SavedFactions(engine))
        for (const Ref<FactionAttitude>& attitude : savedAttitudes(*faction))
            if (attitude->GetOpinion() != 0 || attitude->GetRecentDamageReceived() > 0)
                opinions.push_back({faction->UniqueId, attitude->TargetFaction->UniqueId, attitude->GetOpinion()});
    // Known only after the filter has run, which is why the records are collected first.
    writer.WriteInt32(static_cast<int>(opinions.size()));
    for (const FactionOpinion& opinion : opinions) {
        writer.WriteInt32(opinion.FactionId);
        writer.WriteInt32(opinion.OtherFactionId);
        writer.WriteFloat32(opinion.Opinion);
    }
}

void SaveGameReader160::ReadFactionOpinions(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(OpinionBytes);
    for (int i = 0; i < count; ++i) {
        FactionOpinion opinion;
        opinion.FactionId = reader.ReadInt32();
        opinion.OtherFactionId = reader.ReadInt32();
        opinion.Opinion = reader.ReadFloat32();
        // Both factions are looked up only after the whole record has been read, so a skipped
        // record does not shift the next one.
        const Ref<Faction> owner = engine.GetFactionByid(opinion.FactionId);
        const Ref<Faction> other = engine.GetFactionByid(opinion.OtherFactionId);
        if (!owner || !other) {
            // Names one id per record: if both factions are missing, only the holder of the
            // opinion is logged.
            LogMissingFaction(owner ? opinion.OtherFactionId : opinion.FactionId);
            continue;
        }
        // An attitude that does not exist yet is created here, so an opinion does not need a
        // matching record in the attitude section.
        if (const Ref<FactionAttitude> attitude = owner->GetOrCreateAttitude(*other))
            attitude->SetOpinion(opinion.Opinion);
    }
}

// ---- Discoveries ----

void SaveGameWriter160::WriteAllFactionDiscoveries(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Faction>> factions = SavedFactions(engine);
    writer.WriteInt32(static_cast<int>(factions.size()));
    for (const Ref<Faction>& faction : factions) {
        // The id is written here because WriteFactionDiscovery writes only the two lists.
        writer.WriteInt32(faction->UniqueId);
        WriteFactionDiscovery(writer, engine, *faction);
    }
}

void SaveGameReader160::ReadAllFactionDiscoveries(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(DiscoveryBytes);
    for (int i = 0; i < count; ++i) {
        const Ref<Faction> faction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
        // Ids that cannot be resolved leave null entries, which the loops further down pass over.
        std::vector<Ref<Sector>> sectors(static_cast<std::size_t>(reader.ReadCount(IdBytes)));
        for (Ref<Sector>& sector : sectors)
            sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
        // The unit list follows the sector list directly, so both are read in full before the
        // faction is tested.
        std::vector<Ref<Unit>> units(static_cast<std::size_t>(reader.ReadCount(IdBytes)));
        for (Ref<Unit>& unit : units)
            unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        // The lists of a faction that the game does not have are read for the bytes that follow them, and dropped.
        if (!faction)
            continue;
        const Ref<FactionDiscovery> discovery = faction->GetDiscovery();
        for (const Ref<Sector>& sector : sectors)
            if (sector)
                discovery->DiscoverSector(*sector);
        for (const Ref<Unit>& unit : units)
            if (unit)
                discovery->DiscoverUnit(unit.Get(), false);
    }
}

void SaveGameWriter160::WriteFactionDiscovery(BinaryWriter& writer, EngineWQD& engine, Faction& faction) {
    const Ref<FactionDiscovery> discovery = faction.GetDiscovery();
    writeIds(writer, discovery->DiscoveredSectorIds.ToVector());
    // Must run before the ids are fetched, so that they come from the trimmed list. It changes the
    // faction's discovery itself, not just what is saved.
    discovery->TrimInvalidDiscoveredUnits();
    // A copy, so the filter below takes units out of the file but not out of the faction's
    // discovery.
    std::vector<int> unitIds = discovery->GetDiscoveredUnitIds();
    // Leaves out units that the save does not hold, whose ids would lead nowhere on loading. From
    // ids 4, 9 and 12, with 9 not saved, the file gets a count of 2, then 4 and 12.
    std::erase_if(unitIds, [&](int id) { return !IsSaved(engine.GetUnitByid(id).Get()); });
    writeIds(writer, unitIds);
}

// ---- Leaders ----

void SaveGameWriter160::WriteFactionLeaders(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<Ref<Faction>> led = SavedFactions(engine);
    // Factions without a saved leader go before the count is written. The loop below relies on
    // this, as it dereferences the leader without a check.
    std::erase_if(led, [](const Ref<Faction>& faction) { return !IsSaved(faction->GetLeaderPerson().Get()); });
    writer.WriteInt32(static_cast<int>(led.size()));
    for (const Ref<Faction>& faction : led) {
        writer.WriteInt32(faction->UniqueId);
        writer.WriteInt32(faction->GetLeaderPerson()->UniqueId);
    }
}

void SaveGameReader160::ReadFactionLeaders(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(LeaderBytes);
    for (int i = 0; i < count; ++i) {
        // Both ids are read before either lookup, so a pair that cannot be used is still consumed
        // whole.
        const int factionId = reader.ReadInt32();
        const int personId = reader.ReadInt32();
        const Ref<Faction> faction = engine.GetFactionByid(factionId);
        // The persons have to be in the engine by now, as must the factions, or the leader is not
        // set.
        const Ref<Person> leader = engine.GetPersonById(personId);
        if (faction && leader) {
            faction->SetLeaderPerson(leader.Get());
            continue;
        }
        // Each missing side gets its own message, so a pair with both ids unknown logs two errors.
        // The faction's leader is left as it was.
        if (!faction)
            Log::Error("Read invalid faction id: {0}", factionId);
        if (!leader)
            Log::Error("Read invalid pilot id: {0}", personId);
    }
}

} // namespace gatewake
