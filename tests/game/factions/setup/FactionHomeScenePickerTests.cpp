/*
 * Checks the weights that sectors get as a faction's home and the sector an AI then picks. The
 * fixture offers an empty sector and one with an asteroid cluster, and the tests vary the
 * faction's type, its stations and a rival's home. Candidate lists are compared directly, while
 * picking is tested where at most one candidate is left, so that chance cannot affect the result.
 */
#include "game/factions/FactionModelWorld.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/setup/FactionHomeScenePicker.h"
#include "game/universe/unitclasses/UnitClass.h"

#include <algorithm>

namespace gatewake {
namespace {

class FactionHomeScenePickerTest : public FactionModelWorld {
protected:
    void SetUp() override {
        FactionModelWorld::SetUp();
        clusterClass = MakeClass(UnitType::AsteroidCluster);
        // Stations of this class count towards a home, unlike the defence turret built in the last
        // test.
        stationClass->stationPurpose = StationPurpose::TradeStation;
        plain = addSector("Plain", 0);
        rocks = addSector("Rocks", 10000);
        cluster = addUnit(*clusterClass, *rocks, nullptr);
    }

    /// A faction of the type with an AI, in the engine's faction list.
    Ref<FactionAIBase> makeAI(const std::string& name, FactionType type) {
        const Ref<Faction> faction = makeFaction(name);
        faction->factionType = type;
        // Looked up first so that a faction already in the engine's list is not entered twice.
        if (std::ranges::find(engine->Factions, faction) == engine->Factions.end())
            engine->Factions.push_back(faction);
        const Ref<FactionAIBase> ai = GameObject::Create("AI", faction->GetGameObject())->AddComponent<FactionAIBase>();
        ai->Init();
        return ai;
    }

    // Gives 0 for a sector that is not in the list, so a test expecting a positive weight also
    // proves that the sector is a candidate.
    static float weightOf(const std::vector<FactionHomeScenePicker::HomeSceneItem>& items, const Sector& sector) {
        for (const FactionHomeScenePicker::HomeSceneItem& item : items)
            if (item.sector == &sector)
                return item.Weight;
        return 0;
    }

    Ref<UnitClass> clusterClass;
    Ref<Unit> cluster;
    Ref<Sector> plain;
    Ref<Sector> rocks;
};

TEST_F(FactionHomeScenePickerTest, AMinerWithoutStationsMakesItsHomeAmongTheAsteroidsOrHasNone) {
    const Ref<FactionAIBase> miner = makeAI("Miner", FactionType::Miner);
    const std::vector<FactionHomeScenePicker::HomeSceneItem> items =
        FactionHomeScenePicker::GetItems(*engine, *miner->GetFaction());
    // The plain sector is missing altogether, not just weighted low, so the pick below has a
    // single possible result.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sector, rocks);
    EXPECT_EQ(items[0].Weight, 30);
    EXPECT_EQ(miner->PickHomeScene(), rocks);

    // A trader shuns the rocks but may live there.
    const Ref<FactionAIBase> trader = makeAI("Trader", FactionType::Trader);
    const auto traderItems = FactionHomeScenePicker::GetItems(*engine, *trader->GetFaction());
    // A quarter of the plain sector's 10: unattractive, but still on the list.
    EXPECT_EQ(weightOf(traderItems, *rocks), 2.5f);
    EXPECT_EQ(weightOf(traderItems, *plain), 10);

    // Without asteroids anywhere a miner has no home.
    cluster->SetSector(nullptr);
    // Has to exist before the pick, which reports the failure as well as returning null.
    const ExpectedError error("Failed to pick home scene");
    EXPECT_EQ(miner->PickHomeScene(), nullptr);
}

TEST_F(FactionHomeScenePickerTest, AFactionLivesWhereItsStationsAreAndNaviesAvoidEachOthersHomes) {
    const Ref<FactionAIBase> navy = makeAI("Navy", FactionType::Navy);
    const Ref<FactionAIBase> rival = makeAI("Rival", FactionType::Navy);
    // Set directly instead of picked, so the rival's claim on the rocks is certain.
    rival->HomeSector = rocks;
    const auto items = FactionHomeScenePicker::GetItems(*engine, *navy->GetFaction());
    // 10 - 15 - 2, raised to the minimum, against an empty sector.
    EXPECT_EQ(weightOf(items, *rocks), 1);
    // The rival's home lowers the weight of its own sector and leaves this one at the full 10.
    EXPECT_EQ(weightOf(items, *plain), 10);

    // With stations only their sectors count, 10 for each station; turrets do not count.
    addStation(*plain, navy->GetFaction().Get());
    addStation(*plain, navy->GetFaction().Get());
    const Ref<UnitClass> turretClass = MakeClass(UnitType::Station);
    turretClass->stationPurpose = StationPurpose::Defence;
    // Placed in the other sector on purpose: if turrets counted, the rocks would join the list and
    // its size would be 2.
    addUnit(*turretClass, *rocks, navy->GetFaction().Get());
    const auto owned = FactionHomeScenePicker::GetItems(*engine, *navy->GetFaction());
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].sector, plain);
    // The 10 of an empty sector plus 2 stations at 10 each: 10 + 20 = 30.
    EXPECT_EQ(owned[0].Weight, 30);
}

} // namespace
} // namespace gatewake
