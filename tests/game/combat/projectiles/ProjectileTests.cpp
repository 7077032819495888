/*
 * Checks how shots get their damage, fly, hit, blow up and go back to the pool. Shots are either
 * armed directly through `ShotWorld`, which skips the turret, or launched through a real turret by
 * `ProjectileFiring`, which leaves the arming to `Initialise`. A test prepares a shot class and a
 * template, puts a copy in the sector, then advances game time or ends the shot by hand, and reads
 * the result from ship health, event counts and the state of the shot's object. Class settings and
 * the scenario clock have to be set before the shot is fired, as arming reads them.
 */
#include "support/TestSupport.h"

#include "game/combat/projectiles/ShotWorld.h"

#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/projectiles/Countermeasure.h"
#include "game/combat/projectiles/CountermeasureClass.h"
#include "game/combat/turrets/ActiveProjectileTurret.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/effects/Trail.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace gatewake {

// Draws 500 times per row and checks the extremes. For damage 80 and fuzziness 0.25 each draw must
// lie in 60 to 100, and the extremes must be at least 20 apart, half of the full width. With
// fuzziness 0 the bounds close up, so each draw has to be exactly 50.
TEST(ProjectileClassDamage, FuzzyDamageStaysWithinItsSpread) {
    const Ref<ProjectileClass> shotClass = GameObject::Create("Shells")->AddComponent<ProjectileClass>();
    const struct {
        float damage;
        float fuzziness;
    } cases[] = {{10, 0.1f}, {80, 0.25f}, {50, 0}};
    for (const auto& row : cases) {
        shotClass->Damage = row.damage;
        shotClass->DamageFuzziness = row.fuzziness;
        // The starting extremes lie on the wrong sides, so the first draw replaces both. Twice the
        // damage is above the upper bound for any fuzziness below 1.
        float lowest = row.damage * 2;
        float highest = 0;
        for (int draw = 0; draw < 500; ++draw) {
            const float damage = shotClass->GetFuzzyDamage();
            lowest = std::min(lowest, damage);
            highest = std::max(highest, damage);
        }
        EXPECT_GE(lowest, row.damage * (1 - row.fuzziness)) << row.damage;
        EXPECT_LE(highest, row.damage * (1 + row.fuzziness)) << row.damage;
        // The draws spread over the whole range, not one value.
        EXPECT_GE(highest - lowest, row.damage * row.fuzziness) << row.damage;
    }
}

TEST(ProjectileClassDamage, AMissilesTopSpeedComesFromItsTemplatesBody) {
    const Ref<ProjectileClass> missiles = GameObject::Create("Missiles")->AddComponent<ProjectileClass>();
    missiles->ThrustPower = 40;
    // Without a prefab there is no body to read drag and mass from, and the speed is 0 in spite of
    // the thrust.
    EXPECT_EQ(missiles->GetMissileMaxSpd(), 0);
    const Ref<GameObject> shotTemplate = GameObject::CreateTemplate("Missile");
    const Ref<Rigidbody> body = shotTemplate->AddComponent<Rigidbody>();
    body->Drag = 0.5f;
    body->Mass = 2;
    missiles->ProjectilePrefab = shotTemplate;
    EXPECT_FLOAT_EQ(missiles->GetMissileMaxSpd(), 40);
}

using ProjectileFlight = ShotWorld;

// The same flight runs with and without the expiry blast. The ship stands past the point where the
// fuel ends, so the shot itself does not reach it and any lost health comes from the blast.
TEST_F(ProjectileFlight, APlainShotEndsWhenItsFuelIsSpentAndExplodesOnlyWhenItsClassSaysSo) {
    for (const bool explodeWhenExpired : {false, true}) {
        const Ref<Unit> bystander = MakeShip({0, 0, 215});
        const Ref<ProjectileClass> shells = MakeShotClass();
        shells->CreateExplosionWhenExpired = explodeWhenExpired;
        shells->explosionClass = MakeBlast(100, 30);
        const Ref<GameObject> shotTemplate = MakeShotTemplate();
        const Ref<Projectile> shot = Fire(*shotTemplate, *shells, {}, Vec3::Forward, nullptr);
        const Ref<Unit> shotUnit = shot->GetUnit();
        // A shot's unit is registered with the engine like any other and can be found by its id
        // while it flies.
        EXPECT_GE(shotUnit->UniqueId, Unit::FirstUniqueId);
        EXPECT_EQ(engine->GetUnitByid(shotUnit->UniqueId), shotUnit);

        // The two waits bracket the end of the fuel. A position near 190 after 1.9 seconds means
        // about 100 units a second, and the shot is gone by 2.1 seconds, so a class left at its
        // defaults flies roughly 200 units. Other tests rely on these figures when they place
        // their ships.
        RunSeconds(1.9);
        EXPECT_TRUE(shot->GetGameObject().IsActiveSelf());
        EXPECT_NEAR(shot->GetTransform().GetPosition().z, 190, 3);
        RunSeconds(0.2);
        // An ended shot is switched off and hung below the pooler, not destroyed, and its unit has
        // let go of engine and sector. It must be initialised again before the next flight.
        EXPECT_FALSE(shot->GetGameObject().IsActiveSelf());
        EXPECT_EQ(shot->GetGameObject().GetParent(), &engine->Pooler->GetGameObject());
        EXPECT_FALSE(shotUnit->GetEngine());
        EXPECT_FALSE(shotUnit->GetSector());
        // The blast where the fuel ran out reaches the ship 15 beyond it.
        EXPECT_EQ(Health(*bystander), explodeWhenExpired ? 970 : 1000) << explodeWhenExpired;
    }
}

// A shot with a target passes through other ships: the one at 50 stands right in the line of fire
// and keeps its 1000, while the target at 100 loses exactly the 40 given to `Fire`.
TEST_F(ProjectileFlight, ARayHitDamagesOnlyTheTargetAndEndsTheShot) {
    const Ref<Unit> inTheWay = MakeShip({0, 0, 50});
    const Ref<Unit> target = MakeShip({0, 0, 100});
    const Ref<ProjectileClass> shells = MakeShotClass();
    const Ref<Projectile> shot = Fire(*MakeShotTemplate(), *shells, {}, Vec3::Forward, target.Get(), red.Get(), 40);
    // The limit of 1.5 seconds is shorter than the roughly 2 seconds of fuel, so a shot that ends
    // in time has ended by its hit and not by running dry.
    ASSERT_TRUE(RunUntil([&] { return !shot->GetGameObject().IsActiveSelf(); }, 1.5));
    EXPECT_EQ(Health(*inTheWay), 1000);
    EXPECT_EQ(Health(*target), 960);
    // The object of the ended shot is found at z 0, not at the hull it struck, whose near side is
    // at 95. Read the place of a hit before the shot ends.
    EXPECT_NEAR(shot->GetTransform().GetPosition().z, 0, 1e-9);
}

// The ship has its collider and hull but no `ActiveUnit`. After 1.5 seconds the shot is near z
// 150, well past the ship at 100, and still has fuel, so being active shows that it did not stop
// there.
TEST_F(ProjectileFlight, ATargetWithoutItsInSectorFormCanNotBeRayTestedAndIsFlownThrough) {
    const Ref<Unit> target = MakeShip({0, 0, 100}, false);
    const Ref<ProjectileClass> shells = MakeShotClass();
    const Ref<Projectile> shot = Fire(*MakeShotTemplate(), *shells, {}, Vec3::Forward, target.Get());
    RunSeconds(1.5);
    EXPECT_TRUE(shot->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Health(*target), 1000);
}

// Switching the target on again does not give it back to the shot. In the last 1.7 seconds the
// shot passes the ship's far side at 155 with the ship active once more, and the health shows that
// it was not hit.
TEST_F(ProjectileFlight, AShotWhoseTargetIsSwitchedOffForgetsItAndFliesOn) {
    const Ref<Unit> target = MakeShip({0, 0, 150});
    const Ref<ProjectileClass> shells = MakeShotClass();
    const Ref<Projectile> shot = Fire(*MakeShotTemplate(), *shells, {}, Vec3::Forward, target.Get());
    RunFrames();
    target->GetGameObject().SetActive(false);
    RunFrames();
    EXPECT_FALSE(shot->GetTarget());
    target->GetGameObject().SetActive(true);
    RunSeconds(1.7);
    EXPECT_FALSE(shot->GetTarget());
    EXPECT_EQ(Health(*target), 1000);
}

// Guards against re-entry. The blast of the first shot kills the second, 10 units away with a hull
// of 10, whose own blast strikes back at the first while that one is still ending. Ending twice
// would hit the bystander twice and leave it at 940.
TEST_F(ProjectileFlight, AShotEndsOnceAlthoughItsBlastKillsAShotWhoseBlastReachesIt) {
    const Ref<Unit> bystander = MakeShip({0, 0, 60});
    const Ref<ProjectileClass> first = MakeShotClass();
    first->explosionClass = MakeBlast(100, 30);
    const Ref<ProjectileClass> second = MakeShotClass();
    // Reaches the first shot only.
    second->explosionClass = MakeBlast(20, 30);
    const Ref<GameObject> shotTemplate = MakeShotTemplate();
    const Ref<Projectile> a = Fire(*shotTemplate, *first, {}, Vec3::Forward, nullptr);
    const Ref<Projectile> b = Fire(*shotTemplate, *second, {10, 0, 0}, Vec3::Forward, nullptr);
    // Both are shot templates taken over from a save, so that each ends on the kill of its unit.
    a->RestoreAfterLoad();
    b->RestoreAfterLoad();
    int aKilled = 0;
    // The handlers are in place before the shot is ended, because the whole chain of blasts runs
    // inside `FinalizeProjectile` and no frame is advanced afterwards.
    a->GetUnit()->Killed.Subscribe(*bystander, [&](Unit&, const DestroyedUnitArgs&) { ++aKilled; });
    int bystanderHits = 0;
    bystander->GetDestructable()->Damaged.Subscribe(
        *bystander, [&](DestructableUnit&, Ref<Unit>, Ref<Faction>, float) { ++bystanderHits; });

    a->FinalizeProjectile(true);
    EXPECT_EQ(aKilled, 1);
    EXPECT_EQ(bystanderHits, 1);
    EXPECT_EQ(Health(*bystander), 970);
}

// The distances put each ship in the reach of one blast alone. The ships at -170 and -180 are
// about 80 and 91 from the second shot but over 165 from the first. The one at z 60 is 60 from the
// first and about 108 from the second, out of its reach of 100 even when its hull radius of 5 is
// taken off. One hit each is therefore the only right count.
TEST_F(ProjectileFlight, ABlastThatSetsOffAnotherShotStillHitsEachUnitInItsReachOnce) {
    // The first blast sets off a shot at its edge, whose own blast searches the sector again, and finds ships beyond
    // the first one's reach, while the first is still dealing out its damage.
    const Ref<ProjectileClass> first = MakeShotClass();
    first->explosionClass = MakeBlast(100, 30);
    const Ref<ProjectileClass> second = MakeShotClass();
    second->explosionClass = MakeBlast(100, 30);
    const Ref<GameObject> shotTemplate = MakeShotTemplate();
    const Ref<Projectile> a = Fire(*shotTemplate, *first, {}, Vec3::Forward, nullptr);
    const Ref<Projectile> b = Fire(*shotTemplate, *second, {-90, 0, 0}, Vec3::Forward, nullptr);
    a->RestoreAfterLoad();
    b->RestoreAfterLoad();
    // Beyond the first blast and within the second, then within the first only: the search lists them by place, so
    // the shot that goes off comes before the ships that only the first blast reaches.
    const std::vector<Ref<Unit>> ships{MakeShip({-170, 0, 0}), MakeShip({-180, 0, 10}), MakeShip({0, 0, 60}),
                                       MakeShip({0, 0, -60}), MakeShip({60, 0, 0})};
    // Sized once before the handlers are made: they hold a reference to the vector and write by
    // index, so it must keep its length while they can be called.
    std::vector<int> hits(ships.size(), 0);
    // The index is captured by value, as the handlers run after the loop has ended.
    for (std::size_t i = 0; i < ships.size(); ++i)
        ships[i]->GetDestructable()->Damaged.Subscribe(
            *ships[i], [&hits, i](DestructableUnit&, Ref<Unit>, Ref<Faction>, float) { ++hits[i]; });
    int bKilled = 0;
    b->GetUnit()->Killed.Subscribe(*ships[0], [&](Unit&, const DestroyedUnitArgs&) { ++bKilled; });

    a->FinalizeProjectile(true);
    EXPECT_EQ(bKilled, 1) << "the second shot was set off";
    for (std::size_t i = 0; i < ships.size(); ++i)
        EXPECT_EQ(hits[i], 1) << "ship " << i;
}

// With a speed of 0 the shot stays at the origin, where its sphere of radius 1 overlaps the ship's
// sphere of radius 5 from the start. The contact is there throughout, and what decides is the
// shot's age.
TEST_F(ProjectileFlight, TriggerContactWithTheTargetCountsOnlyAfterTheDelay) {
    const Ref<Unit> target = MakeShip({0, 0, 0.5});
    target->GetComponent<SphereCollider>()->SetTrigger(true);
    const Ref<ProjectileClass> missiles = MakeShotClass();
    missiles->DestroyOnCollide = true;
    missiles->CollisionEnabled = false;
    missiles->MoveSpeed = 0;
    const Ref<GameObject> shotTemplate =
        MakeShotTemplate([](GameObject& object) { object.AddComponent<Rigidbody>()->IsKinematic = true; });
    // Set before `Fire`, which copies the clock into the shot's fire time. The shot is then about
    // 1 second old in the first check, when the contact is ignored, and about 2.5 in the second,
    // when it counts.
    engine->ScenarioElapsedTime = 100;
    const Ref<Projectile> early = Fire(*shotTemplate, *missiles, {}, Vec3::Forward, target.Get());
    engine->ScenarioElapsedTime = 101;
    RunFrames(3);
    EXPECT_TRUE(early->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Health(*target), 1000);

    // Switching the shot off and on lets it meet the ship anew at the later time. It is not fired
    // again, so its fire time stays at 100.
    early->GetGameObject().SetActive(false);
    engine->ScenarioElapsedTime = 102.5;
    early->GetGameObject().SetActive(true);
    RunFrames(3);
    EXPECT_FALSE(early->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Health(*target), 960);
}

using ProjectileRestoredFromSave = ShotWorld;

// The counterpart to a pooled shot: a copy read from a save has no place in the pool, so its end
// must remove the object.
TEST_F(ProjectileRestoredFromSave, AKilledShotExplodesAndIsDestroyedRatherThanKeptSwitchedOff) {
    const Ref<Unit> bystander = MakeShip({0, 0, 30});
    const Ref<ProjectileClass> mines = MakeShotClass();
    mines->explosionClass = MakeBlast(100, 25);
    const Ref<GameObject> shotTemplate = MakeShotTemplate();
    // Not taken from the pool: read from the save.
    const Ref<GameObject> copy = Instantiate(shotTemplate, Ref<GameObject>(&sector->GetGameObject()));
    PlaceAndArm(*copy, *mines, {}, Vec3::Forward, nullptr, red.Get(), 10);
    const Ref<Projectile> shot = copy->GetComponent<Projectile>();
    shot->RestoreAfterLoad();

    // The blast happens within the call to `Kill`, so the health can be read at once. The object
    // itself is gone only after frames have run, which is why `copy` is tested later.
    shot->GetUnit()->GetDestructable()->Kill();
    EXPECT_EQ(Health(*bystander), 975);
    RunFrames();
    EXPECT_FALSE(copy);
}

// `PlaceAndArm` leaves the decoy unarmed at 0, and `RestoreAfterLoad` fills in the value. Nothing
// is set on the class here, so the expected 0.5 rests on its defaults.
TEST_F(ProjectileRestoredFromSave, ARestoredDecoyIsArmedWithItsClassesEffectiveness) {
    const Ref<GameObject> shotTemplate = MakeShotTemplate([](GameObject& object) {
        object.AddComponent<Countermeasure>()->countermeasureClass = object.AddComponent<CountermeasureClass>();
    });
    const Ref<GameObject> copy = Instantiate(shotTemplate, Ref<GameObject>(&sector->GetGameObject()));
    PlaceAndArm(*copy, *MakeShotClass(), {}, Vec3::Forward, nullptr, red.Get(), 10);
    const Ref<Countermeasure> decoy = copy->GetComponent<Countermeasure>();
    EXPECT_EQ(decoy->GetEffectiveness(), 0);
    copy->GetComponent<Projectile>()->RestoreAfterLoad();
    EXPECT_FLOAT_EQ(decoy->GetEffectiveness(), 0.5f);
}

// ---- Firing from a turret ----

/// A projectile turret on a ship, whose shots are set up by `Initialise` as the turret fires them.
class ProjectileFiring : public ShotWorld {
protected:
    // Builds the chain that a shot reads its source from: ship, component holder, in-sector
    // components, turret component, turret. The base set-up comes first because it makes the
    // sector, the ship class and `red`. `Init` on the turret comes last, when its component and
    // the ship's in-sector components are attached.
    void SetUp() override {
        ShotWorld::SetUp();
        launcher = MakeShip({});
        launcher->SetFaction(red.Get());
        const Ref<GameObject> ship = Ref<GameObject>(&launcher->GetGameObject());
        const Ref<UnitComponentHolder> holder = ship->AddComponent<UnitComponentHolder>();
        holder->Init();
        const Ref<ActiveUnitComponents> inSector = ship->AddComponent<ActiveUnitComponents>();
        inSector->SetUnitComponents(holder.Get());
        turretClass = GameObject::Create("Launcher")->AddComponent<ProjectileTurretClass>();
        turretClass->EnergyCost = 90;
        const Ref<GameObject> turretObject = GameObject::Create("Turret", ship);
        const Ref<ProjectileTurretComponent> component = turretObject->AddComponent<ProjectileTurretComponent>();
        // Both fields have to point at the same class object, or the general and the projectile
        // side of the component would read different settings.
        component->turretClass = turretClass;
        component->projectileTurretClass = turretClass;
        turret = turretObject->AddComponent<ActiveProjectileTurret>();
        turret->turretComponent = component;
        turret->SetActiveUnitComponents(inSector.Get());
        turret->Init();
    }

    // Takes a copy from the pool and sets only its position. The rotation is left as the last
    // flight ended, and parent, damage, target and fuel are not touched either, so whatever a test
    // finds there was set by `Initialise`.
    Ref<Projectile> Launch(GameObject& shotTemplate, ProjectileClass& shotClass, Unit* target,
                           std::optional<Vec3> targetPosition) {
        const Ref<GameObject> copy = engine->Pooler->GetPooledObjectOrCreate(shotTemplate);
        copy->GetTransform().SetPosition(turret->GetTransform().GetPosition());
        copy->SetActive(true);
        const Ref<Projectile> shot = copy->GetComponent<Projectile>();
        shot->Initialise(*sector, shotClass, *turret, target, targetPosition);
        return shot;
    }

    Ref<Unit> launcher;
    Ref<ProjectileTurretClass> turretClass;
    Ref<ActiveProjectileTurret> turret;
};

// The two launches face opposite ways, right and then left. Since the second gets the same object
// back from the pool, a rotation kept from the first flight would show as an error of 180 degrees.
TEST_F(ProjectileFiring, AShotThatIsNotTurnedStartsAsTheLauncherPointsAndNotAsItsLastFlightEnded) {
    const Ref<ProjectileClass> mines = MakeShotClass();
    mines->RotateTowardsTarget = false;
    const Ref<GameObject> shotTemplate = MakeShotTemplate();
    turret->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    const Ref<Projectile> first = Launch(*shotTemplate, *mines, nullptr, std::nullopt);
    EXPECT_THAT(first->GetTransform().GetForward(), IsNear(Vec3::Right, 1e-6));
    first->FinalizeProjectile(false);

    turret->GetTransform().SetRotation(Quat::Euler(0, -90, 0));
    const Ref<Projectile> second = Launch(*shotTemplate, *mines, nullptr, std::nullopt);
    EXPECT_EQ(second, first);
    EXPECT_THAT(second->GetTransform().GetForward(), IsNear(-Vec3::Right, 1e-6));
    EXPECT_EQ(second->GetSourceUnit(), launcher);
    EXPECT_EQ(second->GetSourceFaction(), red);
}

// The turret is at the origin and the target 150 away, so the fuel must be cut to between 150 and
// 180. The upper bound is below the roughly 200 units of an uncut default flight, so a shot that
// ignored its timing would fail.
TEST_F(ProjectileFiring, ATimedShotBurstsNearItsTargetAlsoWhenItIsNotLed) {
    const Ref<Unit> target = MakeShip({0, 0, 150});
    const struct {
        bool rotateTowardsTarget;
        bool withPosition;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& row : cases) {
        const Ref<ProjectileClass> flak = MakeShotClass();
        flak->TimedDestruction = true;
        flak->RotateTowardsTarget = row.rotateTowardsTarget;
        const std::optional<Vec3> position =
            row.withPosition ? std::optional<Vec3>(target->GetTransform().GetPosition()) : std::nullopt;
        const Ref<Projectile> shot = Launch(*MakeShotTemplate(), *flak, target.Get(), position);
        EXPECT_GE(shot->GetRemainingMovement(), 150) << row.rotateTowardsTarget << row.withPosition;
        EXPECT_LE(shot->GetRemainingMovement(), 180) << row.rotateTowardsTarget << row.withPosition;
        shot->FinalizeProjectile(false);
    }
}

// The energy cost of 90 pays for the whole burst, 30 for each of 3 rounds before conversion. The
// sum is checked as an upper bound, with a little slack for rounding. Giving each round the full
// 90 would triple the total.
TEST_F(ProjectileFiring, EnergyDamageIsSharedOverTheRoundsOfABurst) {
    const Ref<ProjectileClass> shells = MakeShotClass();
    shells->SetDamageUsingEnergyCost = true;
    shells->BurstRounds = 3;
    shells->MiningDamageMultiplier = 0.1f;
    const Ref<Projectile> shot = Launch(*MakeShotTemplate(), *shells, nullptr, std::nullopt);
    const float perRound = shot->GetDamage().Damage;
    EXPECT_GT(perRound, 0);
    EXPECT_LE(perRound * 3, turretClass->EnergyCost * turretClass->EnergyToDamageConversion + 1e-3f);
    // Mining damage must follow from the same final figure as the normal damage, so the ratio of
    // 0.1 holds for this very shot.
    EXPECT_FLOAT_EQ(shot->GetDamage().MiningDamage, perRound * 0.1f);
}

TEST_F(ProjectileFiring, AShotsTrailsAreEmptiedAsItGoesBackToThePoolAlsoOnesThatCameToTheCopyAfterwards) {
    const Ref<ProjectileClass> shells = MakeShotClass();
    const Ref<GameObject> shotTemplate = MakeShotTemplate(
        [](GameObject& shot) { GameObject::Create("Smoke", Ref<GameObject>(&shot))->AddComponent<Trail>(); });
    const auto flyAndEnd = [&] {
        const Ref<Projectile> shot = Launch(*shotTemplate, *shells, nullptr, std::nullopt);
        RunSeconds(0.5);
        // Collected before the shot ends, so that the same trails are looked at before and after.
        // Inactive ones are included, so a switched-off trail is checked too.
        const std::vector<Ref<Trail>> trails = shot->GetGameObject().GetComponentsInChildren<Trail>(Inactive::Include);
        for (const Ref<Trail>& trail : trails)
            EXPECT_GT(trail->GetPointCount(), 0) << trail->GetObjectName() << " laid points as the shot flew";
        shot->FinalizeProjectile(false);
        for (const Ref<Trail>& trail : trails)
            EXPECT_EQ(trail->GetPointCount(), 0) << trail->GetObjectName();
        return shot;
    };
    const Ref<Projectile> shot = flyAndEnd();
    // The copy is fired again with a further trail below the one it had, which a kept list must not miss.
    GameObject::Create("Sparks", shot->GetGameObject().GetChild(0))->AddComponent<Trail>();
    // Getting the same object back matters: only that copy carries the added trail, so the second
    // flight has checked two trails.
    EXPECT_EQ(flyAndEnd(), shot);
}

// No time passes between launch and kill, so the blast goes off at the launcher's place, 40 from
// the bystander. Other than a shot restored from a save, this one is kept for reuse.
TEST_F(ProjectileFiring, AShotKilledByPointDefenceExplodesWhereItIsAndGoesBackToThePool) {
    const Ref<Unit> bystander = MakeShip({0, 0, 40});
    const Ref<ProjectileClass> missiles = MakeShotClass();
    missiles->explosionClass = MakeBlast(100, 30);
    const Ref<GameObject> shotTemplate = MakeShotTemplate();
    engine->ScenarioElapsedTime = 50;
    const Ref<Projectile> shot = Launch(*shotTemplate, *missiles, nullptr, std::nullopt);
    EXPECT_EQ(shot->GetFireTime(), 50);
    const Ref<Unit> shotUnit = shot->GetUnit();
    EXPECT_EQ(shotUnit->GetSector(), sector);
    EXPECT_FALSE(shotUnit->IsDestroyed());

    shotUnit->GetDestructable()->Kill();
    EXPECT_EQ(Health(*bystander), 970);
    EXPECT_FALSE(shot->GetGameObject().IsActiveSelf());
    EXPECT_EQ(shot->GetGameObject().GetParent(), &engine->Pooler->GetGameObject());

    // Fired again, the same object is a new, whole unit.
    const Ref<Projectile> again = Launch(*shotTemplate, *missiles, nullptr, std::nullopt);
    // `shotUnit` still refers to the unit killed above. The new launch must have undone its
    // destroyed state and registered it again under the id it has now.
    EXPECT_EQ(again, shot);
    EXPECT_FALSE(shotUnit->IsDestroyed());
    EXPECT_EQ(engine->GetUnitByid(shotUnit->UniqueId), shotUnit);
}

} // namespace gatewake
