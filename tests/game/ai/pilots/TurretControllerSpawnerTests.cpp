/*
 * Checks that defence stations receive a pilot and a group of their own, both from the pass over
 * the whole world and from the call for a single turret. The pass must be repeatable, since it
 * runs again at each world start, and must leave other units and already piloted turrets as they
 * are.
 */
#include "support/TestSupport.h"

#include "game/ai/support/SpawningWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/pilots/TurretControllerSpawner.h"

namespace gatewake {

class TurretControllerSpawnerSteps : public SpawningWorld {
protected:
    void SetUp() override {
        SpawningWorld::SetUp();
        engine->TurretGroupPrefab = MakeGroupTemplate("TurretGroup");
        engine->TurretControllerPrefab = MakePilotTemplate("TurretPilot");
        turretClass = MakeClass(UnitType::Station);
        // A turret is recognised by its class: a station whose purpose is defence. The frigate in
        // the first test lacks this and gets no group.
        turretClass->stationPurpose = StationPurpose::Defence;
    }

    Ref<UnitClass> turretClass;
};

TEST_F(TurretControllerSpawnerSteps, EveryTurretGetsAGroupOfItsOwnAndAPilotNamedAutoPilot) {
    const Ref<Unit> first = AddShip(*turretClass, guild.Get(), {100, 0, 0});
    const Ref<Unit> second = AddShip(*turretClass, guild.Get(), {-100, 0, 0});
    const Ref<Unit> ship = AddShip(*MakeShipClass("Frigate"), guild.Get());
    const Ref<TurretControllerSpawner> spawner = GameObject::Create("Turrets")->AddComponent<TurretControllerSpawner>();

    spawner->SpawnTurretGroups(*engine);

    EXPECT_FALSE(OrdersHelper::FindGroupFromController(*ship));
    for (const Ref<Unit>& turret : {first, second}) {
        const Ref<AIUnitController> pilot = OrdersHelper::FindController(*turret);
        ASSERT_TRUE(pilot);
        EXPECT_EQ(pilot->GetPilottedUnit(), turret);
        EXPECT_EQ(pilot->GetPerson()->Name, "AutoPilot");
        EXPECT_TRUE(pilot->GetPerson()->DestroyGameObjectOnKill);
        const Ref<AIGroup> group = pilot->GetAIGroup();
        ASSERT_TRUE(group);
        EXPECT_EQ(group->GetFaction(), guild);
        EXPECT_EQ(group->GetSector(), home);
        EXPECT_THAT(group->GetTransform().GetPosition(), IsNear(turret->GetTransform().GetPosition(), 1e-9));
        // The lowest threshold there is.
        EXPECT_NEAR(group->GetAggression(), 1, 1e-3);
    }
    // Turrets of the same faction still do not share a group.
    EXPECT_NE(OrdersHelper::FindGroupFromController(*first), OrdersHelper::FindGroupFromController(*second));

    // At the next world start the turret keeps its group, whose aggression is set again.
    const Ref<AIGroup> kept = OrdersHelper::FindGroupFromController(*first);
    // Lowered first, so that the second pass has something to restore; otherwise an untouched
    // value would look the same as one set again.
    kept->SetAggression(0.2f);
    spawner->SpawnTurretGroups(*engine);
    EXPECT_EQ(OrdersHelper::FindGroupFromController(*first), kept);
    EXPECT_NEAR(kept->GetAggression(), 1, 1e-3);
}

TEST_F(TurretControllerSpawnerSteps, APilotedTurretIsLeftAloneAndOneWithoutAFactionIsReported) {
    const Ref<Unit> piloted = AddShip(*turretClass, guild.Get());
    const Ref<AIUnitController> own = OrdersHelper::FindOrCreateController(*piloted, true);
    // Counted after the pilot is made, so that a difference could come just from the call being
    // tested.
    const std::size_t groups = engine->AIGroups.size();
    TurretControllerSpawner::CreateTurretGroupAndController(*piloted);
    EXPECT_EQ(OrdersHelper::FindController(*piloted), own);
    // The existing pilot is not drawn into a new group either.
    EXPECT_FALSE(own->GetAIGroup());
    EXPECT_EQ(engine->AIGroups.size(), groups);

    const Ref<Unit> stray = AddShip(*turretClass, nullptr);
    {
        // The expected error covers this block alone, so the message has to come from the call
        // inside it.
        ExpectedError error("TurretControllerSpawner creating group for unit");
        TurretControllerSpawner::CreateTurretGroupAndController(*stray);
    }
    // The missing faction is reported but does not stop the work: the turret still gets its group,
    // which then has no faction.
    const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(*stray);
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->GetFaction());
}

} // namespace gatewake
