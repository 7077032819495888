/*
 * Checks how a tractor beam takes, keeps and gives up a unit. A shot travels to its target, and on
 * arrival the beam records itself as the unit's tractorer, the mark by which other beams are kept
 * off. What the hold then does depends on rigidbodies: without them nothing moves, a towed
 * derelict adds mass to the ship, and a cargo pod is reeled in. The tests end the hold in
 * different ways and check that the mark, the added mass and the reeling end with it.
 */
#include "support/TestSupport.h"

#include "game/combat/turrets/TurretRange.h"

#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/cargo/Cargo.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "platform/physics/Rigidbody.h"

namespace gatewake {

// A tractor beam at the ship's origin; the drone 50 units ahead is a derelict: it has no component holder.
class TractorHold : public TurretRange {
protected:
    void SetUp() override {
        TurretRange::SetUp();
        settings().TurretInaccuracyEnabled = false;
        tractorClass = MakeComponentClass<TractorTurretClass>("Tractor");
        // The shot has to outlast the waits of three and four seconds below, so that a hold ends
        // by the event under test and not by running out.
        tractorClass->Duration = 20;
        component = ship.Install<TractorTurretComponent>(*tractorClass);
        tractor = MakeActive<ActiveTractorTurret>(*component);
        ASSERT_TRUE(tractor);
    }

    /// Fires and waits until the beam has reached the drone's hull.
    void Hold() {
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(tractor->Fire(target.Get()));
        RunSeconds(3);
    }

    Ref<TractorTurretClass> tractorClass;
    Ref<TractorTurretComponent> component;
    Ref<ActiveTractorTurret> tractor;
};

TEST_F(TractorHold, AHitTakesHoldWithoutDamageAndAChangeOfTargetLetsGoAtOnce) {
    ASSERT_TRUE(tractor->CanFireAt(*target, true));
    tractor->SetCurrentTarget(target.Get());
    Hold();
    EXPECT_EQ(tractor->GetLaserState(), ActiveLaserState::HitTarget);
    EXPECT_EQ(target->GetTractorer(), tractor);
    // 10000 is the full health of the drone's class, so the hit took nothing off.
    EXPECT_EQ(targetHull->GetCurrentHealth(), 10000);
    // Neither unit has a body: the hold moves nothing and reels nothing in.
    EXPECT_FALSE(tractor->IsRetracting());
    EXPECT_FALSE(tractor->IsPullingUnit());

    // No frame is run between this call and the checks: the release happens inside the setter.
    tractor->SetCurrentTarget(nullptr);
    EXPECT_EQ(tractor->GetLaserState(), ActiveLaserState::NotActive);
    EXPECT_EQ(tractor->GetFireState(), TurretFireState::NotFiring);
    EXPECT_FALSE(target->GetTractorer());
}

TEST_F(TractorHold, AUnitHeldByAnotherBeamCannotBeAimedAtAndOneTakenBeforeTheHitIsNotHeld) {
    const Ref<TractorTurretComponent> second = ship.Install<TractorTurretComponent>(*tractorClass);
    const Ref<ActiveTractorTurret> other = MakeActive<ActiveTractorTurret>(*second);
    ASSERT_TRUE(tractor->Fire(target.Get()));
    RunFrames(1);
    // The other beam is entered by hand while the first shot is still on its way. From here the
    // unit is closed to every beam but its holder, which is why the two checks below differ.
    target->SetTractorer(other.Get());
    EXPECT_FALSE(tractor->CanFireAt(*target, true));
    EXPECT_TRUE(other->CanFireAt(*target, true));

    // The first beam arrives during this wait, finds the unit taken and ends its own shot without
    // replacing the holder.
    RunSeconds(3);
    EXPECT_EQ(tractor->GetFireState(), TurretFireState::NotFiring);
    EXPECT_EQ(target->GetTractorer(), other);
}

TEST_F(TractorHold, ABrokenJointAndTheBreakDistanceEachEndTheHold) {
    Hold();
    tractor->NotifyJointBroken(500);
    EXPECT_EQ(tractor->GetLaserState(), ActiveLaserState::NotActive);
    EXPECT_FALSE(target->GetTractorer());

    // The same unit can be taken again, which shows that the broken joint left no mark behind on
    // the target or the turret.
    Hold();
    ASSERT_EQ(target->GetTractorer(), tractor);
    // At 130 units the drone is beyond the break distance, and a single frame is enough for the
    // beam to notice.
    target->GetTransform().SetPosition({0, 0, 130});
    RunFrames(1);
    EXPECT_EQ(tractor->GetFireState(), TurretFireState::NotFiring);
    EXPECT_FALSE(target->GetTractorer());
}

TEST_F(TractorHold, AHeldDerelictHalfwayAlongTheLineAddsHalfItsMassUntilTheShotEnds) {
    const Ref<UnitEngineClass> engineClass = MakeComponentClass<UnitEngineClass>("Engine");
    engineClass->EnginePower = 100;
    ship.Install<UnitEngineComponent>(*engineClass);
    // Both units need a body here: the hold acts on bodies, and the ship's body is where the
    // load's mass shows up.
    ship.unit->CreateRigidbodyIfNull();
    target->CreateRigidbodyIfNull();
    targetClass->Mass = 200;
    // The share of the load is (75 - 50) / (100 - 50) = 0.5. Half of the class mass of 200 is 100,
    // and with the ship's own mass of 1 the body should weigh 101.
    target->GetTransform().SetPosition({0, 0, 75});
    ASSERT_TRUE(tractor->Fire(target.Get()));
    RunSeconds(4);
    ASSERT_EQ(tractor->GetLaserState(), ActiveLaserState::HitTarget);
    EXPECT_TRUE(tractor->IsPullingUnit());
    EXPECT_FALSE(tractor->IsRetracting());
    // An empty capacitor gives the engine no force, so the load stays 75 units out: half way from 50 to 100.
    EXPECT_NEAR(ship.unit->GetRBody()->Mass, 1 + 0.5f * 200, 0.5f);

    // The added mass must be taken off again in full, or each hold would leave the ship heavier
    // than before.
    tractor->CancelFiring();
    EXPECT_FLOAT_EQ(ship.unit->GetRBody()->Mass, 1);
    EXPECT_FALSE(target->GetTractorer());
}

TEST_F(TractorHold, APodIsReeledInByItsOwnHoldOnlyAndALaterHoldWithoutBodiesReelsNothingIn) {
    const Ref<UnitClass> podClass =
        LoadYaml("UnitClass: {className: Pod, maxHealth: 100, UnitType: Cargo}")->GetComponent<UnitClass>();
    const Ref<GameObject> podObject = GameObject::Create("Pod");
    podObject->GetTransform().SetPosition({0, 0, 40});
    const Ref<Unit> pod = podObject->AddComponent<Unit>();
    podObject->AddComponent<DestructableUnit>();
    podObject->AddComponent<SphereCollider>()->SetRadius(1);
    // The pod must still exist after two waits of three seconds, so its lifetime is switched off.
    podObject->AddComponent<Cargo>()->Expires = false;
    pod->Init();
    pod->SetUnitClass(podClass.Get());
    pod->SetSector(sector.Get());
    podObject->AddComponent<ActiveUnit>()->SetUnit(pod.Get());
    ship.unit->CreateRigidbodyIfNull();
    pod->CreateRigidbodyIfNull();

    ASSERT_TRUE(tractor->Fire(pod.Get()));
    RunSeconds(3);
    ASSERT_TRUE(tractor->IsRetracting());
    // The pod started at 40 and the ship is at the origin, so a smaller z means that it came
    // nearer. The value is kept to show later that the pod stayed where the first hold left it.
    const double reeled = pod->GetTransform().GetPosition().z;
    EXPECT_LT(reeled, 40);
    tractor->CancelFiring();
    EXPECT_FALSE(tractor->IsRetracting());

    // The drone has no body: this hold moves nothing, least of all the pod of the hold before.
    Hold();
    ASSERT_EQ(tractor->GetLaserState(), ActiveLaserState::HitTarget);
    // The ship has a body by now but the drone has none, and one body is not enough to reel
    // anything in.
    EXPECT_FALSE(tractor->IsRetracting());
    EXPECT_DOUBLE_EQ(pod->GetTransform().GetPosition().z, reeled);
    EXPECT_TRUE(pod->GetGameObject().IsActiveSelf());
}

// The check is static and needs only a unit with a class, so no turret, sector or ship is set up.
// The two Ship rows differ in the component holder alone: having a holder does not by itself rule
// a ship out.
TEST(TractorThroughGate, TakesCargoDebrisAndShipsWithoutAPilotOnly) {
    struct Case {
        UnitType type;
        bool withHolder;
        bool expected;
    };
    const Case cases[] = {
        {UnitType::Cargo, false, true}, {UnitType::Debris, false, true},   {UnitType::Ship, false, true},
        {UnitType::Ship, true, true},   {UnitType::Station, false, false}, {UnitType::Asteroid, false, false},
    };
    for (const Case& entry : cases) {
        const Ref<UnitClass> unitClass = GameObject::Create("Class")->AddComponent<UnitClass>();
        unitClass->unitType = entry.type;
        const Ref<GameObject> object = GameObject::Create("Unit");
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->SetUnitClass(unitClass.Get());
        if (entry.withHolder)
            object->AddComponent<UnitComponentHolder>()->Init();
        // A scoped enum has no stream output of its own, so the type is printed as its number to
        // tell which row failed.
        EXPECT_EQ(ActiveTractorTurret::CanTractorUnitThroughGate(*unit), entry.expected)
            << static_cast<int>(entry.type) << " holder " << entry.withHolder;
    }
}

} // namespace gatewake
