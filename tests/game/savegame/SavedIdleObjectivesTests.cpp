#include "game/savegame/SavedGameWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/economy/MineObjective.h"
#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "game/ai/objectives/economy/AIActiveMineObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/ai/objectives/economy/AITradeRoute.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/universe/units/Unit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gatewake {
namespace {

using Bytes = std::vector<std::uint8_t>;
using State = AIActiveTradeObjective::TradeObjectiveState;

/// A file's trailer, taken apart from its end as the format lays it out: the int32 count of the trailer's bytes
/// before it and "TRLR" last, and before them blocks of a tag, an int32 byte count and the bytes.
struct TakenTrailer {
    explicit TakenTrailer(const Bytes& file) {
        const std::size_t footer = file.size() - 8;
        EXPECT_EQ(std::string(file.end() - 4, file.end()), "TRLR");
        BinaryReader reader(file);
        reader.SetPosition(footer);
        const std::size_t start = footer - static_cast<std::size_t>(reader.ReadInt32());
        sections.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(start));
        reader.SetPosition(start);
        while (reader.GetPosition() < footer) {
            std::string tag = reader.ReadString();
            Bytes bytes(static_cast<std::size_t>(reader.ReadInt32()));
            for (std::uint8_t& byte : bytes)
                byte = reader.ReadByte();
            blocks.emplace_back(std::move(tag), std::move(bytes));
        }
        EXPECT_EQ(reader.GetPosition(), footer) << "the blocks fill the trailer up to its length and magic";
    }

    Bytes* Find(std::string_view tag) {
        for (auto& [blockTag, bytes] : blocks)
            if (blockTag == tag)
                return &bytes;
        return nullptr;
    }

    /// The sections and every block but the one dropped, without the file's check, as a game wrote them before it
    /// checked its files.
    Bytes Rebuild(std::string_view dropped) const {
        BinaryWriter writer;
        writer.WriteBytes(sections.data(), sections.size());
        const std::size_t start = writer.GetPosition();
        for (const auto& [tag, bytes] : blocks) {
            if (tag == dropped || tag == SaveGameTrailer::CheckTag)
                continue;
            writer.WriteString(tag);
            writer.WriteInt32(static_cast<std::int32_t>(bytes.size()));
            writer.WriteBytes(bytes.data(), bytes.size());
        }
        writer.WriteInt32(static_cast<std::int32_t>(writer.GetPosition() - start));
        writer.WriteBytes("TRLR", 4);
        return writer.TakeBytes();
    }

    Bytes sections;
    std::vector<std::pair<std::string, Bytes>> blocks;
};

constexpr std::string_view IdleTag = "AIGroupIdleObjectives";

/// A group whose running objective is a trade, saved in the current format and loaded again.
class SavedIdleObjectives : public SavedGameWorld {
protected:
    void SetUp() override {
        SavedGameWorld::SetUp();
        const Ref<AIGroup> group = GameObject::Create("Group")->AddComponent<AIGroup>();
        group->UniqueId = GroupId;
        group->Init();
        group->SetSector(home.Get());
        const Ref<TradeObjective> definition =
            GameObject::Create("Objective", Ref<GameObject>(&group->GetGameObject()))->AddComponent<TradeObjective>();
        definition->UniqueId = 9001;
        definition->Init();
        const Ref<AIActiveObjective> running = definition->CreateActiveObject();
        group->SetActiveObjective(running.Get());
        trade = running.As<AIActiveTradeObjective>();
    }

    Ref<AIActiveTradeObjective> loadedTrade() const {
        const Ref<AIGroup> read = engine->GetAIGroupByid(GroupId);
        return read ? read->GetActiveObjective().As<AIActiveTradeObjective>() : nullptr;
    }

    static constexpr int GroupId = 7001;
    Ref<AIActiveTradeObjective> trade;
};

TEST_F(SavedIdleObjectives, AnIdleObjectiveStandsInItsTrailerBlockAndAnOlderFileLoadsWithoutIt) {
    trade->SetTradeRoute(std::make_shared<AITradeRoute>());
    trade->SetCurrentState(State::PostSell);
    trade->SetIsIdle(true);
    trade->SetTimeoutTime(1500);
    const Bytes file = Save();

    TakenTrailer trailer(file);
    std::vector<std::string> tags;
    tags.reserve(trailer.blocks.size());
    for (const auto& block : trailer.blocks)
        tags.push_back(block.first);
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(tags.back(), SaveGameTrailer::CheckTag);
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end() - 1)) << "the blocks stand in the order of their tags";
    BinaryReader sectionsEnd(file);
    EXPECT_EQ(SaveGameTrailer::Find(sectionsEnd), trailer.sections.size());
    // One entry: the group 7001, idle, timing out at 1500.
    const Bytes idleBlock = {1, 0, 0, 0, 0x59, 0x1B, 0, 0, 1, 0, 0, 0, 0, 0, 0x70, 0x97, 0x40};
    ASSERT_TRUE(trailer.Find(IdleTag));
    EXPECT_EQ(*trailer.Find(IdleTag), idleBlock);

    Load(file);
    Ref<AIActiveTradeObjective> read = loadedTrade();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsIdle());
    EXPECT_EQ(read->GetTimeoutTime(), 1500);

    // A game from before the block loads the objective as its record and setters leave it: at work, with the
    // time-out of its record.
    Load(trailer.Rebuild(IdleTag));
    read = loadedTrade();
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->IsIdle());
    EXPECT_EQ(read->GetTimeoutTime(), 1500);
    EXPECT_EQ(read->GetCurrentState(), State::PostSell);
}

TEST_F(SavedIdleObjectives, ABlockCountingMoreEntriesThanItHoldsIsRefusedAndOneForAGroupNotInTheFileIsPassedOver) {
    trade->SetIsIdle(true);
    TakenTrailer trailer(Save());
    Bytes* idleBlock = trailer.Find(IdleTag);
    ASSERT_TRUE(idleBlock);
    ASSERT_EQ(idleBlock->size(), 17u);

    (*idleBlock)[0] = 2;
    EXPECT_THROW(Load(trailer.Rebuild("")), BinaryReadError) << "two entries in the bytes of one";

    (*idleBlock)[0] = 1;
    (*idleBlock)[4] = 0x5A;
    Load(trailer.Rebuild(""));
    const Ref<AIActiveTradeObjective> read = loadedTrade();
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->IsIdle()) << "the entry names a group 7002 that the file does not hold";
}

TEST_F(SavedIdleObjectives, AMinerStandsInItsTrailerBlockWithItsAsteroidAndItsState) {
    const Ref<Unit> rock = AddUnit(*MakeClass(UnitType::Asteroid), *home, {500, 0, 0});
    const Ref<Asteroid> asteroid = rock->GetGameObject().AddComponent<Asteroid>();
    asteroid->Init();
    const Ref<AIGroup> miners = GameObject::Create("Miners")->AddComponent<AIGroup>();
    miners->UniqueId = GroupId + 1;
    miners->Init();
    miners->SetSector(home.Get());
    const Ref<MineObjective> definition =
        GameObject::Create("Objective", Ref<GameObject>(&miners->GetGameObject()))->AddComponent<MineObjective>();
    definition->UniqueId = 9002;
    definition->Init();
    const Ref<AIActiveObjective> running = definition->CreateActiveObject();
    miners->SetActiveObjective(running.Get());
    const Ref<AIActiveMineObjective> mine = running.As<AIActiveMineObjective>();
    ASSERT_TRUE(mine);
    mine->SetMineTarget(asteroid.Get());
    ASSERT_EQ(mine->GetMineTarget(), asteroid);

    TakenTrailer trailer(Save());

    // One entry: the group 7002, the asteroid's unit and the state MoveToTarget (1).
    BinaryWriter expected;
    expected.WriteInt32(1);
    expected.WriteInt32(7002);
    expected.WriteInt32(rock->UniqueId);
    expected.WriteInt32(1);
    ASSERT_TRUE(trailer.Find("AIGroupMineTargets"));
    EXPECT_EQ(*trailer.Find("AIGroupMineTargets"), expected.GetBytes());
}

TEST_F(SavedIdleObjectives, ATradeLoadsInItsStateWithItsRouteAsSavedWithoutTheRouteCheckedAgain) {
    // At its buy station, where the check that entering the state makes would now find no station to buy from; and
    // a route that names no station, whose setter leaves the state None.
    for (const State state : {State::Buying, State::None}) {
        SetUp();
        trade->RestoreState(std::make_shared<AITradeRoute>(), state, 0, 990);

        SaveAndLoad();

        const Ref<AIActiveTradeObjective> read = loadedTrade();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetCurrentState(), state);
        EXPECT_TRUE(read->GetTradeRoute()) << static_cast<int>(state);
        EXPECT_EQ(read->GetLastStateChangeTime(), 990);
    }
}

} // namespace
} // namespace gatewake
