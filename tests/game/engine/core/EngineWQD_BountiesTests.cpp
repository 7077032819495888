/*
 * These tests check how the engine keeps bounties per wanted person: adding, removing by item,
 * faction or person, summing up, and the last known place. The engine lists the very items it is
 * given, while the fixture owns them. Everything stands below the switched-off root, so the calls
 * are made by hand and no frame runs.
 */
#include "game/engine/core/EngineTestWorld.h"

#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/universe/sectors/Sector.h"

#include <memory>

namespace gatewake {
namespace {

/// Bounties on two pilots, placed by two factions.
class EngineBountiesTest : public EngineTestWorld {
protected:
    void SetUp() override {
        EngineTestWorld::SetUp();
        wanted = GameObject::Create("Wanted", root)->AddComponent<Person>();
        wanted->UniqueId = 100100;
        pirates = GameObject::Create("Pirates", root)->AddComponent<Faction>();
        police = GameObject::Create("Police", root)->AddComponent<Faction>();
    }

    // Makes an item and lists it in one step. A null source is allowed and stands for a bounty
    // without a faction.
    FactionBountyItem& place(Faction* source, int bounty) {
        auto& item = *items.emplace_back(std::make_unique<FactionBountyItem>());
        item.Source = source;
        item.person = wanted;
        item.Bounty = bounty;
        engine->AddBountyOnPerson(*wanted, item);
        return item;
    }

    // Held by pointer, because the engine and the tests refer to the items by address; a plain
    // vector of items would move them when it grows.
    std::vector<std::unique_ptr<FactionBountyItem>> items;
    Ref<Person> wanted;
    Ref<Faction> pirates;
    Ref<Faction> police;
};

// Adding the same item again changes nothing. When the last item goes, the list goes too, so a
// caller gets null rather than an empty list and has to check for it.
TEST_F(EngineBountiesTest, AnItemIsListedOnceAndTheListGoesWithItsLastItem) {
    FactionBountyItem& item = place(pirates.Get(), 5000);
    engine->AddBountyOnPerson(*wanted, item);
    EXPECT_EQ(engine->GetBountyCountOnPilot(*wanted), 1);

    engine->RemoveBounty(item);
    EXPECT_FALSE(engine->HasPersonGotBounty(*wanted));
    EXPECT_EQ(engine->GetBountiesOnPerson(*wanted), nullptr);
    EXPECT_EQ(engine->GetBountyValueOnPerson(*wanted), 0);
}

// The factions alternate, so that items are taken from the middle and from the end, and the two
// that remain must keep their order.
TEST_F(EngineBountiesTest, RemovingByFactionKeepsTheOthersInOrder) {
    FactionBountyItem& first = place(police.Get(), 1);
    place(pirates.Get(), 2);
    FactionBountyItem& third = place(police.Get(), 3);
    place(pirates.Get(), 4);

    engine->RemoveBountiesOnPersonPlacedByFaction(*wanted, *pirates);
    const auto* left = engine->GetBountiesOnPerson(*wanted);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->size(), 2u);
    EXPECT_TRUE((*left)[0] == &first);
    EXPECT_TRUE((*left)[1] == &third);

    engine->RemoveBountiesOnPersonPlacedByFaction(*wanted, *police);
    EXPECT_EQ(engine->GetBountiesOnPerson(*wanted), nullptr);
}

TEST_F(EngineBountiesTest, TheValueCountsValidItemsOnlyWhileTheCountTakesThemAll) {
    place(pirates.Get(), 5000);
    place(nullptr, 7000);
    EXPECT_EQ(engine->GetBountyCountOnPilot(*wanted), 2);
    // The wanted pilot is in no unit, so no bounty on it is valid.
    EXPECT_EQ(engine->GetBountyValueOnPerson(*wanted), 0);
}

// An item with a sector but no position is passed over instead of being completed from another.
// The second item is the first to have both, and the third, though complete, comes too late.
TEST_F(EngineBountiesTest, TheLastKnownPlaceComesFromTheFirstItemThatHasBoth) {
    const Ref<Sector> near = GameObject::Create("Near", root)->AddComponent<Sector>();
    const Ref<Sector> far = GameObject::Create("Far", root)->AddComponent<Sector>();
    FactionBountyItem& onlySector = place(pirates.Get(), 1);
    onlySector.LastKnownScene = near;
    FactionBountyItem& both = place(pirates.Get(), 2);
    both.LastKnownScene = far;
    both.LastKnownPosition = Vec3(1, 0, 2);
    FactionBountyItem& later = place(police.Get(), 3);
    later.LastKnownScene = near;
    later.LastKnownPosition = Vec3(9, 0, 9);

    const auto found = engine->GetBountyPilotLastKnownPosition(*wanted);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->sector == far);
    EXPECT_EQ(found->Position, Vec3(1, 0, 2));

    engine->RemoveBountiesOnPerson(*wanted);
    EXPECT_FALSE(engine->GetBountyPilotLastKnownPosition(*wanted));
}

// The update writes the sector even when there is none, but leaves the position alone when the
// pilot is in no unit to take one from.
TEST_F(EngineBountiesTest, APilotOnFootKeepsItsLastShipButNotItsLastSector) {
    FactionBountyItem& item = place(pirates.Get(), 1);
    item.LastKnownScene = GameObject::Create("Old", root)->AddComponent<Sector>();
    item.LastKnownPosition = Vec3(4, 0, 4);

    engine->UpdateBountyLastKnownPosition(*wanted);
    EXPECT_FALSE(item.LastKnownScene) << "the pilot is in no sector now";
    EXPECT_EQ(item.LastKnownPosition, Vec3(4, 0, 4));
}

// The text uses the faction's short name and groups the thousands, so 12500 reads "12,500". The
// delay travels with the message as its wait time; the message itself is handed over at once.
TEST_F(EngineBountiesTest, ABountyOnThePlayerIsAnnouncedAfterAPause) {
    pirates->ShortName = "Reds";
    engine->OnBountyPlacedOnPlayer(*pirates, 12500);
    ASSERT_EQ(quickMsg().Messages.size(), 1u);
    EXPECT_EQ(quickMsg().Messages[0].Text, "12,500 bounty placed on you by Reds");
    EXPECT_FLOAT_EQ(quickMsg().Messages[0].WaitTime, EngineWQD::BountyOnPlayerMessageDelay);
}

} // namespace
} // namespace gatewake
