#include "game/engine/RunningWorld.h"

#include "game/combat/damage/DamageType.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/effects/MoveGameObject.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/core/WormholeAnimator.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/PwrGeneratorComponent.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

#include <cmath>
#include <string>
#include <vector>

namespace gatewake {

/// Holds the wormhole open until the test switches it off, as the real mover does on arrival.
class HeldWormholeMover : public Component {};

GATEWAKE_COMPONENT(HeldWormholeMover);

namespace {

/// The first flight, started through the controller and the scenario loader, with the scenario under way.
class FirstFlight : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
        world->SetObjectiveState(ScenarioState::Playing);
        ship = engine->GetPlayerUnit();
        ASSERT_TRUE(ship && ship->GetComponents());
        holder = ship->GetComponents();
    }

    Ref<Unit> ship;
    Ref<UnitComponentHolder> holder;
};

TEST_F(FirstFlight, TheGeneratorFeedsTheCapacitorFromWhichTheShieldsAndTheTurretCharge) {
    ASSERT_TRUE(holder->PowerGenerator && holder->Capacitor && holder->shieldComponent);
    ASSERT_EQ(holder->Turrets.size(), 1u);
    ShieldComponent& shield = *holder->shieldComponent;
    TurretComponent& turret = *holder->Turrets[0];
    // Each frame the components are served in this order.
    const std::vector<Ref<ComponentBase>>& order = holder->GetUnitComponents();
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], Ref<ComponentBase>(holder->PowerGenerator));
    EXPECT_EQ(order[1], Ref<ComponentBase>(holder->Capacitor));
    EXPECT_EQ(order[2], Ref<ComponentBase>(holder->shieldComponent));
    EXPECT_EQ(order[3], Ref<ComponentBase>(holder->Turrets[0]));
    // A facing that was emptied stays down for a while, so each keeps a little.
    for (int facing = 0; facing < 6; ++facing)
        shield.SetShieldsPoints(facing, 10);
    turret.SetChargedEnergy(0);
    holder->SetCapacitorCharge(0);

    // The generator's 100 a second pass through the capacitor: the hungry turret takes its 40 a second of them, and
    // the shields some of the rest.
    RunSeconds(1);
    EXPECT_NEAR(turret.GetChargedEnergy(), 40, 2);
    EXPECT_GT(holder->GetCapacitorCharge(), 60 - 14 - 2);
    EXPECT_LT(holder->GetCapacitorCharge(), 60 + 2);

    // Once the turret is full the capacitor fills, and the shields draw on it at their next regeneration.
    RunSeconds(4);
    EXPECT_TRUE(turret.HasFullEnergyCharge());
    EXPECT_GT(shield.GetCurrentTotalShieldPoints(), 60);

    // With shields and turret full, the capacitor takes the generator's whole output.
    for (int facing = 0; facing < 6; ++facing)
        shield.RechargeFull(facing);
    holder->SetCapacitorCharge(0);
    RunSeconds(1);
    EXPECT_NEAR(holder->GetCapacitorCharge(), 100, 2);
}

TEST_F(FirstFlight, AHitTakesTheShieldFacingTowardItsSourceAndTheRestOffTheHull) {
    const Ref<DestructableUnit> hull = ship->GetDestructable();
    ASSERT_TRUE(hull && holder->shieldComponent);
    ShieldComponent& shield = *holder->shieldComponent;
    const Vec3 centre = ship->GetTransform().GetPosition();
    struct Case {
        double bearing;
        int facing;
    };
    // Facings run clockwise from the nose seen from above, 60 degrees each.
    for (const Case c : {Case{0, 0}, Case{60, 1}, Case{120, 2}, Case{180, 3}, Case{-120, 4}, Case{-45, 5}}) {
        hull->RestoreHealth();
        for (int facing = 0; facing < 6; ++facing)
            shield.RechargeFull(facing);
        const double radians = c.bearing * std::acos(-1.0) / 180;
        const Vec3 source = centre + Vec3{std::sin(radians), 0, std::cos(radians)} * 300.0;
        const float before = hull->GetCurrentHealth();
        // The player's ship takes three quarters of it: 187.5 against a facing of 150.
        const UnitDamageInfo info = hull->ApplyDamage(source, nullptr, nullptr, DamageType{.Damage = 250});
        for (int facing = 0; facing < 6; ++facing)
            EXPECT_EQ(shield.IsShieldDepleted(facing), facing == c.facing) << c.bearing << " facing " << facing;
        EXPECT_FLOAT_EQ(info.ShieldDamage, 150) << c.bearing;
        EXPECT_TRUE(info.AnyShieldDepleted) << c.bearing;
        EXPECT_LT(hull->GetCurrentHealth(), before) << c.bearing << ": what the facing could not hold hits the hull";
    }
}

TEST_F(FirstFlight, TheShipDocksAtTheStationAndUndocksBesideIt) {
    const Ref<Unit> station = unitNamed("HavenStation");
    ASSERT_TRUE(station);
    ASSERT_TRUE(holder->TryDockInUnit(station.Get()));
    EXPECT_TRUE(holder->IsDocked());
    EXPECT_EQ(ship->GetRootUnit(), station);
    RunFrames(2);

    ASSERT_TRUE(holder->UndockIfDocked());
    RunFrames(2);
    EXPECT_FALSE(holder->IsDocked());
    EXPECT_EQ(ship->GetSector(), station->GetSector());
    EXPECT_EQ(ship->GetRootUnit(), ship);
    const double distance = (ship->GetTransform().GetPosition() - station->GetTransform().GetPosition()).Length();
    EXPECT_GT(distance, 60) << "out of the hull";
    EXPECT_LT(distance, 300) << "beside the station";
}

TEST_F(FirstFlight, ARouteToTheOtherSectorRunsThroughTheGatePair) {
    const Ref<Sector> haven = sectorNamed("Haven");
    const Ref<Sector> drift = sectorNamed("Drift");
    const Ref<Unit> havenGate = unitNamed("HavenGate");
    const Ref<Unit> raider = unitNamed("RaiderShip");
    ASSERT_TRUE(haven && drift && havenGate && raider);
    std::vector<WorldNavpoint> route;
    ASSERT_TRUE(engine->pathFinder->GetWaypoints(*haven, ship->GetTransform().GetPosition(), *drift,
                                                 raider->GetTransform().GetPosition(), route));
    ASSERT_GE(route.size(), 2u);
    EXPECT_EQ(route.front().sector, haven);
    EXPECT_EQ(route.front().TargetSceneObject.Get(), static_cast<SceneObject*>(havenGate.Get()));
    EXPECT_EQ(route.back().sector, drift);
    EXPECT_THAT(route.back().Position, IsNear(raider->GetTransform().GetPosition(), 1e-6));
    EXPECT_EQ(engine->GetSceneJumpCount(*haven, *drift), 1);
}

TEST_F(FirstFlight, PassingTheGateStopsTimeUntilTheWormholeEndsAndTheShipLeavesTheFarGate) {
    const Ref<GameObject> wormhole = GameObject::CreateTemplate("Wormhole");
    const Ref<WormholeAnimator> animator = wormhole->AddComponent<WormholeAnimator>();
    animator->Mover = wormhole->AddComponent<HeldWormholeMover>();
    engine->WormholeAnimationPrefab = animator;
    const Ref<Unit> havenGate = unitNamed("HavenGate");
    const Ref<Unit> driftGate = unitNamed("DriftGate");
    const Ref<Sector> drift = sectorNamed("Drift");
    ASSERT_TRUE(havenGate && driftGate && drift);
    const Ref<JumpGate> gate = havenGate->GetGameObject().GetComponent<JumpGate>();
    ASSERT_TRUE(gate);

    // The ship comes out in the middle of the far gate, inside its trigger: as after the player's own entry, the
    // trigger lets it be for the next 3 seconds.
    engine->NextAllowedPlayerGateEntry = Time::Now() + 3;
    engine->StartJumpgateSceneTransition(*ship, *gate, *drift);
    EXPECT_EQ(Time::GetScale(), 0);
    EXPECT_FALSE(engine->GetActiveSector());
    const double clock = engine->ScenarioElapsedTime;
    RunFrames(5);
    EXPECT_TRUE(engine->IsShowingJumpGateAnimation());
    EXPECT_EQ(engine->ScenarioElapsedTime, clock) << "time stands still in the wormhole";

    const std::vector<Ref<WormholeAnimator>> running = Scenes::FindComponents<WormholeAnimator>();
    ASSERT_EQ(running.size(), 1u);
    running[0]->Mover->SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(engine->IsShowingJumpGateAnimation());
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_EQ(engine->GetActiveSector(), drift);
    EXPECT_EQ(ship->GetSector(), drift);
    // Out in front of the far gate, moving away from it, once a physics step or two has carried it.
    RunFrames(3);
    const Transform& far = driftGate->GetTransform();
    const Vec3 offset = ship->GetTransform().GetPosition() - far.GetPosition();
    EXPECT_LT(offset.Length(), 400);
    EXPECT_GT(Dot(offset, far.GetRotation() * Vec3{0, 0, 1}), 0);
}

TEST_F(FirstFlight, TimeCompressedIntoTheGateEasesBackOnceThePlayerLetsGoAfterTheJump) {
    const Ref<GameObject> wormhole = GameObject::CreateTemplate("Wormhole");
    const Ref<WormholeAnimator> animator = wormhole->AddComponent<WormholeAnimator>();
    animator->Mover = wormhole->AddComponent<HeldWormholeMover>();
    engine->WormholeAnimationPrefab = animator;
    const Ref<Unit> havenGate = unitNamed("HavenGate");
    const Ref<Sector> drift = sectorNamed("Drift");
    ASSERT_TRUE(havenGate && drift);
    const Ref<JumpGate> gate = havenGate->GetGameObject().GetComponent<JumpGate>();
    ASSERT_TRUE(gate);
    const float top = engine->GetGameSettings().MaxTimeScale;
    ASSERT_TRUE(RunUntil(
        [&] {
            engine->AddPlayerTimeCompression();
            return Time::GetScale() == top;
        },
        10));

    // Still holding the control as the ship touches the gate.
    engine->AddPlayerTimeCompression();
    engine->NextAllowedPlayerGateEntry = Time::Now() + 3;
    engine->StartJumpgateSceneTransition(*ship, *gate, *drift);
    RunFrames(5);
    const std::vector<Ref<WormholeAnimator>> running = Scenes::FindComponents<WormholeAnimator>();
    ASSERT_EQ(running.size(), 1u);
    running[0]->Mover->SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return !engine->IsShowingJumpGateAnimation(); }, 1));
    EXPECT_EQ(Time::GetScale(), top) << "the ship comes out at the speed it went in";

    RunSeconds(2);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(engine->PlayerTimeCompression());
}

TEST_F(FirstFlight, TheGamesOwnWormholePlaysOnTheRealClockWhileTimeStandsStillAndEndsWithItsRoar) {
    const Ref<Unit> havenGate = unitNamed("HavenGate");
    const Ref<Sector> drift = sectorNamed("Drift");
    ASSERT_TRUE(havenGate && drift && engine->WormholeAnimationPrefab);
    const Ref<JumpGate> gate = havenGate->GetGameObject().GetComponent<JumpGate>();
    ASSERT_TRUE(gate);
    engine->NextAllowedPlayerGateEntry = Time::Now() + 3;
    engine->StartJumpgateSceneTransition(*ship, *gate, *drift);

    // Halfway through, the tunnel has come part of the way past the camera though the game clock has not moved.
    const double clock = engine->ScenarioElapsedTime;
    RunSeconds(1);
    EXPECT_TRUE(engine->IsShowingJumpGateAnimation());
    EXPECT_EQ(engine->ScenarioElapsedTime, clock);
    const std::vector<Ref<MoveGameObject>> movers = Scenes::FindComponents<MoveGameObject>();
    ASSERT_EQ(movers.size(), 1u);
    ASSERT_TRUE(movers[0]->TargetObject);
    const double left =
        Distance(movers[0]->GetTransform().GetPosition(), movers[0]->TargetObject->GetTransform().GetPosition());
    EXPECT_GT(left, 100);
    EXPECT_LT(left, 1400);

    ASSERT_TRUE(RunUntil([&] { return !engine->IsShowingJumpGateAnimation(); }, 3));
    EXPECT_EQ(engine->GetActiveSector(), drift);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_TRUE(Scenes::FindComponents<WormholeAnimator>().empty()) << "the animation is gone with the passage";
    // The roar is the engine's pooled copy, which goes back to its pool once it has played.
    Ref<AudioSource> roar;
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>())
        if (source->IsPlaying() && source->GetGameObject().GetName().find("Wormhole") != std::string::npos)
            roar = source;
    ASSERT_TRUE(roar);
    roar->Stop();
    RunFrames(2);
    EXPECT_FALSE(roar->GetGameObject().IsActiveSelf());
    const GameObject& prefab = engine->WormholeAnimationPrefab->FinishedAudioSourcePrefab->GetGameObject();
    bool returned = false;
    while (const Ref<GameObject> idle = engine->Pooler->GetPooledObject(prefab))
        returned = returned || idle == Ref<GameObject>(&roar->GetGameObject());
    EXPECT_TRUE(returned);
}

TEST_F(FirstFlight, ThePlayerGainsALevelAndIsToldSo) {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    ASSERT_TRUE(player);
    const int level = player->GetLevel();
    ui->GetHeadlessQuickMsg()->Messages.clear();
    player->AddXp(player->CalculateRemainingLevelUpXP());
    EXPECT_EQ(player->GetLevel(), level + 1);
    const std::vector<std::string> texts = ui->GetHeadlessQuickMsg()->GetTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "You have reached level " + std::to_string(level + 1));
}

TEST_F(FirstFlight, UnitsInTheInactiveSectorAreTickedWithinTheEnginesBudget) {
    const Ref<Unit> raider = unitNamed("RaiderShip");
    ASSERT_TRUE(raider && raider->GetComponents() && raider->GetComponents()->PowerGenerator);
    UnitComponentHolder& raiderHolder = *raider->GetComponents();
    const int units = static_cast<int>(engine->GetUnits().size());
    // Few units: the budget of one a frame takes every unit in turn, so the raider is ticked every `units` frames.
    ASSERT_EQ(engine->GetInactiveUnitUpdateCount(), 1);
    raiderHolder.SetCapacitorCharge(0);
    RunFrames(1);
    int ticks = 0;
    float charge = raiderHolder.GetCapacitorCharge();
    const int frames = units * 12;
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames(1);
        if (raiderHolder.GetCapacitorCharge() != charge)
            ++ticks;
        charge = raiderHolder.GetCapacitorCharge();
    }
    EXPECT_EQ(ticks, 12);
    // Each tick makes up for the time since the last, so the far ship charges as if it were ticked every frame, at its
    // generator's 100 a second.
    EXPECT_NEAR(charge, 100 * frames * Time::Delta(), 100 * units * Time::Delta() + 0.01);
}

} // namespace
} // namespace gatewake
