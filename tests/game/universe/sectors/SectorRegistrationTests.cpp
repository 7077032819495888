/*
 * Initialises sectors while an engine is running and checks the ids they register under. Init is
 * the step that enters a sector with the engine, gives it an id if it has none and reports an id
 * already in use, and destroying a sector takes its entry out again.
 */
#include "game/universe/support/RunningGame.h"

#include "game/engine/world/WorldBase.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

using SectorRegistration = RunningGame;

// An id of -1 means none yet. Name and id are set before Init, because Init reads them to register
// the sector.
Ref<Sector> MakeSector(const std::string& name, int id = -1) {
    const Ref<Sector> sector = GameObject::Create(name)->AddComponent<Sector>();
    sector->Name = name;
    sector->UniqueId = id;
    sector->Init();
    return sector;
}

TEST_F(SectorRegistration, SectorsWithoutIdsTakeTheFirstFreeOnesAndAGivenIdIsKept) {
    // The sector with 100001 comes first on purpose: the next one takes 100000, and the one after
    // that has to skip to 100002.
    const Ref<Sector> placed = MakeSector("Placed", 100001);
    const Ref<Sector> first = MakeSector("First");
    const Ref<Sector> second = MakeSector("Second");

    EXPECT_EQ(first->UniqueId, 100000);
    EXPECT_EQ(second->UniqueId, 100002);
    EXPECT_EQ(placed->UniqueId, 100001);
    EXPECT_TRUE(first->IsValid());
    EXPECT_EQ(engine->GetSectorById(100002), second);
    EXPECT_EQ(first->GetEngine(), engine);
}

TEST_F(SectorRegistration, ARepeatedIdIsReportedAndTheFirstHolderKeepsIt) {
    const Ref<Sector> first = MakeSector("First", 7);
    Ref<Sector> repeat;
    {
        const ExpectedError error("has non-unique id. Existing: [Sector \"First\" ID:7]");
        repeat = MakeSector("Repeat", 7);
    }
    EXPECT_TRUE(repeat->IsValid());
    EXPECT_EQ(engine->GetSectorById(7), first);

    // The repeat never held the entry for 7, so its end must leave the first sector registered.
    // Only the end of the first one empties the entry.
    DestroyImmediate(repeat->GetGameObject());
    EXPECT_EQ(engine->GetSectorById(7), first);
    DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(engine->GetSectorById(7), nullptr);
}

TEST_F(SectorRegistration, TheActiveSectorIsTheEnginesAndTheGateDistanceScalesTheWorlds) {
    const Ref<Sector> sector = MakeSector("Alpha");
    const Ref<WorldBase> world = GameObject::Create("World")->AddComponent<WorldBase>();
    world->GateDistance = 3000;
    sector->GateDistanceMultiplier = 1.5f;

    // The world's distance of 3000 times the sector's multiplier of 1.5 gives 4500.
    EXPECT_FLOAT_EQ(sector->GetActualGateDistance(*world), 4500);
    EXPECT_FALSE(sector->IsActive());
}

} // namespace

} // namespace gatewake
