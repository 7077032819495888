/*
 * Checks the factories that turn the numeric codes and ids of a save back into objectives, mission
 * offers, faction AIs and units, and the call that reloads the last save. The plain tests run
 * without a world and probe codes just outside each table, where the factory has to answer with an
 * empty result. The tests on the fixture start a world first, because they borrow a real unit, its
 * class and its sector from it. The reload test writes a save by hand and passes in a loader that
 * merely records the request.
 */
#include "game/engine/RunningWorld.h"
#include "game/savegame/SaveGameFolder.h"

#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/AIObjectiveType.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/missions/MissionSpecType.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAIType.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/core/BinaryWriter.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"

namespace gatewake {
namespace {

// The valid codes run from 1 to 25 without a gap. Comparing GetObjectiveType with the code also
// catches two table entries that were swapped, which a check for a non-empty result would let
// through.
TEST(SaveGameFactoriesTest, AnObjectiveIsMadeOnlyForACodeOfItsTable) {
    for (const int code : {0, 26, -1})
        EXPECT_FALSE(SaveGameUtilities::CreateObjectiveFromType(static_cast<AIObjectiveType>(code))) << code;
    for (int code = 1; code <= 25; ++code) {
        const Ref<AIObjective> objective =
            SaveGameUtilities::CreateObjectiveFromType(static_cast<AIObjectiveType>(code));
        ASSERT_TRUE(objective) << code;
        EXPECT_EQ(static_cast<int>(objective->GetObjectiveType()), code);
    }
}

TEST(SaveGameFactoriesTest, AMissionOfferIsMadeOnlyForAKindOfItsTable) {
    for (const int code : {0, 5})
        EXPECT_FALSE(MissionSpecCreator::CreateMissionSpecFromType(static_cast<MissionSpecType>(code))) << code;
    for (int code = 1; code <= 4; ++code)
        EXPECT_TRUE(MissionSpecCreator::CreateMissionSpecFromType(static_cast<MissionSpecType>(code))) << code;
}

TEST(SaveGameFactoriesTest, AFactionAIIsMadeBelowItsFaction) {
    const Ref<GameObject> object = GameObject::Create("Faction");
    object->SetActive(false);
    const Ref<Faction> faction = object->AddComponent<Faction>();
    const Ref<FactionAIBase> generic =
        SaveGameReaderExtensions::CreateFactionAIType(faction.Get(), FactionAIType::Generic);
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->GetAIType(), FactionAIType::Generic);
    EXPECT_EQ(generic->GetGameObject().GetParent(), object);
    EXPECT_EQ(SaveGameReaderExtensions::CreateFactionAIType(faction.Get(), FactionAIType::Navy)->GetAIType(),
              FactionAIType::Navy);
    // Code 6 has no AI and yields an empty Ref, while a null faction is accepted: the AI is then
    // made without a parent faction to hang below.
    EXPECT_FALSE(SaveGameReaderExtensions::CreateFactionAIType(faction.Get(), static_cast<FactionAIType>(6)));
    EXPECT_TRUE(SaveGameReaderExtensions::CreateFactionAIType(nullptr, FactionAIType::Trader));
}

/// Keeps the games it was asked to start.
class RecordingLoader : public ScenarioLoaderUI {
public:
    // Shared ownership keeps the load data alive after the call, so the test can still inspect its
    // path.
    std::vector<std::shared_ptr<ScenarioLoadData>> Loads;

    void LoadScenario(std::shared_ptr<ScenarioLoadData> loadData) override { Loads.push_back(std::move(loadData)); }
    void LoadScenario(ScenarioInfo&) override {}
};

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests that need a world have
// a suite of their own.
class SaveGameFactoriesInAWorldTest : public RunningWorld {};

TEST_F(SaveGameFactoriesInAWorldTest, ASavedUnitComesBackUnderItsOwnId) {
    startFirstFlightWorld();
    const Ref<Unit> model = engine->GetUnits().front();
    const Ref<Sector> sector = model->GetSector();
    const Ref<Unit> unit =
        SaveGameUtilities::CreateUnit(*engine, 123456, model->GetUnitClass()->UniqueID, sector->UniqueId);
    ASSERT_TRUE(unit);
    EXPECT_EQ(engine->GetUnitByid(123456), unit);
    EXPECT_EQ(unit->GetSector(), sector);
    EXPECT_EQ(unit->GetUnitClass(), model->GetUnitClass());

    // The expectation is set up before the call that reports the error. An unknown class id such
    // as -7 gives an empty Ref, not an exception.
    const ExpectedError expected("EngineIO: Unknown unitclass UniqueID: \"-7\"");
    EXPECT_FALSE(SaveGameUtilities::CreateUnit(*engine, 123457, -7, sector->UniqueId));
}

TEST_F(SaveGameFactoriesInAWorldTest, TheCargoCapacityIsTheTemplatesOrWhatWasRead) {
    startFirstFlightWorld();
    for (const Ref<Unit>& unit : engine->GetUnits()) {
        const Ref<UnitComponentHolder> holder = unit->GetComponents();
        if (!holder)
            continue;
        const float templates = unit->GetUnitClass()->UnitPrefab->GetComponent<UnitComponentHolder>()->CargoCapacity;
        // Moves the capacity off the template's value first, so the check fails if the match does
        // nothing. One unit with a holder is enough; the loop's end is reached when there is none.
        holder->CargoCapacity = templates + 10;
        SaveGameUtilities::MatchCargoCapacityToPrefab(*holder);
        EXPECT_EQ(holder->CargoCapacity, templates);
        return;
    }
    FAIL() << "no unit with a holder";
}

TEST_F(SaveGameFactoriesInAWorldTest, ReloadingTheLastSaveLeavesTheRunningGameToTheLoader) {
    startFirstFlightWorld();
    Host::SetDataFolder(MakeTempFolder());
    BinaryWriter writer;
    BinaryWriterExtensions::WriteVersion(writer, Version{1, 6, 0});
    writer.WriteBool(true);
    // The file ends after the header: finding the last save and asking for its load must not
    // depend on the records behind it.
    writer.WriteFloat64(45000);
    for (const int number : {FirstFlightId, -1, 1})
        writer.WriteInt32(number);
    writer.WriteBool(false);
    std::string error;
    ASSERT_TRUE(FileLayer::Get().CreateFolders(SaveGameUtilities::GetSaveDirectory(), error));
    ASSERT_EQ(AtomicFile::Replace(SaveGameUtilities::GetSavePath("AutoSave0"), writer.GetBytes()), std::nullopt);

    const EngineIO::CurrentFormat format{[] { return std::unique_ptr<ISaveGameWriter>(); },
                                         [] { return std::unique_ptr<ISaveGameReader>(new MarkedSaveReader); }};
    RecordingLoader loader;
    EXPECT_TRUE(SaveGameUtilities::TryLoadLastSavedGame(loader));
    ASSERT_EQ(loader.Loads.size(), 1u);
    EXPECT_EQ(loader.Loads[0]->FullSaveGamePath, SaveGameUtilities::GetSavePath("AutoSave0").string());
    // Gives an ending that is put off to a later frame the time to happen before the world is
    // checked.
    RunFrames(2);
    EXPECT_TRUE(engine) << "only the scenes that the loader replaces end the running game";
}

} // namespace
} // namespace gatewake
