/*
 * Checks the registry that records which missiles are locked on which unit. Most tests use a
 * registry of their own, add and remove locks directly, and watch three outputs: the got and lost
 * events, the count told to the target's pilot, and the nearest-lock queries. The last one uses
 * the engine's registry instead, to see that killing a unit or taking it out of the game clears
 * its locks.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/MissileLockController.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"

#include <limits>
#include <vector>

namespace gatewake {

namespace {

/// A pilot's controller that writes down the lock counts it is told.
class LockWatcher : public UnitController {
public:
    std::vector<int> counts;

protected:
    // Keeps the counts in the order they arrive, so a test can check both how often the pilot was
    // told and with what number.
    void notifyMissileLocked(Missile&, int missileLockCount) override { counts.push_back(missileLockCount); }
};

} // namespace

GATEWAKE_COMPONENT(LockWatcher);

namespace {

Ref<Missile> MakeMissile(const Vec3& position) {
    const Ref<GameObject> object = GameObject::Create("Missile");
    object->GetTransform().SetPosition(position);
    return object->AddComponent<Missile>();
}

Ref<Unit> MakeTarget(int id) {
    const Ref<Unit> unit = GameObject::Create("Target")->AddComponent<Unit>();
    unit->UniqueId = id;
    return unit;
}

} // namespace

TEST(MissileLockRegistry, TheFirstLockAndTheLastReleaseAreAnnouncedOnceAndThePilotCountsTheLocks) {
    MissileLockController locks;
    const Ref<Unit> target = MakeTarget(7);
    const Ref<UnitComponentHolder> holder = target->GetGameObject().AddComponent<UnitComponentHolder>();
    target->Init();
    // The pilot's controller looks for an engine, which this registry does without.
    const ExpectedError noEngine("Could not find engine");
    const Ref<GameObject> brain = GameObject::Create("Brain", target->GetGameObject());
    const Ref<Person> pilot = brain->AddComponent<Person>();
    const Ref<LockWatcher> watcher = brain->AddComponent<LockWatcher>();
    pilot->unitController = watcher;
    // The registry reaches the watcher through the target: its component holder gives the pilot,
    // and the pilot gives the controller. If one of these links is left out, the counts stay
    // empty.
    holder->SetPilot(pilot.Get());
    int got = 0;
    int lost = 0;
    locks.EntityGotMissileLock.Subscribe(*target, [&](MissileLockController&, Unit&) { ++got; });
    locks.EntityLostMissleLock.Subscribe(*target, [&](MissileLockController&, Unit&) { ++lost; });
    const Ref<Missile> first = MakeMissile({});
    const Ref<Missile> second = MakeMissile({});

    locks.AddMissileLock(*first, *target);
    locks.AddMissileLock(*second, *target);
    EXPECT_EQ(got, 1);
    // The event marks only the step from no lock to one, while the pilot hears of both locks with
    // the running count.
    EXPECT_EQ(watcher->counts, (std::vector<int>{1, 2}));
    ASSERT_TRUE(locks.GetMissileLocks(*target));
    EXPECT_EQ(locks.GetMissileLocks(*target)->size(), 2u);

    locks.RemoveMissileLock(*first, *target);
    EXPECT_EQ(lost, 0);
    locks.RemoveMissileLock(*second, *target);
    // The second removal of the same missile finds nothing to remove and must not announce the
    // loss again.
    locks.RemoveMissileLock(*second, *target);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(locks.HasMissileLock(*target));
    // Once the last lock is gone there is no list at all, rather than an empty one, so callers
    // must test the result before using it.
    EXPECT_FALSE(locks.GetMissileLocks(*target));
}

TEST(MissileLockRegistry, DroppingAUnitsLocksAnnouncesNothing) {
    MissileLockController locks;
    const Ref<Unit> target = MakeTarget(8);
    int lost = 0;
    locks.EntityLostMissleLock.Subscribe(*target, [&](MissileLockController&, Unit&) { ++lost; });
    locks.AddMissileLock(*MakeMissile({}), *target);
    // Dropping all locks at once skips the lost event that removing the last one by itself would
    // raise.
    locks.RemoveMissileLocks(*target);
    EXPECT_FALSE(locks.HasMissileLock(*target));
    EXPECT_EQ(lost, 0);
}

TEST(MissileLockRegistry, TheNearestLockWinsTheEarlierOnATieAndDisruptedOnesCanBeSkipped) {
    MissileLockController locks;
    const Ref<Unit> target = MakeTarget(9);
    float distance = 0;
    EXPECT_FALSE(locks.GetNearestMissileLock(*target, distance));
    // The distance is written even when there is no lock, so a caller that compares distances sees
    // the largest float and not a stale value.
    EXPECT_EQ(distance, std::numeric_limits<float>::max());

    const Ref<Missile> far = MakeMissile({0, 0, 90});
    const Ref<Missile> nearLeft = MakeMissile({-30, 0, 0});
    const Ref<Missile> nearRight = MakeMissile({30, 0, 0});
    // The order matters: the left and right missiles are both 30 away, and the left one wins
    // because it is added first.
    for (const Ref<Missile>& missile : {far, nearLeft, nearRight})
        locks.AddMissileLock(*missile, *target);
    EXPECT_EQ(locks.GetNearestMissileLock(*target, distance), nearLeft);
    EXPECT_FLOAT_EQ(distance, 30);

    nearLeft->SetIsDisrupted(true);
    nearRight->SetIsDisrupted(true);
    // Both missiles at 30 are now disrupted, so the search passes over them and finds the one at
    // 90.
    EXPECT_EQ(locks.GetNearestNonDisruptedMissileLock(*target, distance), far);
    EXPECT_FLOAT_EQ(distance, 90);
    far->SetIsDisrupted(true);
    EXPECT_FALSE(locks.GetNearestNonDisruptedMissileLock(*target, distance));
    EXPECT_EQ(distance, std::numeric_limits<float>::max());
}

using MissileLocksInGame = RunningGame;

TEST_F(MissileLocksInGame, AKilledUnitOrOneThatLeavesTheGameKeepsNoLockAndNothingIsAnnounced) {
    MissileLockController& locks = *engine->missileLockController;
    int lost = 0;
    const Ref<Unit> killed = GameObject::Create("Killed")->AddComponent<Unit>();
    // Only the unit that is to be killed needs this component, since Kill is called on it.
    killed->GetGameObject().AddComponent<DestructableUnit>();
    killed->Init();
    const Ref<Unit> leaving = GameObject::Create("Leaving")->AddComponent<Unit>();
    leaving->Init();
    locks.EntityLostMissleLock.Subscribe(*killed, [&](MissileLockController&, Unit&) { ++lost; });
    locks.AddMissileLock(*MakeMissile({}), *killed);
    locks.AddMissileLock(*MakeMissile({}), *leaving);
    float distance = 0;
    // The unit answers from the engine's registry, so the lock added there shows up here.
    EXPECT_TRUE(killed->HasMissileLock());
    EXPECT_TRUE(killed->GetNearestMissileLock(distance));
    EXPECT_TRUE(killed->GetNearestNonDisruptedMissileLock(distance));

    killed->GetDestructable()->Kill();
    leaving->SetEngine(nullptr);
    EXPECT_FALSE(killed->HasMissileLock());
    // This unit has no engine any more, so the registry is asked directly.
    EXPECT_FALSE(locks.HasMissileLock(*leaving));
    EXPECT_EQ(lost, 0);
}

} // namespace gatewake
