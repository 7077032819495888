/*
 * Checks the faction parts of a save: the faction record with its settings and statistics,
 * attitudes and opinions, discoveries and transactions. The bytes from SaveGameWriter160 are
 * compared with sequences written by hand, and records are read back under a second id so that
 * source and copy exist side by side in one engine. Blocks refer to factions by id, and the reader
 * treats an unknown one differently by section: an attitude block is an error, while discoveries
 * and transactions are passed over. Names, statistics and attitudes are each left out of a record
 * under conditions that the tests pin down.
 */
#include "game/savegame/SavedRecords.h"

#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionStats.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/savegame/current/SaveGameReaderExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <algorithm>
#include <ranges>

namespace gatewake {
namespace {

class SaveGameFactionsTest : public SavedRecords {
protected:
    Ref<Faction> makeFaction(int id) {
        const Ref<Faction> faction = VarnObjectHelper::NewGameObject<Faction>();
        faction->UniqueId = id;
        faction->Init();
        return faction;
    }

    /// Writes `faction`, then reads the record back as a new faction of id `newId`.
    Ref<Faction> copyFaction(Faction& faction, int newId) {
        // The list starts with its count in bytes 0 to 3, so the faction's id stands at offset 4.
        // Replacing it there makes the reader create a second faction instead of meeting the id of
        // the first, and all else in the record stays as written.
        BinaryWriter writer;
        writer.WriteInt32(1);
        SaveGameWriter160::WriteFaction(writer, *engine, faction);
        writer.PatchInt32(4, newId);
        readAll(writer.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadAllFactions(reader, *engine); });
        // Looked up by the new id, so callers have to check the result before using it: it is
        // empty if the read made no such faction.
        return engine->GetFactionByid(newId);
    }
};

TEST_F(SaveGameFactionsTest, AFactionRecordHoldsItsFieldsInTheirOrder) {
    // Neither settings nor statistics are added to this faction, which is why the record below has
    // false for both.
    const Ref<Faction> faction = makeFaction(5001);
    faction->Name = "Ash";
    faction->ShortName = "A";
    faction->SetCredits(1234);
    faction->IsCivilian = true;
    faction->factionType = FactionType::Trader | FactionType::Miner;
    faction->Agression = 0.25f;
    faction->Virtue = 0.5f;
    faction->Greed = 0.75f;
    faction->TradeEfficiency = 1;
    faction->DynamicFactionAttitudes = true;
    // Flags that stand side by side in the record are given opposite values where possible, so
    // that swapping two of them changes the bytes.
    faction->ShouldFactionShowMissionSpecs = false;
    faction->CreateMissions = true;
    faction->RequisitionPointMultiplier = 2;
    faction->DestroyWhenNoUnits = false;
    faction->MinAIUnitControllerCombatEfficiency = 0.5f;
    faction->MaxAIUnitControllerCombatEfficiency = 1;
    faction->AdditionalRpProvision = 3;
    faction->TradeIllegalGoods = true;
    faction->SetSpawnTime(12.5);
    faction->SetHighestEverNetWorth(9000);
    faction->GetAutopilotExcludedSectors().Add(11);
    faction->GetAutopilotExcludedSectors().Add(12);
    // The layout is written once and used twice, with id 5001 to check the writer and with 5002 to
    // feed the reader.
    const auto record = [](int id) {
        BinaryWriter writer;
        writer.WriteInt32(id);
        writer.WriteBool(false); // no generated name
        writer.WriteBool(true);  // names stored
        writer.WriteString("Ash");
        writer.WriteString("A");
        writer.WriteInt32(1234);
        writer.WriteString("");
        writer.WriteBool(true);
        writer.WriteInt32(5); // Trader and Miner
        // In the order of the record these are Agression, Virtue, Greed and TradeEfficiency. The
        // type float matters, as each is stored with WriteFloat32.
        for (const float personality : {0.25f, 0.5f, 0.75f, 1.0f})
            writer.WriteFloat32(personality);
        writer.WriteBool(true);
        writer.WriteBool(false);
        writer.WriteBool(true);
        writer.WriteFloat32(2);
        writer.WriteBool(false);
        writer.WriteFloat32(0.5f);
        writer.WriteFloat32(1);
        writer.WriteInt32(3);
        writer.WriteBool(true);
        writer.WriteFloat64(12.5);
        writer.WriteInt32(9000);
        writer.WriteBool(false); // no AI settings
        writer.WriteBool(false); // no statistics
        // The excluded sectors close the record as a count followed by the ids, in the order in
        // which they were added.
        writer.WriteInt32(2);
        writer.WriteInt32(11);
        writer.WriteInt32(12);
        return writer.TakeBytes();
    };
    BinaryWriter writer;
    SaveGameWriter160::WriteFaction(writer, *engine, *faction);
    EXPECT_EQ(writer.GetBytes(), record(5001));

    BinaryWriter list;
    list.WriteInt32(1);
    const Bytes bytes = record(5002);
    list.WriteBytes(bytes.data(), bytes.size());
    readAll(list.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadAllFactions(reader, *engine); });
    const Ref<Faction> read = engine->GetFactionByid(5002);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name, "Ash");
    EXPECT_EQ(read->ShortName, "A");
    EXPECT_EQ(read->GetCredits(), 1234);
    EXPECT_EQ(read->factionType, FactionType::Trader | FactionType::Miner);
    EXPECT_EQ(read->Greed, 0.75f);
    EXPECT_FALSE(read->ShouldFactionShowMissionSpecs);
    EXPECT_EQ(read->AdditionalRpProvision, 3);
    EXPECT_EQ(read->GetSpawnTime(), 12.5);
    EXPECT_EQ(read->GetHighestEverNetWorth(), 9000);
    // The two false flags in the record must leave both members empty, and not filled with default
    // objects.
    EXPECT_FALSE(read->AISettings || read->Stats);
    EXPECT_EQ(read->GetAutopilotExcludedSectors().ToVector(), (std::vector<int>{11, 12}));
}

TEST_F(SaveGameFactionsTest, AFactionOfOneShipStoresNoNameAndItsSettingsAreMadeOnTheSpot) {
    const Ref<Faction> faction = makeFaction(5101);
    faction->Name = "Lone";
    const Ref<FactionAIBase> ai = SaveGameReaderExtensions::CreateFactionAIType(faction.Get(), FactionAIType::Generic);
    ai->Init();
    // This setting is what keeps the name out of the record. The settings themselves are still
    // written, as DailyIncome shows after the copy.
    faction->AISettings->PreferSingleShip = true;
    faction->AISettings->DailyIncome = 250;

    const Ref<Faction> read = copyFaction(*faction, 5102);
    ASSERT_TRUE(read);
    // The source is called "Lone", so an empty name here shows that the name was not stored.
    EXPECT_EQ(read->Name, "");
    ASSERT_TRUE(read->AISettings);
    EXPECT_TRUE(read->AISettings->PreferSingleShip);
    EXPECT_EQ(read->AISettings->DailyIncome, 250);
}

TEST_F(SaveGameFactionsTest, AGeneratedNameKeepsItsIndexesAndTheSettingsAndStatisticsTheirFields) {
    // The player's faction is used because the statistics of other factions are not written, and
    // the tail below includes them.
    const Ref<Faction> faction = engine->GetLocalFaction();
    ASSERT_TRUE(faction);
    const std::vector<Ref<UnitClass>> classes = engine->GetUnitClasses();
    ASSERT_GE(classes.size(), 2u);
    faction->SetHasGeneratedName(true);
    faction->SetGeneratedNameIndex(2);
    faction->SetGeneratedSuffixIndex(1);
    // Has to come after the two indexes are set, as it builds the name from them. The check that
    // follows makes sure that the later comparison of names is not between two empty ones.
    faction->UpdateGeneratedName();
    ASSERT_FALSE(faction->Name.empty());
    // Leaves a known count of zero as the last field of the record, which the tail below ends
    // with.
    faction->GetAutopilotExcludedSectors().Clear();
    faction->CreateAISettingsIfNull();
    FactionAISettings& settings = *faction->AISettings;
    settings.PreferSingleShip = false;
    settings.RepairShips = true;
    settings.UpgradeShips = false;
    // The fractions used here, such as 0.25 and 0.125, are exact in binary, so the values read
    // back can be compared with plain equality.
    settings.RepairMinHullDamage = 0.25f;
    settings.RepairMinCreditsBeforeRepair = 4000;
    settings.PreferenceToPlaceBounty = 0.5f;
    settings.LargeShipPreference = 0.75f;
    settings.DailyIncome = 250;
    settings.HostileWithAll = true;
    settings.MinGroupUnitCount = 2;
    settings.MaxGroupUnitCount = 5;
    settings.OffensiveStance = 0.125f;
    settings.AllowForeignFactionToUseDocks = false;
    settings.PreferenceToBuildTurrets = 1.5f;
    settings.PreferenceToBuildStations = 2.5f;
    settings.IgnoreStationCreditsReserve = true;
    faction->Stats = faction->GetGameObject().AddComponent<FactionStats>();
    faction->Stats->SetTotalShipsClaimed(3);
    OrderedMap<Ref<UnitClass>, int> destroyed;
    // The two maps get different classes and different counts, so a mix-up of destroyed and lost
    // would be noticed.
    destroyed.Add(classes[0], 2);
    faction->Stats->SetUnitsDestroyedCountByClass(std::move(destroyed));
    OrderedMap<Ref<UnitClass>, int> lost;
    lost.Add(classes[1], 1);
    faction->Stats->SetUnitsLostCountByClass(std::move(lost));
    faction->Stats->SetScratchcardsScratched(4);
    faction->Stats->SetHighestScratchcardWin(900);

    // Only the start and the end of the record are spelled out. The head holds the id, the flag
    // for a generated name and its two indexes, where the record of a faction with a plain name
    // has a false flag and goes on without indexes.
    BinaryWriter head;
    head.WriteInt32(faction->UniqueId);
    head.WriteBool(true);
    head.WriteInt32(2);
    head.WriteInt32(1);
    BinaryWriter tail;
    // The first flag says that settings follow, and the next sixteen values are those settings in
    // the order in which they were assigned above.
    tail.WriteBool(true);
    tail.WriteBool(false);
    tail.WriteBool(true);
    tail.WriteBool(false);
    tail.WriteFloat32(0.25f);
    tail.WriteInt32(4000);
    tail.WriteFloat32(0.5f);
    tail.WriteFloat32(0.75f);
    tail.WriteInt32(250);
    tail.WriteBool(true);
    tail.WriteInt32(2);
    tail.WriteInt32(5);
    tail.WriteFloat32(0.125f);
    tail.WriteBool(false);
    tail.WriteFloat32(1.5f);
    tail.WriteFloat32(2.5f);
    tail.WriteBool(true);
    // Says that statistics follow, beginning with the ships claimed.
    tail.WriteBool(true);
    tail.WriteInt32(3);
    // Writes two maps in turn, each as a count of one, a class id and a number: first two
    // destroyed of classes[0], then one lost of classes[1].
    for (const Ref<UnitClass>& unitClass : {classes[0], classes[1]}) {
        tail.WriteInt32(1);
        tail.WriteInt32(unitClass->UniqueID);
        tail.WriteInt32(unitClass == classes[0] ? 2 : 1);
    }
    tail.WriteInt32(4);
    tail.WriteInt32(900);
    tail.WriteInt32(0);
    BinaryWriter writer;
    SaveGameWriter160::WriteFaction(writer, *engine, *faction);
    const Bytes& written = writer.GetBytes();
    // Head and tail must not overlap. The check also protects the subtraction below, which is
    // unsigned and would wrap around if the record were shorter than the tail.
    ASSERT_GT(written.size(), head.GetBytes().size() + tail.GetBytes().size());
    EXPECT_TRUE(std::ranges::equal(head.GetBytes(), written | std::views::take(head.GetBytes().size())));
    EXPECT_TRUE(
        std::ranges::equal(tail.GetBytes(), written | std::views::drop(written.size() - tail.GetBytes().size())));

    const Ref<Faction> read = copyFaction(*faction, 5151);
    ASSERT_TRUE(read && read->AISettings && read->Stats);
    // Compared with the source's own name and not with a literal, since the text depends on the
    // indexes.
    EXPECT_EQ(read->Name, faction->Name);
    EXPECT_EQ(read->ShortName, faction->ShortName);
    EXPECT_EQ(read->GetGeneratedSuffixIndex(), 1);
    EXPECT_EQ(read->AISettings->RepairMinCreditsBeforeRepair, 4000);
    EXPECT_EQ(read->AISettings->OffensiveStance, 0.125f);
    EXPECT_EQ(read->AISettings->PreferenceToBuildStations, 2.5f);
    EXPECT_TRUE(read->AISettings->IgnoreStationCreditsReserve);
    EXPECT_EQ(read->Stats->GetTotalShipsClaimed(), 3);
    EXPECT_EQ(read->Stats->GetUnitsDestroyedCountByClass().GetOr(classes[0]), 2);
    EXPECT_EQ(read->Stats->GetUnitsLostCountByClass().GetOr(classes[1]), 1);
    EXPECT_EQ(read->Stats->GetHighestScratchcardWin(), 900);
}

TEST_F(SaveGameFactionsTest, StatisticsAreKeptForThePlayersFactionOnly) {
    const Ref<Faction> playerFaction = engine->GetLocalFaction();
    ASSERT_TRUE(playerFaction);
    const std::vector<Ref<UnitClass>> classes = engine->GetUnitClasses();
    ASSERT_GE(classes.size(), 2u);
    const Ref<UnitClass> shipClass = classes[0];
    const Ref<UnitClass> otherClass = classes[1];
    // Both factions get the same statistics, so what differs after copying can only depend on
    // whose they are.
    for (Faction* faction : {playerFaction.Get(), makeFaction(5201).Get()}) {
        faction->Stats = faction->GetGameObject().AddComponent<FactionStats>();
        // Made anew in each pass, because the map is moved into the statistics at the end.
        OrderedMap<Ref<UnitClass>, int> destroyed;
        destroyed.Add(shipClass, 2);
        destroyed.Add(otherClass, 0);
        faction->Stats->SetUnitsDestroyedCountByClass(std::move(destroyed));
        faction->Stats->SetScratchcardsScratched(4);
    }

    const Ref<Faction> player = copyFaction(*playerFaction, 5301);
    ASSERT_TRUE(player && player->Stats);
    // A count of none is not kept.
    EXPECT_EQ(player->Stats->GetUnitsDestroyedCountByClass().GetOr(shipClass), 2);
    // The map went in with two entries, one of them for otherClass with a count of 0, and only the
    // other comes back.
    EXPECT_EQ(player->Stats->GetUnitsDestroyedCountByClass().Count(), 1);
    EXPECT_EQ(player->Stats->GetScratchcardsScratched(), 4);
    // Fetched again by id, as the loop above kept no reference to the faction it made.
    const Ref<Faction> other = copyFaction(*engine->GetFactionByid(5201), 5302);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->Stats);
}

TEST_F(SaveGameFactionsTest, AttitudesTowardGoneFactionsAreLeftOutAndDamageCountsAsSeen) {
    const Ref<Faction> owner = makeFaction(5401);
    const Ref<Faction> target = makeFaction(5402);
    const Ref<Faction> gone = makeFaction(5403);
    const Ref<Faction> friendly = makeFaction(5404);
    // This attitude gets neutrality, flags, an end time and damage but no opinion, while the
    // friendly one gets an opinion alone. Together they show which values go into the attitude
    // block and which into the separate opinions.
    const Ref<FactionAttitude> hostile = owner->GetOrCreateAttitude(*target);
    hostile->neutrality = Neutrality::Hostile;
    hostile->PermanentPeace = false;
    hostile->RestrictHostilityTimeout = true;
    hostile->HostilityEndTime = 600;
    hostile->SetRecentDamageReceived(5);
    owner->GetOrCreateAttitude(*gone);
    owner->GetOrCreateAttitude(*friendly)->SetOpinion(0.5f);
    // Gone at once, while the owner still holds its attitude toward it.
    DestroyImmediate(Ref<GameObject>(&gone->GetGameObject()));
    // If the attitude toward the destroyed faction had vanished with it, the writer would have
    // nothing to leave out and the test would miss its case.
    ASSERT_EQ(owner->GetAttitudes().size(), 3u);

    const auto block = [&](int ownerId) {
        BinaryWriter writer;
        writer.WriteInt32(ownerId);
        // Two and not three: the count already excludes the attitude toward the gone faction, so
        // it agrees with the entries that follow.
        writer.WriteInt32(2);
        writer.WriteInt32(5402);
        writer.WriteBool(false);
        writer.WriteBool(true);
        writer.WriteInt32(-1); // Hostile
        writer.WriteFloat64(600);
        writer.WriteFloat32(5);
        // The friendly attitude appears with default values only. Its opinion of 0.5 is no part of
        // this block and is looked for in the opinions below.
        writer.WriteInt32(5404);
        writer.WriteBool(false);
        writer.WriteBool(false);
        writer.WriteInt32(0);
        writer.WriteFloat64(0);
        writer.WriteFloat32(0);
        return writer.TakeBytes();
    };
    BinaryWriter writer;
    {
        // Limited to this scope, so the message about the missing target is expected from this one
        // write and not from the calls after it.
        const ExpectedError nullTarget("Attempting to write faction attitude with null target faction");
        SaveGameWriter160::WriteFactionAttitudes(writer, *engine, *owner);
    }
    EXPECT_EQ(writer.GetBytes(), block(5401));

    // Both opinions count: one for its damage, one for its value.
    BinaryWriter opinions;
    SaveGameWriter160::WriteFactionOpinions(opinions, *engine);
    BinaryReader opinionReader(opinions.GetBytes());
    int ownerOpinions = 0;
    for (int count = opinionReader.ReadInt32(); count > 0; --count) {
        // All three fields are read before the faction is checked. Skipping any of them for other
        // factions would leave the reader in the middle of an entry.
        const int factionId = opinionReader.ReadInt32();
        const int otherId = opinionReader.ReadInt32();
        const float opinion = opinionReader.ReadFloat32();
        if (factionId != 5401)
            continue;
        ++ownerOpinions;
        // The entry toward 5402 has an opinion of 0 and is there only because of its damage of 5;
        // the one toward 5404 has 0.5.
        EXPECT_EQ(opinion, otherId == 5402 ? 0 : 0.5f) << otherId;
    }
    // The third attitude, toward the gone faction, must not appear here either.
    EXPECT_EQ(ownerOpinions, 2);

    // Made before the read, since a block with an unknown owner is an error. Despite its name this
    // is a faction; the binary reader in the lambda below is called input.
    const Ref<Faction> reader = makeFaction(5405);
    BinaryWriter list;
    list.WriteInt32(1);
    const Bytes bytes = block(5405);
    list.WriteBytes(bytes.data(), bytes.size());
    readAll(list.GetBytes(), [&](BinaryReader& input) { gameReader.ReadFactionAttitudesAll(input, *engine); });
    const Ref<FactionAttitude> read = reader->GetAttitude(*target);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->neutrality, Neutrality::Hostile);
    EXPECT_TRUE(read->RestrictHostilityTimeout);
    EXPECT_EQ(read->HostilityEndTime, 600);
    EXPECT_EQ(read->GetRecentDamageReceived(), 5);
    // The record holds the damage once, as 5, and has no field for this value. The reader sets it
    // from the same number, so loaded damage counts as already taken into account.
    EXPECT_EQ(read->GetLastAttackOpinionChangeRecentAttacks(), 5);
    EXPECT_TRUE(reader->GetAttitude(*friendly));
}

TEST_F(SaveGameFactionsTest, AnAttitudeBlockOfAnUnknownOwnerOrAnUnknownNeutralityIsAReadError) {
    makeFaction(5501);
    // Each row has one fault. Owner 999 doesn't exist but its neutrality of 0 is valid, and owner
    // 5501 exists but its neutrality of 2 is not. The target is 5501 in both, so it can't be the
    // cause of the error.
    for (const auto& [ownerId, neutrality] : {std::pair{999, 0}, {5501, 2}}) {
        BinaryWriter writer;
        writer.WriteInt32(1);
        writer.WriteInt32(ownerId);
        writer.WriteInt32(1);
        writer.WriteInt32(5501);
        writer.WriteBool(false);
        writer.WriteBool(false);
        writer.WriteInt32(neutrality);
        writer.WriteFloat64(0);
        writer.WriteFloat32(0);
        BinaryReader reader(writer.GetBytes());
        EXPECT_THROW(gameReader.ReadFactionAttitudesAll(reader, *engine), BinaryReadError) << ownerId;
    }
}

TEST_F(SaveGameFactionsTest, BlocksOfAnUnknownFactionAreReadPastAndDropped) {
    const Ref<Faction> faction = makeFaction(5601);
    const Ref<Sector> sector = engine->GetSectors().back();
    BinaryWriter discoveries;
    discoveries.WriteInt32(2);
    // The unknown faction goes first, so the discovery of 5601 is only found if the reader passes
    // over exactly the bytes of the block before it.
    for (const int factionId : {999, 5601}) {
        discoveries.WriteInt32(factionId);
        discoveries.WriteInt32(1);
        discoveries.WriteInt32(sector->UniqueId);
        // The sector has no discovered units, so its entry ends with a count of zero.
        discoveries.WriteInt32(0);
    }
    readAll(discoveries.GetBytes(),
            [&](BinaryReader& reader) { gameReader.ReadAllFactionDiscoveries(reader, *engine); });
    EXPECT_TRUE(faction->GetDiscovery()->IsSectorDiscovered(*sector));

    BinaryWriter transactions;
    transactions.WriteInt32(2);
    for (const int factionId : {999, 5601}) {
        transactions.WriteInt32(factionId);
        transactions.WriteInt32(1);
        transactions.WriteInt32(static_cast<int>(FactionTransactionType::Bounty));
        transactions.WriteInt32(-500);
        transactions.WriteInt32(700);
        // A transaction has four references after its balance, the first being the location, and
        // -1 stands for none.
        for (int reference = 0; reference < 4; ++reference)
            transactions.WriteInt32(-1);
        transactions.WriteFloat64(3600);
    }
    readAll(transactions.GetBytes(),
            [&](BinaryReader& reader) { gameReader.ReadAllFactionTransactions(reader, *engine); });
    ASSERT_EQ(faction->GetRecentTransactions().size(), 1u);
    const FactionTransaction& read = faction->GetRecentTransactions().front();
    EXPECT_EQ(read.TransactionType, FactionTransactionType::Bounty);
    EXPECT_EQ(read.Value, -500);
    EXPECT_EQ(read.CurrentBalance, 700);
    EXPECT_EQ(read.GameWorldTime, 3600);
}

TEST_F(SaveGameFactionsTest, ADiscoveryWritesItsSectorsAndTheUnitsThatAreStillThere) {
    const Ref<Faction> faction = makeFaction(5701);
    const Ref<Unit> kept = engine->GetUnits().front();
    Ref<Unit> gone;
    // Takes the first other unit in the same sector as the kept one. With both in one sector, the
    // expected record has a single sector entry, and the destroyed unit could only show up inside
    // it.
    for (const Ref<Unit>& unit : engine->GetUnits())
        if (unit != kept && unit->GetSector() == kept->GetSector() && !gone)
            gone = unit;
    ASSERT_TRUE(gone && kept->GetSector());
    // Only units are discovered here, yet the record below also lists their sector, so discovering
    // a unit has to bring its sector with it.
    faction->GetDiscovery()->DiscoverUnit(kept.Get(), false);
    faction->GetDiscovery()->DiscoverUnit(gone.Get(), false);
    // No frames are run between this and the write, so the writer has to leave the unit out right
    // after its destruction.
    Destroy(Ref<GameObject>(&gone->GetGameObject()));
    BinaryWriter writer;
    SaveGameWriter160::WriteFactionDiscovery(writer, *engine, *faction);
    BinaryWriter expected;
    // One sector, its id, then one unit and its id. If the destroyed unit were still counted, the
    // second count would be 2.
    expected.WriteInt32(1);
    expected.WriteInt32(kept->GetSector()->UniqueId);
    expected.WriteInt32(1);
    expected.WriteInt32(kept->UniqueId);
    EXPECT_EQ(writer.GetBytes(), expected.GetBytes());
}

TEST_F(SaveGameFactionsTest, ThePlayersTransactionsAreWrittenInTheirOrder) {
    const Ref<Faction> playerFaction = engine->GetLocalFaction();
    ASSERT_TRUE(playerFaction);
    const Ref<Unit> station = engine->GetUnits().front();
    FactionTransaction transaction;
    transaction.TransactionType = FactionTransactionType::Trade;
    transaction.Value = -120;
    transaction.CurrentBalance = 880;
    transaction.Location = station;
    transaction.GameWorldTime = 42;
    // Replaces whatever the faction had before, so that the count of transactions in the expected
    // bytes is exactly one.
    playerFaction->SetRecentTransactions({transaction});
    BinaryWriter writer;
    SaveGameWriter160::WriteAllFactionTransactions(writer, *engine);
    BinaryWriter expected;
    // A count of one block, although the engine has more factions: only the player's transactions
    // appear in the section.
    expected.WriteInt32(1);
    expected.WriteInt32(playerFaction->UniqueId);
    expected.WriteInt32(1);
    expected.WriteInt32(4); // Trade
    expected.WriteInt32(-120);
    expected.WriteInt32(880);
    // The location fills the first of the four references, and the loop below writes -1 for the
    // three that were not set.
    expected.WriteInt32(station->UniqueId);
    for (int reference = 0; reference < 3; ++reference)
        expected.WriteInt32(-1);
    expected.WriteFloat64(42);
    EXPECT_EQ(writer.GetBytes(), expected.GetBytes());
}

} // namespace
} // namespace gatewake
