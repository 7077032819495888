/*
 * Runs the speed trail of ship forms inside a running game and checks when a trail shows, where it
 * sits and how opaque it is. The fixture registers a trail template with the engine's pool, gives
 * the local player a Person and builds two ships on either side of the camera. A test then changes
 * which unit the pilot flies and how fast its body moves, runs frames, and reads the outcome from
 * the component's active flag and from the trail copies found below the pool.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ShipForm.h"
#include "game/combat/effects/ActiveUnitVelocityTrail.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/effects/Trail.h"

namespace gatewake {

/// Two ships near the camera, each with a speed trail, and a player who flies one of them.
class SpeedTrail : public RunningGame {
protected:
    struct Ship {
        Ref<Unit> unit;
        Ref<ActiveUnitVelocityTrail> trail;
    };

    void SetUp() override {
        RunningGame::SetUp();
        // The trail template is registered with the engine's pooler below, so one has to exist by
        // then.
        if (!engine->Pooler)
            engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
        // Made before the ships, because MakeShip hands this template to each trail it builds.
        trailTemplate = GameObject::CreateTemplate("Wake");
        trailTemplate->AddComponent<Trail>();
        engine->Pooler->AddNewToPoolFromPrefab(*trailTemplate, true);
        unitClass = LoadYaml("UnitClass: {className: Heron}")->GetComponent<UnitClass>();
        const Ref<GameObject> playerObject = GameObject::Create("Player");
        pilot = playerObject->AddComponent<Person>();
        engine->SetLocalPlayer(playerObject->AddComponent<GamePlayer>());
        // With the camera at the origin both ships are 50 units away, so distance cannot decide
        // which of them shows its trail.
        controller->GetMainCamera()->GetTransform().SetPosition({});
        first = MakeShip({50, 0, 0});
        second = MakeShip({-50, 0, 0});
    }

    // Builds from the inside out: the unit gets its class and body first, then the form is tied to
    // that unit, and the trail goes on a child of the form.
    Ship MakeShip(const Vec3& position) {
        const Ref<GameObject> object = GameObject::Create("Ship");
        object->GetTransform().SetPosition(position);
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->SetUnitClass(unitClass.Get());
        object->AddComponent<Rigidbody>();
        object->AddComponent<UnitComponentHolder>();
        unit->Init();
        unit->UpdateRBody();
        const Ref<ActiveUnit> form = AddShipForm(*object);
        form->SetUnit(unit.Get());
        form->Init();
        form->UpdateVisibility();
        const Ref<GameObject> tail = GameObject::Create("Tail", form->GetGameObject());
        tail->GetTransform().SetLocalPosition({0, 0, -4});
        // The tail is off while the component is added and given its prefab, so the component
        // first becomes active with the prefab in place.
        tail->SetActive(false);
        const Ref<ActiveUnitVelocityTrail> trail = tail->AddComponent<ActiveUnitVelocityTrail>();
        trail->TrailRendererPrefab = trailTemplate;
        tail->SetActive(true);
        return {unit, trail};
    }

    /// The copies in use stay below the pool, switched on.
    std::vector<Ref<Trail>> TrailsInUse() const {
        return engine->Pooler->GetGameObject().GetComponentsInChildren<Trail>();
    }

    Ref<GameObject> trailTemplate;
    Ref<UnitClass> unitClass;
    Ref<Person> pilot;
    Ship first;
    Ship second;
};

TEST_F(SpeedTrail, OnlyTheShipThePlayerFliesShowsItsTrailAndTheTrailFollowsItsSpeed) {
    // No unit is being flown yet, so neither trail may show.
    RunFrames();
    EXPECT_FALSE(first.trail->IsActive());
    EXPECT_FALSE(second.trail->IsActive());

    pilot->SetCurrentUnit(first.unit.Get());
    first.unit->GetRBody()->SetVelocity({0, 0, 10});
    RunFrames();
    ASSERT_TRUE(first.trail->IsActive());
    EXPECT_FALSE(second.trail->IsActive());
    ASSERT_EQ(TrailsInUse().size(), 1u);
    // Moved there before this frame's physics took the ship on by a fifth of a unit.
    EXPECT_THAT(TrailsInUse()[0]->GetTransform().GetPosition(), IsNear(Vec3{50, 0, -4}, 0.25));

    // The second ship has no velocity, so its trail must sit on the tail's local offset of -4
    // almost exactly. The count of one shows that the first ship's copy has gone out of use.
    pilot->SetCurrentUnit(second.unit.Get());
    RunFrames();
    EXPECT_FALSE(first.trail->IsActive());
    EXPECT_TRUE(second.trail->IsActive());
    ASSERT_EQ(TrailsInUse().size(), 1u);
    EXPECT_THAT(TrailsInUse()[0]->GetTransform().GetPosition(), IsNear(Vec3{-50, 0, -4}, 1e-9));
}

TEST_F(SpeedTrail, TheTrailsOpacityGrowsWithTheSpeedUpToItsTop) {
    pilot->SetCurrentUnit(first.unit.Get());
    RunFrames();
    // The rows fit speed / 20, capped at 1: 10 gives 0.5, 20 gives 1 and 45 stays at 1.
    const struct {
        double speed;
        float opacity;
    } cases[] = {{0, 0}, {10, 0.5f}, {20, 1}, {45, 1}};
    for (const auto& row : cases) {
        first.unit->GetRBody()->SetVelocity({0, 0, row.speed});
        RunFrames();
        // Even at speed 0 the copy stays in use; only its opacity drops to 0.
        ASSERT_EQ(TrailsInUse().size(), 1u);
        // Measured before the physics step took the drag-free body on.
        EXPECT_NEAR(TrailsInUse()[0]->AlphaMultiplier, row.opacity, 1e-3) << row.speed;
    }
}

} // namespace gatewake
