/*
 * Checks how a pilot steers its ship: the turn input, keeping its formation place in an inactive
 * sector, and the throttle in the active one. InactivePilot sets up a group whose anchor is the
 * pilot's place, and SetOffForTheFarSide gets that group moving. ActivePilot builds on it and
 * gives the ship a body, a form and an engine, after which the running game drives the pilot. The
 * two turn tests call static functions and need no fixture.
 */
#include "game/ai/pilots/PilotedShip.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ShipForm.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/sectors/Sector.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace gatewake {

namespace {

/// A red pilot in an inactive sector, in a red group whose anchor lies 10 units ahead of the ship.
class InactivePilot : public PilotedShip {
protected:
    void SetUp() override {
        PilotedShip::SetUp();
        red = GameObject::Create("Red")->AddComponent<Faction>();
        red->SetEngine(engine.Get());
        person->SetFaction(red.Get());
        sector = GameObject::Create("Sector")->AddComponent<Sector>();
        sector->Init();
        ship->unit->SetSector(sector.Get());
        group = GameObject::Create("Group")->AddComponent<AIGroup>();
        group->Settings = group->GetGameObject().AddComponent<AIGroupSettings>();
        group->SetFaction(red.Get());
        group->SetSector(sector.Get());
        group->SetEngine(engine.Get());
        // The group must keep the destination a test gives it and not pick an objective by itself.
        settings().debugSettings->AIGroupAutoObjectiveAssignEnabled = false;
        // The ship is at z -500, so this anchor is 10 units ahead, close enough for the pilot to
        // be put straight on its place.
        group->GetTransform().SetPosition({0, 0, -490});
        EngineWQD::LoadedAndReady = true;
        pilot->Init();
        pilot->SetAIGroup(group.Get());
        // A zero offset makes the anchor itself the pilot's place, so expected positions can be
        // read off the group. It is set after joining the group, here and in Rebind.
        pilot->FormationPosition = Vec3{};
    }

    void TearDown() override {
        EngineWQD::LoadedAndReady = false;
        PilotedShip::TearDown();
    }

    /// The pilot takes its unit anew, so that it reads whether the unit is static.
    void Rebind() const {
        const Ref<UnitComponentHolder> holder = ship->unit->GetComponents();
        pilot->SetPilottedUnitComponents(nullptr);
        pilot->SetPilottedUnitComponents(holder.Get());
        pilot->SetAIGroup(group.Get());
        pilot->FormationPosition = Vec3{};
    }

    /// The group sets out for a point far ahead; its anchor stays where it is until the leader gets there.
    void SetOffForTheFarSide() const {
        group->SetTargetToScenePos(nullptr, *sector, {0, 0, 2000});
        group->Tick();
        // The tick may have carried the anchor along, so it is put back to give the tests a known
        // place to compare with.
        group->GetTransform().SetPosition({0, 0, -490});
        ASSERT_EQ(group->GetCurState(), AIGroupState::MoveToTarget);
    }

    Ref<Faction> red;
    Ref<Sector> sector;
    Ref<AIGroup> group;
};

/// The same pilot in the active sector, its ship with an in-sector form, a body and an engine of the given power.
class ActivePilot : public InactivePilot {
protected:
    void MakeActive(float enginePower) {
        const Ref<UnitEngineClass> engineClass = GameObject::Create("Engine")->AddComponent<UnitEngineClass>();
        engineClass->componentType = GameObject::Create("Engine type")->AddComponent<ComponentType>();
        engineClass->componentBayType = GameObject::Create("Engine bay")->AddComponent<ComponentBayType>();
        engineClass->MinHullType = ShipHullType::Scout;
        engineClass->EnginePower = enginePower;
        const Ref<ComponentBay> bay = GameObject::Create("Bay", ship->object)->AddComponent<ComponentBay>();
        // The bay takes the same bay type as the engine class; a component goes into a bay made
        // for its type.
        bay->bayType = engineClass->componentBayType;
        ASSERT_TRUE(bay->InstallComponent(*engineClass));
        // The top speed is worked out from the installed engine, so it is refreshed after the
        // installation.
        ship->unit->GetComponents()->UpdateMaxSpeed();
        ship->unit->SetIsInActiveScene(true);
        ship->unit->SetActiveInEngine(true);
        // The body has to exist before its drag and mass can be set.
        ship->unit->CreateRigidbodyIfNull();
        ship->unit->GetRBody()->Drag = 0.5f;
        ship->unit->GetRBody()->Mass = 1;
        const Ref<ActiveUnit> form = AddShipForm(*ship->object);
        form->SetUnit(ship->unit.Get());
        ship->unit->SetActiveUnit(form.Get());
    }
};

} // namespace

// At rest, or while turning away from the heading, the input is full toward it; a bearing of 0 at
// rest gives 1. While turning toward it, the angle needed to stop is taken off first: 20² / (2 *
// 36) is about 5.56, where 36 = 0.4 * 90. So 90 gives (90 - 5.56) / 90, about 0.94, while -3 at
// speed -20 would overshoot and gives about +0.03, a turn the other way.
TEST(AIUnitControllerTurn, TheTurnInputStartsBackBeforeTheHeadingIsReached) {
    const struct {
        float bearing;
        float speed;
        float expected;
    } cases[] = {
        {90, 0, 1},    {-30, 0, -1},
        {0, 0, 1},     {90, 20, (90 - 400.0f / 72) / 90},
        {-10, 20, -1}, {-3, -20, (-3 + 400.0f / 72) / 90},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AIUnitController::ApplyDesiredBearing(c.bearing, c.speed, 90, 1000, 0.4f), c.expected, 1e-5)
            << c.bearing << " at " << c.speed;
}

TEST(AIUnitControllerTurn, HorizontalDistanceIgnoresHeight) {
    // Offsets of 30 and 40 make 50; the 150 units of height between the points do not count.
    EXPECT_FLOAT_EQ(AIUnitController::GetDistance2D({0, 100, 0}, {30, -50, 40}), 50);
    EXPECT_FLOAT_EQ(AIUnitController::GetDistance2D({5, 0, 5}, {5, 9, 5}), 0);
}

TEST_F(InactivePilot, APilotCloseToItsFormationPlaceIsPutOnIt) {
    SetOffForTheFarSide();
    pilot->Tick(1);
    // An exact comparison: the ship is set on the place, not eased toward it.
    EXPECT_EQ(ship->unit->GetTransform().GetPosition(), Vec3(0, 0, -490));
}

TEST_F(InactivePilot, AStaticUnitNeverMovesButStillArrives) {
    ship->object->SetStatic(true);
    // The static flag is read on binding, so the pilot must take the unit again after the change.
    Rebind();
    SetOffForTheFarSide();
    pilot->Tick(1);
    EXPECT_EQ(ship->unit->GetTransform().GetPosition(), Vec3(0, 0, -500));
    // The first tick covers a place within reach, this one a place 1000 units away with ten
    // seconds to get there. The ship must stay put in both.
    group->GetTransform().SetPosition({0, 0, 500});
    pilot->Tick(10);
    EXPECT_EQ(ship->unit->GetTransform().GetPosition(), Vec3(0, 0, -500));
}

// With an engine of no power the top speed is 0, and a throttle worked out by dividing by it could
// become NaN. Falling by 0.5 per second from 1, it should stand at 0.75 after half a second.
TEST_F(ActivePilot, AShipWithoutAWorkingEngineEasesItsThrottleToZero) {
    MakeActive(0);
    ASSERT_EQ(ship->unit->GetComponents()->GetCurrentMaxSpeed(), 0);
    ASSERT_TRUE(ship->unit->GetComponents()->EngineComponent);
    SetOffForTheFarSide();
    // The place is moved 200 units ahead so that the pilot has a reason to want speed.
    group->GetTransform().SetPosition({0, 0, -300});
    ship->unit->GetComponents()->SetEngineThrottle(1);
    RunSeconds(0.5);
    const float throttle = ship->unit->GetComponents()->GetEngineThrottle();
    EXPECT_FALSE(std::isnan(throttle));
    EXPECT_NEAR(throttle, 0.75f, 0.02f) << "eased at half a second's rate toward zero";
}

} // namespace gatewake
