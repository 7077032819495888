/*
 * Follows the six facings of a shield through depletion, delayed return and regeneration. Game
 * time drives all of it: the tests let seconds pass and then give the shield an update, which
 * reads the clock. Energy for regeneration comes from the ship's capacitor, and the ship's faction
 * decides whether the shield updates at all.
 */
#include "support/TestSupport.h"

#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/PwrGeneratorComponent.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "platform/core/Time.h"

namespace gatewake {

namespace {

/// A shield with the given front facing and 100 on the others, on a ship of a faction with a full capacitor.
struct ShieldedShip : PoweredShip {
    Ref<ShieldComponent> shield;

    explicit ShieldedShip(float frontCapacity) {
        const Ref<ShieldClass> shieldClass = MakeComponentClass<ShieldClass>("Shield");
        shieldClass->Capacities = {frontCapacity, 100, 100, 100, 100, 100};
        shield = Install<ShieldComponent>(*shieldClass);
        unit->SetFaction(GameObject::Create("Guild")->AddComponent<Faction>().Get());
        // The base fixture leaves the capacitor empty, so it has to be filled again here before
        // anything can regenerate.
        capacitor->RechargeFull();
    }

    /// Lets game time pass, then gives the shield its update.
    void Wait(double seconds) {
        RunSeconds(seconds);
        // The pass itself has a length of 0, so whatever changes does so because of the time that
        // has gone by on the clock.
        shield->RechargeTick(0);
    }
};

} // namespace

TEST(ShieldComponent, StartsFullAndADepletedFacingIsPushedBackByEveryFurtherHit) {
    ShieldedShip ship(500);
    EXPECT_FLOAT_EQ(ship.shield->GetCurrentTotalShieldPoints(), 1000);
    EXPECT_TRUE(ship.shield->IsFullyCharged());
    EXPECT_EQ(ship.holder->shieldComponent, ship.shield);

    // Negative points are stored as 0. The hit a second later takes nothing more from the facing
    // but moves its return further away, and the depleted total counts its capacity of 100.
    ship.shield->SetShieldsPoints(2, -5);
    EXPECT_FLOAT_EQ(ship.shield->GetShieldPoints(2), 0);
    EXPECT_TRUE(ship.shield->IsShieldDepleted(2));
    const double firstRestore = ship.shield->CalculateShieldRestoreTime(2);
    RunSeconds(1);
    ship.shield->ChangeShieldPoints(2, -10);
    EXPECT_GT(ship.shield->CalculateShieldRestoreTime(2), firstRestore);
    EXPECT_FLOAT_EQ(ship.shield->GetTotalDepletedShieldPoints(), 100);
    EXPECT_FLOAT_EQ(ship.shield->GetShieldPointNormalized(2), 0);
}

TEST(ShieldComponent, ADepletedFacingComesBackAfterADelayThatGrowsWithItsSizeAndThenRegenerates) {
    ShieldedShip ship(500);
    ship.Wait(0.1);
    ship.shield->SetShieldsPoints(ShieldComponent::ForwardShieldIndex, 0);
    const double knockedDown = Time::Now();

    // lerp(10, 120, 500 / 1000) = 65 seconds; shields change at most every 3 seconds.
    ship.Wait(64);
    EXPECT_TRUE(ship.shield->IsShieldDepleted(0));
    ship.Wait(3.1);
    EXPECT_GT(Time::Now() - knockedDown, 65);
    EXPECT_FLOAT_EQ(ship.shield->GetShieldPoints(0), 25);

    // 10% of the facing a second, at 1.5 energy a point.
    const float charge = ship.holder->GetCapacitorCharge();
    // At 500 * 0.1 = 50 points a second, 3.5 seconds give about 175 points for some 262 energy,
    // well within the capacitor's 1000.
    ship.Wait(3.5);
    EXPECT_GT(ship.shield->GetShieldPoints(0), 25 + 150);
    EXPECT_NEAR(charge - ship.holder->GetCapacitorCharge(), (ship.shield->GetShieldPoints(0) - 25) * 1.5f, 0.01f);
}

TEST(ShieldComponent, WithoutEnergyNothingRegeneratesButDepletedFacingsStillComeBack) {
    ShieldedShip ship(100);
    ship.Wait(0.1);
    ship.capacitor->RemoveCharge();
    ship.shield->SetShieldsPoints(1, 50);
    ship.shield->SetShieldsPoints(3, 0);
    // A facing of 100 returns after lerp(10, 120, 100 / 1000) = 21 seconds, with 5% of its
    // capacity, and that costs no energy.
    ship.Wait(25);
    EXPECT_FLOAT_EQ(ship.shield->GetShieldPoints(1), 50);
    EXPECT_FLOAT_EQ(ship.shield->GetShieldPoints(3), 5);
}

TEST(ShieldComponent, AFacingWithoutCapacityNeverRestoresAndAShieldWithoutFactionNeverUpdates) {
    ShieldedShip ship(0);
    ship.Wait(0.1);
    EXPECT_EQ(ship.shield->CalculateShieldRestoreTime(0), 0);
    // Even the shortest delay of the formula, 10 seconds, has passed by now.
    ship.Wait(20);
    EXPECT_FLOAT_EQ(ship.shield->GetShieldPoints(0), 0);

    // With a faction, 10 seconds at 10 points a second would have refilled this facing.
    ship.unit->SetFaction(nullptr);
    ship.shield->SetShieldsPoints(1, 10);
    ship.Wait(10);
    EXPECT_FLOAT_EQ(ship.shield->GetShieldPoints(1), 10);
}

} // namespace gatewake
