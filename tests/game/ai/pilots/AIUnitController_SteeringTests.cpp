#include "game/ai/pilots/PilotedShip.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"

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
        settings().debugSettings->AIGroupAutoObjectiveAssignEnabled = false;
        group->GetTransform().SetPosition({0, 0, -490});
        EngineWQD::LoadedAndReady = true;
        pilot->Init();
        pilot->SetAIGroup(group.Get());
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
        group->GetTransform().SetPosition({0, 0, -490});
        ASSERT_EQ(group->GetCurState(), AIGroupState::MoveToTarget);
    }

    Ref<Faction> red;
    Ref<Sector> sector;
    Ref<AIGroup> group;
};

} // namespace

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
    EXPECT_FLOAT_EQ(AIUnitController::GetDistance2D({0, 100, 0}, {30, -50, 40}), 50);
    EXPECT_FLOAT_EQ(AIUnitController::GetDistance2D({5, 0, 5}, {5, 9, 5}), 0);
}

TEST_F(InactivePilot, APilotCloseToItsFormationPlaceIsPutOnIt) {
    SetOffForTheFarSide();
    pilot->Tick(1);
    EXPECT_EQ(ship->unit->GetTransform().GetPosition(), Vec3(0, 0, -490));
}

TEST_F(InactivePilot, AStaticUnitNeverMovesButStillArrives) {
    ship->object->SetStatic(true);
    Rebind();
    SetOffForTheFarSide();
    pilot->Tick(1);
    EXPECT_EQ(ship->unit->GetTransform().GetPosition(), Vec3(0, 0, -500));
    group->GetTransform().SetPosition({0, 0, 500});
    pilot->Tick(10);
    EXPECT_EQ(ship->unit->GetTransform().GetPosition(), Vec3(0, 0, -500));
}

} // namespace gatewake
