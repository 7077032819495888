/*
 * Checks the faction AI parts of a save against byte sequences written by hand: AI blocks with
 * their bounty boards, excluded units, mercenary hires, the faction spawner and the trailer's
 * stations to rebuild. Some tests compare what SaveGameWriter160 or SaveGameTrailer writes, others
 * feed bytes to gameReader and look at the resulting objects, and several do both. The factions
 * are made in the running engine under ids from 6001 up, and the records refer to them by those
 * ids, so a faction has to exist before a block that should reach it is read.
 */
#include "game/savegame/SavedRecords.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionAITrader.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/factions/spawning/FactionStationRebuilder.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/current/SaveGameReaderExtensions.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/LogWrapper.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <algorithm>

namespace gatewake {
namespace {

class SaveGameFactionAIsTest : public SavedRecords {
protected:
    // The id is set before Init runs, so that Init already sees the id by which the records will
    // name this faction.
    Ref<Faction> makeFaction(int id) {
        const Ref<Faction> faction = VarnObjectHelper::NewGameObject<Faction>();
        faction->UniqueId = id;
        faction->Init();
        return faction;
    }

    // The bytes have to begin with the number of blocks, since ReadAllFactionAIs reads a whole
    // section and not a single block.
    void readFactionAIs(const Bytes& bytes) {
        readAll(bytes, [&](BinaryReader& reader) { gameReader.ReadAllFactionAIs(reader, *engine); });
    }

    /// A faction AI block of a generic AI with default fields, up to its bounty board.
    static void writeGenericBlock(BinaryWriter& writer, int factionId) {
        // The first flag says that an AI follows. The fields after it have the order of the trader
        // block in the first test, but a generic AI has no fields of its own behind the list of
        // spawn sectors. The caller still has to write the bounty board's flag, and its items if
        // that flag is true.
        writer.WriteInt32(factionId);
        writer.WriteBool(true);
        writer.WriteInt32(4); // Generic
        writer.WriteInt32(-1);
        writer.WriteFloat64(0);
        writer.WriteInt32(0);
        writer.WriteInt32(0);
        writer.WriteInt32(-1);
        writer.WriteBool(false);
        writer.WriteFloat64(0);
        writer.WriteFloat64(0);
        writer.WriteInt32(1); // AnySector
        writer.WriteInt32(0);
    }
};

TEST_F(SaveGameFactionAIsTest, ATradersRecordKeepsItsCargoTypes) {
    const Ref<Faction> faction = makeFaction(6001);
    const Ref<Sector> sector = engine->GetSectors().front();
    const Ref<CargoClass> cargo = engine->GetCargoClasses().front();
    const Ref<FactionAIBase> ai = SaveGameReaderExtensions::CreateFactionAIType(faction.Get(), FactionAIType::Trader);
    ai->Init();
    // The numbers given to the AI all differ, so two fields written in each other's place change
    // the bytes.
    ai->GroupMaxJumpDist = 3;
    ai->SetNextUnitSpawnTime(100);
    ai->SetNumGroupsSpawned(2);
    ai->SetNumUnitsSpawned(5);
    ai->HomeSector = sector;
    ai->SpawnOnlyAtOwnedDocks = true;
    ai->SetLastBuiltUnitTime(50);
    ai->SetLastOrderedPatrolTime(60);
    ai->SpawnMode = FactionSpawnMode::SpecificSectors;
    ai->SpawnScenes = {sector};
    auto& trader = static_cast<FactionAITrader&>(*ai);
    trader.TradeOnlySpecificCargoTypes = true;
    trader.TradeSpecificCargoTypes = {cargo};
    // Builds the expected block for any faction id, so the same layout serves to check the writer
    // for 6001 and to feed the reader for 6002.
    const auto block = [&](int factionId) {
        BinaryWriter writer;
        writer.WriteInt32(factionId);
        writer.WriteBool(true);
        writer.WriteInt32(0); // Trader
        writer.WriteInt32(3);
        writer.WriteFloat64(100);
        writer.WriteInt32(2);
        writer.WriteInt32(5);
        writer.WriteInt32(sector->UniqueId);
        writer.WriteBool(true);
        writer.WriteFloat64(50);
        writer.WriteFloat64(60);
        writer.WriteInt32(0); // SpecificSectors
        writer.WriteInt32(1);
        writer.WriteInt32(sector->UniqueId);
        // From here the fields belong to the trader: the flag that limits it to certain cargo,
        // then a count of one and the id of that cargo class.
        writer.WriteBool(true);
        writer.WriteInt32(1);
        writer.WriteInt32(cargo->UniqueId);
        writer.WriteBool(true); // an empty bounty board
        writer.WriteInt32(0);
        return writer.TakeBytes();
    };
    BinaryWriter writer;
    SaveGameWriter160::WriteAllFactionAIs(writer, *engine);
    const Bytes expected = block(6001);
    // The section holds the AIs of the engine's other factions as well, so the block is searched
    // for inside it. A search without a match returns an empty range at the end, which is what
    // this comparison rules out.
    EXPECT_NE(std::ranges::search(writer.GetBytes(), expected).begin(), writer.GetBytes().end());

    // This faction starts without an AI from the test, so the values checked below have to come
    // from the bytes and not from the AI set up above.
    const Ref<Faction> copy = makeFaction(6002);
    BinaryWriter section;
    section.WriteInt32(1);
    const Bytes bytes = block(6002);
    section.WriteBytes(bytes.data(), bytes.size());
    readFactionAIs(section.GetBytes());
    const Ref<FactionAITrader> read = copy->GetFactionAI().As<FactionAITrader>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetNextUnitSpawnTime(), 100);
    EXPECT_EQ(read->HomeSector, sector);
    EXPECT_EQ(read->SpawnMode, FactionSpawnMode::SpecificSectors);
    EXPECT_EQ(read->SpawnScenes, (std::vector<Ref<Sector>>{sector}));
    EXPECT_TRUE(read->TradeOnlySpecificCargoTypes);
    EXPECT_EQ(read->TradeSpecificCargoTypes, (std::vector<Ref<CargoClass>>{cargo}));
}

// The record breaks off one field after the kind. Because the message is matched and not just the
// exception type, an error about running out of bytes would not satisfy the test.
TEST_F(SaveGameFactionAIsTest, AnUnknownKindOfAIIsAReadError) {
    makeFaction(6101);
    BinaryWriter writer;
    writer.WriteInt32(1);
    writer.WriteInt32(6101);
    writer.WriteBool(true);
    writer.WriteInt32(6);
    writer.WriteInt32(-1);
    BinaryReader reader(writer.GetBytes());
    EXPECT_THAT([&] { gameReader.ReadAllFactionAIs(reader, *engine); },
                testing::ThrowsMessage<BinaryReadError>(testing::HasSubstr("Unknown faction ai type loaded: 6")));
}

TEST_F(SaveGameFactionAIsTest, TheBlockOfAnUnknownFactionIsReadPastAndDropped) {
    const Ref<Faction> faction = makeFaction(6201);
    const Ref<Person> pilot = engine->GetPeople().front();
    BinaryWriter writer;
    writer.WriteInt32(2);
    // The block to be dropped comes first and is followed by one that must be kept. If the reader
    // passed over too few or too many bytes of the first, the second would be misread.
    writeGenericBlock(writer, 999);
    writer.WriteBool(true);
    writer.WriteInt32(1);
    writer.WriteInt32(pilot->UniqueId);
    writer.WriteInt32(800);
    writer.WriteInt32(-1);
    writer.WriteInt32(-1);
    // The flag says that a position follows, and the three floats are that position. This makes
    // the item longer than one without a position, and the reader has to pass over the extra bytes
    // too.
    writer.WriteBool(true);
    for (int axis = 0; axis < 3; ++axis)
        writer.WriteFloat32(1);
    writer.WriteInt32(6201);
    writeGenericBlock(writer, 6201);
    // No bounty board follows for 6201, so a bounty found on it could only have leaked from the
    // block of 999.
    writer.WriteBool(false);
    readFactionAIs(writer.GetBytes());
    ASSERT_TRUE(faction->GetFactionAI());
    EXPECT_EQ(faction->GetFactionAI()->GetAIType(), FactionAIType::Generic);
    EXPECT_FALSE(faction->GetBountyBoard()->HasAnyBounty());
}

TEST_F(SaveGameFactionAIsTest, BountiesArePlacedAgainThroughTheirSourceAndAnItemWithoutOneIsDropped) {
    const Ref<Faction> faction = makeFaction(6301);
    const Ref<Person> pilot = engine->GetPeople().front();
    const Ref<Sector> sector = engine->GetSectors().front();
    BinaryWriter writer;
    writer.WriteInt32(1);
    writer.WriteInt32(6301);
    // No AI follows, yet the bounty board does: the two flags are independent of each other.
    writer.WriteBool(false);
    writer.WriteBool(true);
    writer.WriteInt32(3);
    for (const auto& [bounty, source, sectorId] :
         {std::tuple{1000, -1, -1}, {500, 6301, -1}, {700, 6301, sector->UniqueId}}) {
        writer.WriteInt32(pilot->UniqueId);
        writer.WriteInt32(bounty);
        writer.WriteInt32(-1);
        writer.WriteInt32(sectorId);
        writer.WriteBool(false);
        writer.WriteInt32(source);
    }
    // Has to be alive before the read, because the message about the item without a source is
    // logged during it.
    const ExpectedError invalid("FactionBounty item for");
    readFactionAIs(writer.GetBytes());
    const Ref<FactionBountyItem> item = faction->GetBountyBoard()->GetExistingBounty(*pilot);
    ASSERT_TRUE(item);
    EXPECT_EQ(faction->GetBountyBoard()->GetBountyItems().size(), 1u);
    EXPECT_EQ(item->Bounty, 1200);
    EXPECT_EQ(item->LastKnownScene, sector);
    EXPECT_FALSE(item->LastKnownPosition);
}

TEST_F(SaveGameFactionAIsTest, ExcludedUnitsAndHiresNameOnlyWhatTheGameHas) {
    // Excluded units and hire data both hang on the AI, so these factions need one, unlike 6505
    // further down.
    const auto withAI = [&](int id) {
        const Ref<Faction> faction = makeFaction(id);
        SaveGameReaderExtensions::CreateFactionAIType(faction.Get(), FactionAIType::Generic)->Init();
        return faction;
    };
    const Ref<Faction> mercenary = withAI(6501);
    const Ref<Faction> hiring = withAI(6502);
    const Ref<Faction> unhired = withAI(6503);
    const Ref<Unit> unit = engine->GetUnits().front();
    OrderedSet<int>& excluded = mercenary->GetFactionAI()->GetAISettings()->GetExcludedUnitIds();
    excluded.Add(999999); // a unit that is gone
    excluded.Add(unit->UniqueId);
    mercenary->GetFactionAI()->SetMercenaryHireInfo(MercenaryHireInfo{hiring, 700});
    // A hire without a hiring faction is still written, with -1 in the place of the id, as the
    // loop over hireSection checks.
    unhired->GetFactionAI()->SetMercenaryHireInfo(MercenaryHireInfo{nullptr, 800});
    // The sections may hold entries of other factions too, so the test looks for single entries
    // instead of comparing whole sections.
    const auto contains = [](const Bytes& bytes, const BinaryWriter& part) {
        return !std::ranges::search(bytes, part.GetBytes()).empty();
    };

    BinaryWriter excludedSection;
    SaveGameWriter160::WriteFactionAIExcludedUnits(excludedSection, *engine);
    BinaryWriter pair;
    pair.WriteInt32(6501);
    pair.WriteInt32(unit->UniqueId);
    EXPECT_TRUE(contains(excludedSection.GetBytes(), pair));
    // The id was added to the set above, so its absence here shows that the writer leaves out
    // units the engine doesn't have.
    BinaryWriter gonePair;
    gonePair.WriteInt32(6501);
    gonePair.WriteInt32(999999);
    EXPECT_FALSE(contains(excludedSection.GetBytes(), gonePair));

    BinaryWriter hireSection;
    SaveGameWriter160::WriteFactionMercenaryData(hireSection, *engine);
    for (const auto& [mercenaryId, hiringId, expiry] : {std::tuple{6501, 6502, 700.0}, {6503, -1, 800.0}}) {
        BinaryWriter hire;
        hire.WriteInt32(mercenaryId);
        hire.WriteInt32(hiringId);
        hire.WriteFloat64(expiry);
        EXPECT_TRUE(contains(hireSection.GetBytes(), hire)) << mercenaryId;
    }

    const Ref<Faction> loaded = withAI(6504);
    makeFaction(6505); // without an AI
    BinaryWriter excludedRead;
    excludedRead.WriteInt32(2);
    // Both entries name a unit that exists. The one for 6504 is applied, while the one for 6505
    // has no AI to go to and only causes the log message expected below.
    for (const int factionId : {6504, 6505}) {
        excludedRead.WriteInt32(factionId);
        excludedRead.WriteInt32(unit->UniqueId);
    }
    {
        const ExpectedError dropped("Could not apply loaded faction AI excluded unit", LogWrapper::LogMsgs());
        readAll(excludedRead.GetBytes(),
                [&](BinaryReader& reader) { gameReader.ReadFactionAIExcludedUnits(reader, *engine); });
    }
    EXPECT_EQ(loaded->GetFactionAI()->GetAISettings()->GetExcludedUnitIds().ToVector(),
              (std::vector<int>{unit->UniqueId}));

    BinaryWriter hiresRead;
    hiresRead.WriteInt32(3);
    // The first row names hiring faction -1 and the second a mercenary faction without an AI, and
    // each logs its own error. The third is valid and comes last, so it also shows that the rows
    // before it neither stop the read nor shift it.
    for (const auto& [mercenaryId, hiringId] : {std::pair{6504, -1}, {6505, 6502}, {6504, 6502}}) {
        hiresRead.WriteInt32(mercenaryId);
        hiresRead.WriteInt32(hiringId);
        hiresRead.WriteFloat64(900);
    }
    {
        const ExpectedError missing("SaveGameReader: Cannot find faction ID: -1");
        const ExpectedError noAI("Expecting mercenary faction to have FactionAI");
        readAll(hiresRead.GetBytes(),
                [&](BinaryReader& reader) { gameReader.ReadFactionMercenaryData(reader, *engine); });
    }
    ASSERT_TRUE(loaded->GetFactionAI()->GetMercenaryHireInfo());
    EXPECT_EQ(loaded->GetFactionAI()->GetMercenaryHireInfo()->HiringFaction, hiring);
    EXPECT_EQ(loaded->GetFactionAI()->GetMercenaryHireInfo()->HireTimeExpiry, 900);
}

TEST_F(SaveGameFactionAIsTest, TheFactionSpawnersNextCheckHoldsAfterALoad) {
    // The world may or may not have a spawner already, and a second one must not be added beside
    // it.
    if (!world->factionSpawner)
        world->factionSpawner = world->GetGameObject().AddComponent<FactionSpawner>();
    world->factionSpawner->SetNextUpdate(1234);
    BinaryWriter writer;
    SaveGameWriter160::WriteFactionSpawner(writer, *engine, *world->factionSpawner);
    BinaryWriter expected;
    expected.WriteFloat64(1234);
    expected.WriteInt32(0);
    EXPECT_EQ(writer.GetBytes(), expected.GetBytes());

    // Cleared so that the 1234 checked below can only come from the bytes.
    world->factionSpawner->SetNextUpdate(0);
    readAll(writer.GetBytes(),
            [&](BinaryReader& reader) { gameReader.ReadFactionSpawner(reader, *engine, world->factionSpawner.Get()); });
    EXPECT_EQ(world->factionSpawner->GetNextUpdate(), 1234);
}

TEST_F(SaveGameFactionAIsTest, TheStationsToRebuildComeBackFromTheTrailer) {
    const Ref<Faction> faction = makeFaction(6401);
    const Ref<Sector> sector = engine->GetSectors().front();
    const Ref<UnitClass> stationClass = engine->GetUnitClasses().front();
    const Ref<FactionStationRebuilder> rebuilder = faction->GetGameObject().AddComponent<FactionStationRebuilder>();
    rebuilder->SetFaction(faction.Get());
    // The class and the sector are objects of the engine that outlive the faction, so the entry
    // read back can be compared with the very same objects.
    FactionStationRebuilderStationInfo lost;
    lost.Class = stationClass;
    lost.sector = sector;
    lost.Position = Vec3(100, 0, -50);
    lost.RebuildTime = 900;
    lost.UnitName = "Harbour 2";
    rebuilder->StationsToRebuild().push_back(lost);
    BinaryWriter writer;
    SaveGameTrailer::Write(writer, *engine);

    // The loaded faction is a new object of the same id.
    faction->SafeDestroy();
    RunFrames();
    // The test adds no rebuilder to this faction, so the station found below has to come from the
    // trailer.
    const Ref<Faction> loaded = makeFaction(6401);
    BinaryReader reader(writer.GetBytes());
    // Read needs the start of the trailer as well as its end, so Find has to run first. The buffer
    // holds nothing but the trailer, and its size therefore serves as the end.
    const std::size_t start = SaveGameTrailer::Find(reader);
    SaveGameTrailer::Read(reader, start, writer.GetBytes().size(), *engine, gameReader);
    const Ref<FactionStationRebuilder> read = loaded->GetGameObject().GetComponent<FactionStationRebuilder>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetFaction(), loaded);
    ASSERT_EQ(read->StationsToRebuild().size(), 1u);
    const FactionStationRebuilderStationInfo& station = read->StationsToRebuild().front();
    EXPECT_EQ(station.Class, stationClass);
    EXPECT_EQ(station.sector, sector);
    EXPECT_EQ(station.Position, Vec3(100, 0, -50));
    EXPECT_EQ(station.RebuildTime, 900);
    EXPECT_EQ(station.UnitName, "Harbour 2");
}

} // namespace
} // namespace gatewake
