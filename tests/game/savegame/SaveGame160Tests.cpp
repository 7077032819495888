#include "game/engine/RunningWorld.h"

#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"

#include <cstring>
#include <limits>

namespace gatewake {
namespace {

/// A block of the trailer that only these tests write: a number, read back once the whole body has been read.
int writtenMark = 0;
std::vector<int> readMarks;

void writeMark(BinaryWriter& writer, EngineWQD&) {
    writer.WriteInt32(writtenMark);
}

void readMark(BinaryReader& reader, EngineWQD&, SaveGameReader160& gameReader) {
    const int mark = reader.ReadInt32();
    gameReader.Defer(SaveGameReader160::ReadPoint::Body, [mark] { readMarks.push_back(mark); });
}

const SaveGameTrailer::Block markBlock{"TestMark", &writeMark, &readMark};

class SaveGame160Test : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        writtenMark = 0;
        readMarks.clear();
    }

    std::shared_ptr<ScenarioLoadData> loadDataFor(const EngineSaveGameHeader& header) const {
        auto loadData = std::make_shared<ScenarioLoadData>();
        loadData->scenarioInfo = controller->GetScenarioInfoById(header.ScenarioInfoId);
        loadData->FullSaveGamePath = header.FullPath;
        loadData->SaveVersion = header.SaveVersion;
        return loadData;
    }
};

TEST_F(SaveGame160Test, AGameComesBackWithItsCountAndTheTrailerAfterTheWholeBody) {
    startFirstFlightWorld();
    Host::SetDataFolder(MakeTempFolder());
    world->SaveGameCount = 4;
    writtenMark = 31;
    const std::size_t units = engine->GetUnits().size();
    const std::int64_t credits = engine->GetLocalPlayer()->GetCredits();
    ASSERT_TRUE(EngineIO::Save(*engine));
    const std::optional<EngineSaveGameHeader> header = SaveGameUtilities::GetMostRecentSaveGame();
    ASSERT_TRUE(header);

    const WorldBase* saved = world.Get();
    controller->ScenarioLoader->LoadScenario(loadDataFor(*header));
    world = waitForWorld("FirstFlightWorld", saved);
    ASSERT_TRUE(world && world->HasInitialised());
    engine = EngineWQD::GetInstance();
    EXPECT_EQ(world->SaveGameCount, 5);
    EXPECT_TRUE(world->CanLoadLastSave);
    EXPECT_EQ(readMarks, std::vector<int>{31});
    EXPECT_EQ(engine->GetUnits().size(), units);
    EXPECT_EQ(engine->GetLocalPlayer()->GetCredits(), credits);
    EXPECT_TRUE(EngineIO::Save(*engine)) << "and it saves again";
}

TEST_F(SaveGame160Test, AFileWhoseHeaderDoesNotReadIsRefusedBeforeAnySection) {
    startFirstFlightWorld();
    BinaryWriter writer;
    EngineIO::GetWriter()->Write(writer, *engine, {});
    std::vector<std::uint8_t> bytes = writer.TakeBytes();
    // Without the trailer, whose check would refuse any change, so that the header's own test is seen.
    BinaryReader whole(bytes);
    bytes.resize(SaveGameTrailer::Find(whole));
    // The time stamp, after the version and the autosave flag.
    const double notADate = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(bytes.data() + 13, &notADate, sizeof notADate);
    const std::size_t units = engine->GetUnits().size();
    world->SaveGameCount = 8;
    BinaryReader reader(bytes);
    EXPECT_THROW(EngineIO::GetReader(EngineIO::SaveVersion)->Read(reader, *engine), BinaryReadError);
    EXPECT_EQ(world->SaveGameCount, 8);
    EXPECT_EQ(engine->GetUnits().size(), units);
    EXPECT_TRUE(readMarks.empty());
}

TEST_F(SaveGame160Test, AFileChangedByASingleByteAfterItWasWrittenIsRefusedBeforeAnySection) {
    startFirstFlightWorld();
    BinaryWriter writer;
    EngineIO::GetWriter()->Write(writer, *engine, {});
    const std::vector<std::uint8_t> saved = writer.TakeBytes();
    // The trailer closes with the check's tag, its byte count and value, the trailer's length and "TRLR".
    const std::size_t checkValue = saved.size() - 12;
    const std::size_t checkTag = checkValue - 4 - SaveGameTrailer::CheckTag.size();
    const std::size_t units = engine->GetUnits().size();
    world->SaveGameCount = 8;
    // A flip in the trailer's length or "TRLR" leaves a file without a trailer, refused once the sections are read.
    for (const std::size_t position : {std::size_t{20}, saved.size() / 2, checkTag, checkValue}) {
        std::vector<std::uint8_t> bytes = saved;
        bytes[position] ^= 0x10;
        BinaryReader reader(bytes);
        EXPECT_THROW(EngineIO::GetReader(EngineIO::SaveVersion)->Read(reader, *engine), BinaryReadError)
            << "a byte flipped at " << position << " of " << saved.size();
    }
    EXPECT_EQ(world->SaveGameCount, 8);
    EXPECT_EQ(engine->GetUnits().size(), units);
    EXPECT_TRUE(readMarks.empty());
}

} // namespace
} // namespace gatewake
