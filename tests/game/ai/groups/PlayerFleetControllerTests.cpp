/*
 * Tests the controller that keeps the player's list of fleets, which are AI groups addressed by a
 * zero-based index. The list is filled up to MaxPlayerFleets either by raising WorldLoaded or by
 * calling CreateAIGroupsAsNeeded directly. The tests then cover destroyed fleets, a missing player
 * or faction, ship capacity and the number shown in ship names. Settings and the player person
 * must be arranged before the top-up, because it reads them at that moment.
 */
#include "support/TestSupport.h"

#include "game/ai/support/SpawningWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/util/text/UnitNamer.h"

namespace gatewake {

class PlayerFleetControllerSteps : public SpawningWorld {
protected:
    PlayerFleetController& fleets() const { return *engine->FleetController; }

    /// Puts that many ships of the guild, each with its own pilot, into the group.
    void AddPilots(AIGroup& group, int count) {
        for (int i = 0; i < count; ++i) {
            // Ships stand 50 apart along x, at 0, 50, 100 and so on, starting from 0 again in each
            // call.
            const Ref<Unit> ship = AddShip(*shipClass, guild.Get(), {i * 50.0, 0, 0});
            OrdersHelper::FindOrCreateController(*ship, true)->SetAIGroup(&group);
        }
    }

    void SetUp() override {
        SpawningWorld::SetUp();
        shipClass = MakeShipClass("Frigate");
    }

    Ref<UnitClass> shipClass;
};

TEST_F(PlayerFleetControllerSteps, TheWorldLoadingTopsTheFleetsUpOnceAndKeepsThemWhenEmpty) {
    settings().MaxPlayerFleets = 3;
    const Ref<Unit> flagship = AddShip(*shipClass, guild.Get(), {300, 0, 400});
    // The player pilots the flagship, and the new fleets are expected at its position and in its
    // sector.
    flagship->GetComponents()->SetPilot(playerPerson.Get());
    player->GetTransform().SetPosition({300, 0, 400});

    engine->WorldLoaded.Raise(*engine);
    // Raised twice on purpose: with a maximum of 3 the list must still hold three fleets, not six.
    engine->WorldLoaded.Raise(*engine);

    ASSERT_EQ(fleets().GetGroups().size(), 3u);
    for (const Ref<AIGroup>& fleet : fleets().GetGroups()) {
        EXPECT_EQ(fleet->GetFaction(), guild);
        EXPECT_EQ(fleet->GetSector(), home);
        EXPECT_THAT(fleet->GetTransform().GetPosition(), IsNear(Vec3{300, 0, 400}, 1e-9));
        // With this setting off, a fleet without pilots stays in existence, which the empty fleets
        // here depend on.
        EXPECT_FALSE(fleet->Settings->DestroyWhenNoPilots);
        EXPECT_TRUE(fleets().IsPlayerFleet(*fleet));
    }

    // A fleet destroyed by other means leaves the list at the next top-up, and those after it move down.
    const Ref<AIGroup> second = fleets().GetGroup(1);
    const Ref<AIGroup> third = fleets().GetGroup(2);
    // Only the object dies here. Its slot stays in the list, so index 0 still refers to the dead
    // fleet until the next top-up.
    DestroyImmediate(Ref<GameObject>(&fleets().GetGroup(0)->GetGameObject()));
    // Until then the gone fleet counts no ship and takes none.
    EXPECT_EQ(fleets().GetFleetShipCount(0), 0);
    EXPECT_FALSE(fleets().CanAssignNewShipsToFleet(0, 1));
    fleets().CreateAIGroupsAsNeeded();
    ASSERT_EQ(fleets().GetGroups().size(), 3u);
    // The survivors move from 1 and 2 to 0 and 1, and a new fleet fills index 2 to reach three
    // again.
    EXPECT_EQ(fleets().GetGroup(0), second);
    EXPECT_EQ(fleets().GetGroup(1), third);

    // A list longer than the maximum is not shortened.
    settings().MaxPlayerFleets = 2;
    fleets().CreateAIGroupsAsNeeded();
    EXPECT_EQ(fleets().GetGroups().size(), 3u);
}

TEST_F(PlayerFleetControllerSteps, NoFleetsAreMadeWithoutAPlayerFaction) {
    // The person remains and only the faction is taken away, which is enough to stop the top-up
    // with a warning.
    playerPerson->SetFaction(nullptr);
    LogRecorder log;
    fleets().CreateAIGroupsAsNeeded();
    EXPECT_TRUE(fleets().GetGroups().empty());
    EXPECT_TRUE(log.HasWarning("Could not create groups for player. No player found or does not have faction"));
}

TEST_F(PlayerFleetControllerSteps, OnlyAWorldThatHasAPlayerToSpawnWarnsOfHavingNone) {
    const Ref<GameObject> dormant = GameObject::Create("Dormant");
    dormant->SetActive(false);
    const Ref<WorldBase> world = GameObject::Create("World", dormant)->AddComponent<WorldBase>();
    engine->world = world;
    engine->SetLocalPlayer(nullptr);
    const std::string warning = "Could not create groups for player. No player found or does not have faction";
    {
        LogRecorder log;
        engine->WorldLoaded.Raise(*engine);
        EXPECT_TRUE(fleets().GetGroups().empty());
        EXPECT_FALSE(log.HasWarning(warning)) << "as behind the main menu, nobody there commands fleets";
    }
    // Having a player prefab is what makes a missing player worth a warning; the world had none
    // during the first raise.
    world->PlayerPrefab = player;
    // The second raise is checked on a controller that did not receive the first one.
    const Ref<PlayerFleetController> next =
        GameObject::Create("Next", Ref<GameObject>(&engine->GetGameObject()))->AddComponent<PlayerFleetController>();
    // A new recorder, so nothing logged during the first raise can satisfy the check below.
    LogRecorder log;
    engine->WorldLoaded.Raise(*engine);
    EXPECT_TRUE(next->GetGroups().empty());
    EXPECT_TRUE(log.HasWarning(warning)) << "the player it spawns is missing";
}

TEST_F(PlayerFleetControllerSteps, AFleetTakesSixShipsAndNamesTheIndexOfItsPilots) {
    settings().MaxPlayerFleets = 2;
    const Ref<Unit> flagship = AddShip(*shipClass, guild.Get());
    flagship->GetComponents()->SetPilot(playerPerson.Get());
    fleets().CreateAIGroupsAsNeeded();
    AIGroup& second = *fleets().GetGroup(1);

    AddPilots(second, 5);
    EXPECT_EQ(fleets().GetFleetShipCount(1), 5);
    // The limit is six: 5 + 1 fits, 5 + 2 does not. After one more ship even a single one is
    // refused, while the empty fleet 0 can take all six.
    EXPECT_TRUE(fleets().CanAssignNewShipsToFleet(1, 1));
    EXPECT_FALSE(fleets().CanAssignNewShipsToFleet(1, 2));
    AddPilots(second, 1);
    EXPECT_FALSE(fleets().CanAssignNewShipsToFleet(1, 1));
    EXPECT_TRUE(fleets().CanAssignNewShipsToFleet(0, 6));

    const Ref<Unit> member = second.GetControlledUnitComponents()[0]->GetUnit();
    EXPECT_EQ(fleets().GetUnitFleetIndex(*member), 1);
    EXPECT_FALSE(fleets().GetUnitFleetIndex(*AddShip(*shipClass, guild.Get())));
    // Two fleets make 0 and 1 the valid indices; one step outside on either side gives a null
    // reference instead of failing.
    EXPECT_FALSE(fleets().GetGroup(-1));
    EXPECT_FALSE(fleets().GetGroup(2));

    // The fleet number follows the faction in a ship's label.
    bool showingShipName = false;
    // The label counts from 1, so the fleet at index 1 appears as 2.
    EXPECT_THAT(UnitNamer::GetNameWithFactionAndFleet(*member, false, false, showingShipName),
                testing::EndsWith(" [2]"));
}

} // namespace gatewake
