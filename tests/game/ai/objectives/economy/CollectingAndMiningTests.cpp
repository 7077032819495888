/*
 * Checks how groups that collect pods, scavenge or mine choose a target, what they do when there
 * is none and when they give up. SetUp places a group with one ship at x = 100 in the home sector,
 * and distances count from there, not from the origin. Tests lay out pods, stations or asteroids,
 * start an objective and then tick it or call one of its steps directly. What they read back is
 * the tractor or mine target, the roam leg with its sector, position and expiry time, or whether
 * the group still has an objective. A finished objective is taken off its group.
 */
#include "game/ai/objectives/economy/EconomyObjectiveWorld.h"

#include "game/ai/groups/AIGroupMinMoveSpeedCalculator.h"
#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"
#include "game/ai/objectives/definitions/economy/MineObjective.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/ai/objectives/economy/AIActiveCollectCargoObjective.h"
#include "game/ai/objectives/economy/AIActiveMineObjective.h"
#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/cargo/Cargo.h"
#include "game/engine/controller/GameController.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace gatewake {
namespace {

class Collecting : public EconomyObjectiveWorld {
protected:
    void SetUp() override {
        EconomyObjectiveWorld::SetUp();
        group = makeGroup(traders.Get(), *home, {100, 0, 0});
        ship = addShip(*group, 50, {100, 0, 0});
    }

    /// A loose pod that the cargo search finds.
    Ref<Unit> addPod(const Vec3& position) {
        const Ref<Unit> unit = addUnit(*MakeClass(UnitType::Cargo), *home, position);
        // The search for pods goes by physics layer, so a pod needs a collider as well as its
        // Cargo component. Tests that only want a place to roam to add a bare unit of the cargo
        // type instead.
        unit->GetGameObject().AddComponent<SphereCollider>()->SetRadius(2);
        unit->GetGameObject().AddComponent<Cargo>()->Init();
        return unit;
    }

    Ref<Asteroid> addAsteroid(const Vec3& position) {
        const Ref<Unit> unit = addUnit(*MakeClass(UnitType::Asteroid), *home, position);
        const Ref<Asteroid> asteroid = unit->GetGameObject().AddComponent<Asteroid>();
        asteroid->Init();
        // The asteroid is made known to the faction whose group is to mine it, so that it can be
        // considered as a target.
        traders->GetDiscovery()->DiscoverUnit(unit.Get(), false);
        return asteroid;
    }

    Ref<AIGroup> group;
    Ref<Unit> ship;
};

TEST_F(Collecting, APlainCollectorThatFindsNoPodGoesIdleAndTimesOut) {
    const Ref<CollectCargoObjective> definition = makeDefinition<CollectCargoObjective>();
    const Ref<AIActiveCollectCargoObjective> collect = start<AIActiveCollectCargoObjective>(*group, *definition);
    // Checked before the update, so that the idle state afterwards is known to come from the
    // fruitless search and not from the start.
    ASSERT_FALSE(collect->IsIdle());
    ObjectiveUpdate::Run(*collect);
    EXPECT_TRUE(collect->IsIdle());
    advanceScenario(definition->TimeoutTime + 1);
    EXPECT_TRUE(collect->HasTimedOut());
}

TEST_F(Collecting, AFullHoldCompletesTheObjective) {
    // The hold of 50 is filled to 49 at most, and that already counts as full. With a volume of 1
    // that makes 49 units, with a volume of 2 it makes 24, as the cast rounds down.
    ship->GetCargoBayComponent()->AddToCargo(*food, static_cast<int>(49 / food->Volume));
    const Ref<CollectCargoObjective> definition = makeDefinition<CollectCargoObjective>();
    const Ref<AIActiveCollectCargoObjective> collect = start<AIActiveCollectCargoObjective>(*group, *definition);
    ASSERT_TRUE(collect->CheckFullCargoBay());
    ObjectiveUpdate::Run(*collect);
    EXPECT_FALSE(group->GetActiveObjective());
}

TEST_F(Collecting, TheNearestPodInReachIsChosenWhereverTheSearchListsIt) {
    // With every layer in the mask, the search does not depend on which layer the pods were
    // created on.
    controller->CargoLayer = LayerMask::All;
    // Pods all round the group, dropped before and after the nearest one, so that the search lists others first.
    for (int i = 0; i < 4; ++i)
        addPod({100 + 1200 * std::cos(i * 1.5), 0, 1200 * std::sin(i * 1.5)});
    // This pod is 300 from the group at x = 100, while the two rings lie 1200 and 1300 away from
    // it. One ring is created before this pod and one after, so neither the first nor the last in
    // the list is the right answer.
    const Ref<Unit> nearest = addPod({-200, 0, 0});
    for (int i = 0; i < 4; ++i)
        addPod({100 + 1300 * std::cos(i * 1.5 + 0.7), 0, 1300 * std::sin(i * 1.5 + 0.7)});
    const Ref<ScavengeObjective> definition = makeDefinition<ScavengeObjective>();
    const Ref<AIActiveScavengeObjective> scavenge = start<AIActiveScavengeObjective>(*group, *definition);
    ObjectiveUpdate::Run(*scavenge);
    // Taking whichever the search lists first would switch a group on its way to one pod to another at each search.
    EXPECT_EQ(scavenge->GetTractorTarget(), nearest);
}

TEST_F(Collecting, AScavengerHeadsForTheLastPodItSawAndAfterLoadingForAStationOfItsSector) {
    const Ref<CargoTrader> station = addStation(*home, 0, {2000, 0, 0});
    const Ref<Unit> pod = addUnit(*MakeClass(UnitType::Cargo), *home, {600, 0, 0});
    const Ref<ScavengeObjective> definition = makeDefinition<ScavengeObjective>();
    const Ref<AIActiveScavengeObjective> scavenge = start<AIActiveScavengeObjective>(*group, *definition);
    scavenge->SetTractorTarget(pod.Get());
    ASSERT_TRUE(scavenge->GetHadCargoTarget());
    // Clearing the target does not forget where it was. The next update therefore roams to the
    // pod's place at x = 600, although a station at x = 2000 is also on offer.
    scavenge->SetTractorTarget(nullptr);

    ObjectiveUpdate::Run(*scavenge);
    ASSERT_TRUE(scavenge->GetIsRoaming());
    EXPECT_EQ(scavenge->GetRoamPosition(), pod->GetTransform().GetPosition());
    // A reset of the target keeps to the same leg rather than to the origin of the world.
    scavenge->ResetTargetPosition();
    EXPECT_EQ(group->GetTarget().ArrivalThreshold, AIActiveScavengeObjective::RoamArrivalThreshold);
    EXPECT_EQ(scavenge->GetRoamPosition(), pod->GetTransform().GetPosition());

    // The destination is not saved; a loaded scavenger draws a leg of its own sector, a station once the pod is gone.
    DestroyImmediate(Ref<GameObject>(&pod->GetGameObject()));
    const Ref<AIActiveScavengeObjective> loaded = start<AIActiveScavengeObjective>(*group, *definition);
    loaded->SetIsRoaming(true);
    // The leg still has 100 seconds to run, so the loaded objective is in the middle of roaming
    // but has no destination. OnLoaded comes last because it has to see both the flag and the
    // expiry time.
    loaded->SetRoamExpireTime(engine->ScenarioElapsedTime + 100);
    loaded->OnLoaded();
    EXPECT_EQ(loaded->GetRoamPosition(), station->GetUnit()->GetTransform().GetPosition());
}

TEST_F(Collecting, AScavengerRoamsToPodsBeyondItsScannerNearestFirstAndGivesEachLegTheFlightThere) {
    // A drive, so that the group has a speed to reckon a flight by.
    const Ref<UnitEngineClass> driveClass = GameObject::Create("Drive")->AddComponent<UnitEngineClass>();
    driveClass->EnginePower = 100;
    const Ref<UnitEngineComponent> drive = ship->GetGameObject().AddComponent<UnitEngineComponent>();
    drive->EngineClass = driveClass;
    // The drive is also entered in the ship's components by hand, since the speed calculation has
    // to find it there. The speed must come out above 0 because the expected flight times below
    // divide by it.
    ship->GetComponents()->EngineComponent = drive;
    const double speed = AIGroupMinMoveSpeedCalculator::Calculate(*group);
    ASSERT_GT(speed, 0);
    const Ref<CargoTrader> station = addStation(*home, 0, {8000, 0, 0});
    const Ref<ScavengeObjective> definition = makeDefinition<ScavengeObjective>();
    const Ref<AIActiveScavengeObjective> scavenge = start<AIActiveScavengeObjective>(*group, *definition);
    const auto legTime = [&] { return scavenge->GetRoamExpireTime() - engine->ScenarioElapsedTime; };
    // The expected length of a leg within the sector is the flight time with a margin, but never
    // less than RoamMaxTime. The station at x = 8000 is 7900 from the group. If that flight with
    // its margin took 300 seconds and RoamMaxTime were 120, the leg would get 300; a flight of 50
    // would get 120.
    const auto flightTo = [&](const Vec3& position) {
        return std::max<double>(definition->RoamMaxTime, Distance(position, group->GetTransform().GetPosition()) /
                                                             speed * AIActiveScavengeObjective::RoamLegTimeMargin);
    };
    // If the flight to the station were shorter than RoamMaxTime, the minimum would hide it, and a
    // leg that ignored the distance would pass the checks below just as well.
    ASSERT_GT(flightTo(station->GetUnit()->GetTransform().GetPosition()), definition->RoamMaxTime)
        << "the fixture tests nothing";

    // Nothing to collect anywhere: a station, reached before the leg gives up.
    scavenge->SetNewRoamPosition();
    EXPECT_EQ(scavenge->GetRoamPosition(), station->GetUnit()->GetTransform().GetPosition());
    EXPECT_NEAR(legTime(), flightTo(scavenge->GetRoamPosition()), 1e-6);

    // A pod in the next sector is gone after while its own sector holds none, with the time of a jump.
    const Ref<Unit> beyond = addUnit(*MakeClass(UnitType::Cargo), *far, far->GetTransform().GetPosition());
    scavenge->SetNewRoamPosition();
    EXPECT_EQ(scavenge->GetRoamSector(), far);
    EXPECT_EQ(scavenge->GetRoamPosition(), beyond->GetTransform().GetPosition());
    // A leg into another sector gets a fixed time for each jump instead of one reckoned from the
    // distance. The next sector is one jump away, so the factor is 1.
    EXPECT_DOUBLE_EQ(legTime(), AIActiveScavengeObjective::RoamLegTimePerJump);

    // Pods of its own sector come first, the nearest of them, however far beyond the scanner's reach.
    addPod({7000, 0, 0});
    // From x = 100 this pod is 5100 away and the one at x = 7000 is 6900 away. The nearer one is
    // created last, so taking the first pod found would give the wrong one. The pod in the next
    // sector is still there and has to lose to both.
    const Ref<Unit> nearest = addPod({-5000, 0, 0});
    scavenge->SetNewRoamPosition();
    EXPECT_EQ(scavenge->GetRoamSector(), home);
    EXPECT_EQ(scavenge->GetRoamPosition(), nearest->GetTransform().GetPosition());
    EXPECT_NEAR(legTime(), flightTo(nearest->GetTransform().GetPosition()), 1e-6);
}

TEST_F(Collecting, AScavengerThatGivesUpARoundWithNothingInSightWarnsOfNothingButOneStuckOnAPodDoes) {
    // Both rounds use the same group. The first has to end with its objective gone from the group,
    // and the second starts a new definition and a new objective on it.
    for (const bool stuckOnPod : {false, true}) {
        const Ref<ScavengeObjective> definition = makeDefinition<ScavengeObjective>();
        const Ref<AIActiveScavengeObjective> scavenge = start<AIActiveScavengeObjective>(*group, *definition);
        if (stuckOnPod) {
            // The leader has no beam to bring it in with.
            scavenge->SetTractorTarget(addUnit(*MakeClass(UnitType::Cargo), *home, {600, 0, 0}).Get());
            // The idle state is set by hand, so the timeout finds an objective that is stuck with
            // a pod still as its target.
            scavenge->SetIsIdle(true);
        } else {
            // The first tick sets out on a leg; the next finds the leg idle.
            ObjectiveUpdate::Run(*scavenge);
            ObjectiveUpdate::Run(*scavenge);
            ASSERT_TRUE(scavenge->GetIsRoaming());
        }
        std::vector<std::string> warnings;
        // The messages are collected by reference in a vector that lives for one round, so the
        // previous sink is put back before the round ends and before anything is checked.
        const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
            if (level == LogLevel::Warning)
                warnings.push_back(message);
        });
        advanceScenario(definition->TimeoutTime + 1);
        scavenge->Tick(1);
        Log::SetSink(outer);
        EXPECT_FALSE(scavenge->GetGroup()) << "the round ended, " << stuckOnPod;
        // A warning is due only if the group was stuck on a pod and message logging is on. Giving
        // up an empty search is ordinary and has to stay silent.
        EXPECT_EQ(warnings.size(), stuckOnPod && LogWrapper::LogMsgs() ? 1U : 0U) << stuckOnPod;
    }
}

TEST_F(Collecting, AChosenAsteroidIsApproachedAtItsStandOffFromTheStart) {
    const Ref<Asteroid> asteroid = addAsteroid({1000, 0, 0});
    const Ref<MineObjective> definition = makeDefinition<MineObjective>();
    const Ref<AIActiveMineObjective> mine = start<AIActiveMineObjective>(*group, *definition);
    ASSERT_EQ(mine->GetMineTarget(), asteroid);
    ASSERT_EQ(mine->GetState(), AIActiveMineObjective::MineObjectiveState::MoveToTarget);
    // Choosing the asteroid also enters the group in its list, and the length of that list is what
    // other miners weigh when they choose.
    EXPECT_EQ(asteroid->GetAssignedGroups().size(), 1U);
    const Vec3 parking = group->GetTarget().GetTargetPosition();
    // The stand-off lies beyond the asteroid's own radius.
    const auto standOff = static_cast<float>(Distance(parking, asteroid->GetUnit()->GetTransform().GetPosition()) -
                                             asteroid->GetUnit()->GetUnitClass()->GetShieldRingRadius());
    EXPECT_GE(standOff, AIActiveMineObjective::MinDistanceFromMine - 0.01);
    EXPECT_LE(standOff, AIActiveMineObjective::MaxDistanceFromMine + 0.01);
    EXPECT_NEAR(standOff, mine->GetRandomDistanceFromAsteroid(), 0.01);
}

TEST_F(Collecting, ALeaderWithoutMiningGearEndsTheObjectiveOnArrival) {
    const Ref<Asteroid> asteroid = addAsteroid({1000, 0, 0});
    const Ref<MineObjective> definition = makeDefinition<MineObjective>();
    const Ref<AIActiveMineObjective> mine = start<AIActiveMineObjective>(*group, *definition);
    ASSERT_EQ(mine->GetState(), AIActiveMineObjective::MineObjectiveState::MoveToTarget);
    // Arrival is reported by hand instead of flown. The ship has no mining gear, which comes to
    // light only here and not when the target is chosen.
    mine->OnGroupReachedTarget();
    EXPECT_FALSE(group->GetActiveObjective());
    // The group has to be struck off the asteroid's list when the objective ends, or the asteroid
    // would go on looking crowded to other miners.
    EXPECT_TRUE(asteroid->GetAssignedGroups().empty());
}

TEST_F(Collecting, AMinerPrefersTheLessCrowdedOfTwoEqualAsteroids) {
    // Both asteroids are 1000 from the group at x = 100, so distance cannot decide between them.
    // Only the two groups assigned to this one make a difference.
    const Ref<Asteroid> crowded = addAsteroid({1100, 0, 0});
    const Ref<Asteroid> free = addAsteroid({-900, 0, 0});
    for (int i = 0; i < 2; ++i)
        crowded->AssignGroup(*makeGroup(traders.Get(), *home));
    // A full hold keeps the miner from choosing, and so from crowding one of them itself, as it starts.
    ship->GetCargoBayComponent()->AddToCargo(*food, static_cast<int>(49 / food->Volume));
    const Ref<MineObjective> definition = makeDefinition<MineObjective>();
    const Ref<AIActiveMineObjective> mine = start<AIActiveMineObjective>(*group, *definition);
    ASSERT_FALSE(mine->GetMineTarget());
    // The choice is repeated because a single correct answer could be luck; the free asteroid has
    // to win every time.
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(mine->FindBestMineTarget(), free);
}

} // namespace
} // namespace gatewake
