/*
 * Follows a bounty from placement to its end and checks that the money adds up at each stage.
 * BountyHelper puts an item on the placing faction's board, the engine lists that same item under
 * the person it is on, and a kill, a payoff, a truce or the loss of the placing faction takes it
 * away again. Kills are reported straight to the engine with NotifyPilotKilled, so no combat is
 * simulated. The expected balances build on the credits given in SetUp, so changing those amounts
 * breaks the sums in many tests.
 */
#include "game/factions/FactionModelWorld.h"

#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/bounties/FactionBountySeeder.h"
#include "game/factions/diplomacy/TruceHelper.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/util/LogWrapper.h"

namespace gatewake {
namespace {

/// The player's faction with its pilot, two rich AI factions that own a station each, and an outlaw pilot.
class Bounties : public FactionModelWorld {
protected:
    void SetUp() override {
        // The base fixture has to run first, because it makes the ship class that addPilot uses
        // further down.
        FactionModelWorld::SetUp();
        sector = addSector("Sector", 0);
        player = makeFaction("Player");
        navy = makeFaction("Navy");
        guild = makeFaction("Guild");
        outlaws = makeFaction("Outlaws");
        for (const Ref<Faction>& faction : {navy, guild}) {
            // The tests count from this balance: a navy that places 6000 stands at 94000, and a
            // refund brings it back to 100000.
            faction->SetCredits(100000);
            // Credits alone do not entitle a faction to place a bounty; it also needs a ship or
            // station, which this gives it.
            addStation(*sector, faction.Get());
        }
        playerPilot = addPilot(*player, *sector, "Ace");
        // GamePlayer sits on the pilot's own object, so the pilot must exist by now. The assertion
        // that follows stops the test here if the faction is not recognised as the player's,
        // instead of letting it fail later on a missing message.
        engine->SetLocalPlayer(playerPilot->GetGameObject().AddComponent<GamePlayer>());
        ASSERT_TRUE(player->IsPlayerFaction());
        outlaw = addPilot(*outlaws, *sector, "Rook");
    }

    // The engine may hand back null for a person without bounties, and this turns it into an empty
    // list so that tests can ask for size or emptiness directly. The result is a copy, so a later
    // kill or truce does not alter a list already fetched.
    std::vector<Ref<FactionBountyItem>> onPerson(const Person& person) const {
        const std::vector<Ref<FactionBountyItem>>* items = engine->GetBountiesOnPerson(person);
        return items ? *items : std::vector<Ref<FactionBountyItem>>{};
    }

    Ref<Sector> sector;
    Ref<Faction> player;
    Ref<Faction> navy;
    Ref<Faction> guild;
    Ref<Faction> outlaws;
    Ref<Person> playerPilot;
    Ref<Person> outlaw;
};

TEST_F(Bounties, EveryFactionHasABoardThatKnowsItsFaction) {
    ASSERT_TRUE(navy->GetBountyBoard());
    EXPECT_EQ(navy->GetBountyBoard()->GetFaction(), navy);
}

TEST_F(Bounties, BountiesRoundDownToFiveHundredAndARepeatGrowsTheOneItem) {
    // 499.9 holds no whole step of 500, so no item is made and the result is null. 1499.9 holds
    // two steps and becomes 1000.
    EXPECT_FALSE(BountyHelper::AddBountyWithRounding(*navy, *outlaw, 499.9f));
    const Ref<FactionBountyItem> item = BountyHelper::AddBountyWithRounding(*navy, *outlaw, 1499.9f);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Bounty, 1000);
    EXPECT_EQ(item->LastKnownPilottedShip, outlaw->GetCurrentUnit());
    EXPECT_EQ(item->LastKnownScene, sector);

    // A faction keeps one item per target: the second call returns the same object, grown from
    // 1000 to 3000.
    EXPECT_EQ(BountyHelper::AddBounty(*navy, *outlaw, 2000), item);
    EXPECT_EQ(item->Bounty, 3000);
    // Another source gets an item of its own, so the person now has two while the navy's board
    // still has one. The total is 3000 + 500 = 3500.
    BountyHelper::AddBounty(*guild, *outlaw, 500);
    EXPECT_EQ(onPerson(*outlaw).size(), 2u);
    EXPECT_EQ(navy->GetBountyBoard()->GetBountyItems().size(), 1u);
    EXPECT_EQ(outlaw->GetTotalBounty(), 3500);
    EXPECT_TRUE(BountyHelper::IsBountyPlacedOnUnitPilot(*outlaw->GetCurrentUnit()));
}

TEST_F(Bounties, PlacingTakesTheCreditsOnlyWhenTheBountyExists) {
    {
        // The guard lives in its own block so that it covers this one call. An amount of zero
        // counts as a failed placement and must leave the balance alone.
        const ExpectedError failed("Failed to place bounty", LogWrapper::LogMsgs());
        BountyHelper::PlaceBountyWithNotifications(*navy, *outlaw, 0);
    }
    EXPECT_EQ(navy->GetCredits(), 100000);

    // A faction without a board cannot hold the bounty; its credits stay where they were.
    navy->SetBountyBoard(nullptr);
    {
        // Two errors are expected from the single call below: one for the missing board and one
        // for the placement that failed because of it.
        const ExpectedError refused("does not have a bounty board");
        const ExpectedError failed("Failed to place bounty", LogWrapper::LogMsgs());
        BountyHelper::PlaceBountyWithNotifications(*navy, *outlaw, 8000);
    }
    EXPECT_EQ(navy->GetCredits(), 100000);
    EXPECT_TRUE(onPerson(*outlaw).empty());

    BountyHelper::PlaceBountyWithNotifications(*guild, *outlaw, 8000);
    // A successful placement takes 8000 from 100000 but leaves no entry in the recent
    // transactions. It also gives the target's faction an attitude toward the one that placed it.
    EXPECT_EQ(guild->GetCredits(), 92000);
    EXPECT_TRUE(guild->GetRecentTransactions().empty());
    EXPECT_TRUE(outlaws->HasAttitudeToFaction(*guild));
}

TEST_F(Bounties, ABountyOnThePlayerIsAnnounced) {
    BountyHelper::PlaceBountyWithNotifications(*navy, *playerPilot, 12000);
    // The whole list is compared, so a second announcement would fail the test as surely as a
    // wrong text.
    EXPECT_EQ(quickMsg().GetTexts(), std::vector<std::string>{"12,000 bounty placed on you by Navy"});
}

TEST_F(Bounties, OnlyAFactionWithTheCreditsAndAShipOrStationMayPlace) {
    // 5000 is accepted and 4999 refused even though the navy could afford it, so there is a lower
    // limit as well as the balance. 100001 is one credit more than the navy owns.
    EXPECT_TRUE(BountyHelper::CanFactionPlaceBounty(*navy, 5000));
    EXPECT_FALSE(BountyHelper::CanFactionPlaceBounty(*navy, 4999));
    EXPECT_FALSE(BountyHelper::CanFactionPlaceBounty(*navy, 100001));
    const Ref<Faction> empty = makeFaction("Empty");
    empty->SetCredits(100000);
    EXPECT_FALSE(BountyHelper::CanFactionPlaceBounty(*empty, 5000));
}

TEST_F(Bounties, AKillPaysTheKillerAndTheReleaseRefundsOnlyWhatWasNotPaid) {
    BountyHelper::PlaceBountyWithNotifications(*navy, *outlaw, 6000);
    BountyHelper::PlaceBountyWithNotifications(*guild, *outlaw, 5000);

    engine->NotifyPilotKilled(*outlaw, player.Get());

    // The player's faction starts with 10000 and collects both bounties, 6000 + 5000. The sources
    // stay at 94000 and 95000, because releasing a paid item must not refund it as well.
    EXPECT_EQ(player->GetCredits(), 10000 + 11000);
    EXPECT_EQ(navy->GetCredits(), 94000);
    EXPECT_EQ(guild->GetCredits(), 95000);
    EXPECT_TRUE(onPerson(*outlaw).empty());
    EXPECT_FALSE(navy->GetBountyBoard()->HasAnyBounty());
    // The comparison adds 1 for a match, so the sum counts the messages: one for each of the two
    // sources.
    int received = 0;
    for (const auto& message : engine->GetLocalPlayer()->GetMessages())
        received += message->SubjectText == "Bounty Received";
    EXPECT_EQ(received, 2);
}

TEST_F(Bounties, APilotKilledByAnotherFactionPaysItOnceAndThePlayerNothing) {
    BountyHelper::PlaceBountyWithNotifications(*navy, *outlaw, 6000);
    const std::int64_t playerCredits = player->GetCredits();

    // Another faction's kill, then the player's shot at a pilot already dead.
    engine->NotifyPilotKilled(*outlaw, guild.Get());
    engine->NotifyPilotKilled(*outlaw, player.Get());

    // The first notice pays 6000 and removes the item, so the second finds nothing left to pay for
    // the same pilot.
    EXPECT_EQ(guild->GetCredits(), 100000 + 6000);
    EXPECT_EQ(navy->GetCredits(), 94000);
    EXPECT_EQ(player->GetCredits(), playerCredits);
    EXPECT_TRUE(onPerson(*outlaw).empty());
    // The log is checked besides the balance, since a payment that was later taken back would
    // leave the credits equal.
    for (const FactionTransaction& transaction : player->GetRecentTransactions())
        EXPECT_NE(transaction.TransactionType, FactionTransactionType::Bounty);
}

TEST_F(Bounties, ThePlayerKilledWhileHuntingLeavesTheBountyStandingForTheNextTry) {
    BountyHelper::PlaceBountyWithNotifications(*navy, *outlaw, 6000);
    const std::int64_t playerCredits = player->GetCredits();

    // The bounty belongs to the outlaw, so the death of the hunter does not touch it, and a later
    // kill still pays the full 6000.
    engine->NotifyPilotKilled(*playerPilot, outlaws.Get());
    EXPECT_EQ(player->GetCredits(), playerCredits);
    ASSERT_EQ(onPerson(*outlaw).size(), 1u);
    EXPECT_TRUE(navy->GetBountyBoard()->HasBounty(*outlaw));

    engine->NotifyPilotKilled(*outlaw, player.Get());
    EXPECT_EQ(player->GetCredits(), playerCredits + 6000);
}

TEST_F(Bounties, WithoutAKillerEverySourceGetsItsBountyBack) {
    BountyHelper::PlaceBountyWithNotifications(*navy, *outlaw, 6000);
    // With a null killer there is nobody to pay, so the 6000 goes back to the navy. Unlike the
    // placement, the refund is logged as a bounty transaction.
    engine->NotifyPilotKilled(*outlaw, nullptr);
    EXPECT_EQ(navy->GetCredits(), 100000);
    ASSERT_FALSE(navy->GetRecentTransactions().empty());
    EXPECT_EQ(navy->GetRecentTransactions().front().TransactionType, FactionTransactionType::Bounty);
    EXPECT_TRUE(onPerson(*outlaw).empty());
}

TEST_F(Bounties, ATruceReleasesOnlyThatFactionsBountiesOnThePlayer) {
    BountyHelper::PlaceBountyWithNotifications(*navy, *playerPilot, 6000);
    BountyHelper::PlaceBountyWithNotifications(*guild, *playerPilot, 7000);
    navy->SetAsHostileTo(*player, 0, false, false);

    TruceHelper::PlayerMakeTruceWithCreditsExchange(*player, playerPilot.Get(), *navy, 2000);

    EXPECT_EQ(player->GetCredits(), 8000);
    // The navy paid 6000 to place the bounty, gets it back when the truce releases it, and
    // receives the 2000 on top.
    EXPECT_EQ(navy->GetCredits(), 100000 + 2000);
    EXPECT_FALSE(navy->IsHostileTo(player.Get()));
    ASSERT_EQ(onPerson(*playerPilot).size(), 1u);
    EXPECT_EQ(onPerson(*playerPilot).front()->Source, guild);
}

TEST_F(Bounties, PayingOffMovesTheTotalAndRemovesTheItemsWithoutARefund) {
    BountyHelper::PlaceBountyWithNotifications(*navy, *playerPilot, 6000);
    // AddBounty raises the item without charging the navy, so 7000 stands on the player although
    // 6000 was paid for it.
    BountyHelper::AddBounty(*navy, *playerPilot, 1000);
    BountyHelper::PlaceBountyWithNotifications(*guild, *playerPilot, 7000);
    EXPECT_EQ(BountyHelper::GetTotalBountyPlacedOnPersonByFaction(*playerPilot, *navy), 7000);
    player->SetCredits(20000);

    BountyHelper::PayOffBountyPlacedByFaction(*engine, *playerPilot, *navy);

    EXPECT_EQ(player->GetCredits(), 13000);
    // The 7000 from the player is the whole gain, 94000 to 101000. A refund of the removed item
    // would push it higher.
    EXPECT_EQ(navy->GetCredits(), 94000 + 7000);
    EXPECT_FALSE(navy->GetBountyBoard()->HasAnyBounty());
    EXPECT_EQ(onPerson(*playerPilot).size(), 1u);
}

TEST_F(Bounties, ADestroyedFactionTakesItsBountiesWithIt) {
    BountyHelper::PlaceBountyWithNotifications(*navy, *outlaw, 6000);
    BountyHelper::PlaceBountyWithNotifications(*guild, *outlaw, 6000);
    navy->SafeDestroy();
    ASSERT_EQ(onPerson(*outlaw).size(), 1u);
    EXPECT_EQ(onPerson(*outlaw).front()->Source, guild);
}

TEST_F(Bounties, ABoardHandsOutAPaidItemAndTrimsOnlyItself) {
    const Ref<FactionBountyItem> item = BountyHelper::AddBounty(*navy, *outlaw, 1000);
    item->Bounty = 0;
    Ref<FactionBountyItem> found;
    // An amount of zero does not count as a bounty, yet the item is still handed out through the
    // second argument. Callers must go by the returned flag, not by whether found is set.
    EXPECT_FALSE(navy->GetBountyBoard()->TryGetBounty(*outlaw, found));
    EXPECT_EQ(found, item);
    EXPECT_FALSE(navy->GetBountyBoard()->HasBounty(*outlaw));

    outlaw->SetCurrentUnit(nullptr);
    navy->GetBountyBoard()->TrimInvalids();
    EXPECT_FALSE(navy->GetBountyBoard()->HasAnyBounty());
}

TEST_F(Bounties, SeedingPutsBountiesOnlyOnPilotsOfFactionsLikedBelowMinusHalf) {
    // The limit is exclusive: an opinion of exactly -0.5 gets no bounty, while -0.6 below does.
    navy->SetOpinionWith(*outlaws, -0.5f);
    FactionBountySeeder::Seed(*navy, 1000);
    EXPECT_TRUE(onPerson(*outlaw).empty());

    // A ship class worth little next to the navy's worth, and a certain draw.
    shipClass->SaleCost = 20000;
    navy->SetOpinionWith(*outlaws, -0.6f);
    FactionBountySeeder::Seed(*navy, 1000);
    ASSERT_EQ(onPerson(*outlaw).size(), 1u);
    const int bounty = onPerson(*outlaw).front()->Bounty;
    // The amount is drawn at random, so its range and its step of 500 are checked instead of one
    // value. Seeding does not charge the faction, whose credits stay at 100000.
    EXPECT_GE(bounty, 2500);
    EXPECT_LE(bounty, 10000);
    EXPECT_EQ(bounty % 500, 0);
    EXPECT_EQ(navy->GetCredits(), 100000);
}

TEST_F(Bounties, AfterTheGroupsTakeTheirStartsEachSeededBountyIsLastSeenWhereItsPilotStarts) {
    const Ref<FactionBountyItem> item = BountyHelper::AddBounty(*navy, *outlaw, 5000);
    ASSERT_TRUE(item);
    // The new game sends the outlaw's ship a sector along its way after the bounty is placed.
    const Ref<Sector> away = addSector("Away", 20000);
    const Ref<Unit> ship = outlaw->GetCurrentUnit();
    ship->SetSector(away.Get());
    ship->GetTransform().SetPosition({300, 0, -40});
    // Moving the ship does not update the item, which keeps the place noted when it was made. That
    // is why RefreshLastKnownPlaces has to run after ships have been moved.
    ASSERT_EQ(item->LastKnownScene, sector);

    FactionBountySeeder::RefreshLastKnownPlaces(*navy);
    EXPECT_EQ(item->LastKnownScene, away);
    EXPECT_EQ(item->LastKnownPilottedShip, ship);
    ASSERT_TRUE(item->LastKnownPosition);
    EXPECT_EQ(*item->LastKnownPosition, Vec3(300, 0, -40));
}

} // namespace
} // namespace gatewake
