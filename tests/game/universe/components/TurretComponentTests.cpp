/*
 * Covers how a turret fills its own energy store from the ship's capacitor and what has to hold
 * before it may fire. Recharge passes move energy from the capacitor into the turret, and the
 * readiness check then combines charge, power, docking, target and range. Settings are changed on
 * the turret's class or on the unit after installation, and the turret follows them at once.
 */
#include "support/TestSupport.h"

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"

namespace gatewake {

namespace {

/// A laser of cost 100 charging at 20 a second from a capacitor of 10000 that starts full.
struct ArmedShip : TestShip {
    // Kept as a member so that a test can change the class of the installed laser, such as its
    // need for a target or its minimum range.
    Ref<LaserTurretClass> laserClass = MakeComponentClass<LaserTurretClass>("Laser");
    Ref<LaserTurretComponent> laser;
    Ref<CapacitorComponent> capacitor;

    ArmedShip() {
        laserClass->EnergyCost = 100;
        laserClass->EnergyChargeRate = 20;
        const Ref<CapacitorClass> capacitorClass = MakeComponentClass<CapacitorClass>("Capacitor", false);
        // Large enough that the capacitor never limits the laser, so charging times depend on the
        // laser's rate and condition alone.
        capacitorClass->Capacity = 10000;
        capacitor = Install<CapacitorComponent>(*capacitorClass);
        capacitor->RechargeFull();
        laser = Install<LaserTurretComponent>(*laserClass);
    }

    /// Recharge passes of a tenth of a second until the laser is full; the seconds taken.
    float ChargeFully() {
        float seconds = 0;
        // The limit of 100 seconds ends the loop for a laser that never fills, and the caller's
        // time check then fails instead of the test hanging.
        while (!laser->HasFullEnergyCharge() && seconds < 100) {
            laser->RechargeTick(0.1f);
            seconds += 0.1f;
        }
        return seconds;
    }
};

} // namespace

TEST(TurretComponent, ChargesAtItsRateAndADamagedTurretBanksLessOfWhatItDraws) {
    ArmedShip healthy;
    EXPECT_EQ(healthy.holder->Turrets, std::vector<Ref<TurretComponent>>{healthy.laser});
    EXPECT_FLOAT_EQ(healthy.laser->GetChargedEnergy(), 0);
    // A cost of 100 at 20 a second takes 5 seconds, and a healthy laser banks everything it draws.
    EXPECT_NEAR(healthy.ChargeFully(), 5, 0.05f);
    EXPECT_NEAR(healthy.capacitor->GetCharge(), 10000 - 100, 0.01f);

    ArmedShip damaged;
    // At half condition the laser still draws 20 a second but banks three quarters, 15. Filling it
    // therefore costs 100 / 0.75 = 133.3 energy.
    damaged.laser->SetCondition(0.5f);
    damaged.laser->RechargeTick(1);
    EXPECT_FLOAT_EQ(damaged.laser->GetChargedEnergy(), 15);
    EXPECT_FLOAT_EQ(damaged.capacitor->GetCharge(), 10000 - 20);
    // About 6.7 seconds and 133 energy, and then each pass closes only three quarters of the last gap.
    const float seconds = 1 + damaged.ChargeFully();
    EXPECT_GT(seconds, 6.6f);
    EXPECT_LT(seconds, 8);
    EXPECT_NEAR(10000 - damaged.capacitor->GetCharge(), 133.3f, 0.1f);
}

TEST(TurretComponent, ALaserMayFireOnAThirdOfItsChargeAndATractorOnlyOnAFullOne) {
    ArmedShip ship;
    // The two values enclose the laser's threshold: 32.4 of 100 is too little and 32.5 is enough.
    // Setting more than the cost stores just the cost.
    ship.laser->SetChargedEnergy(32.4f);
    EXPECT_FALSE(ship.laser->HasMinimumEnergyCharge());
    ship.laser->SetChargedEnergy(32.5f);
    EXPECT_TRUE(ship.laser->HasMinimumEnergyCharge());
    ship.laser->SetChargedEnergy(500);
    EXPECT_FLOAT_EQ(ship.laser->GetChargedEnergy(), 100);

    const Ref<TractorTurretClass> tractorClass = MakeComponentClass<TractorTurretClass>("Tractor");
    tractorClass->EnergyCost = 100;
    const Ref<TractorTurretComponent> tractor = ship.Install<TractorTurretComponent>(*tractorClass);
    tractor->SetChargedEnergy(99);
    EXPECT_FALSE(tractor->HasMinimumEnergyCharge());
    tractor->SetChargedEnergy(100);
    EXPECT_TRUE(tractor->HasMinimumEnergyCharge());
    EXPECT_TRUE(tractor->CanCancelFire());
    EXPECT_FALSE(ship.laser->CanCancelFire());
}

TEST(TurretComponent, IsReadyOnlyPoweredChargedUndockedAndWithATargetInRange) {
    ArmedShip ship;
    ArmedShip target;
    target.object->GetTransform().SetPosition({0, 0, 50});
    ship.laser->RechargeFull();
    EXPECT_TRUE(ship.laser->IsReadyToFire(target.unit.Get(), false));
    EXPECT_FALSE(ship.laser->IsReadyToFire(nullptr, false));

    // The target was in range at 50 and is out of range at 150. Once the class needs no target, a
    // null one is accepted and range no longer matters.
    target.object->GetTransform().SetPosition({0, 0, 150});
    EXPECT_FALSE(ship.laser->IsReadyToFire(target.unit.Get(), false));
    ship.laserClass->RequiresTarget = false;
    EXPECT_TRUE(ship.laser->IsReadyToFire(nullptr, false));

    ship.laser->SetUserPowered(false);
    EXPECT_FALSE(ship.laser->IsReadyToFire(nullptr, false));
    ship.laser->SetUserPowered(true);
    // A supply of 0 stops a turret that is switched on and fully charged, just as the switch does.
    ship.laser->SetEnergySupply(0);
    EXPECT_FALSE(ship.laser->IsReadyToFire(nullptr, false));
    ship.laser->SetEnergySupply(1);

    // Firing spends the whole charge.
    EXPECT_TRUE(ship.laser->Fire(nullptr));
    EXPECT_FLOAT_EQ(ship.laser->GetChargedEnergy(), 0);
    EXPECT_FALSE(ship.laser->IsReadyToFire(nullptr, false));
}

TEST(TurretComponent, ATurretOfADockedUnitIsNeverReady) {
    ArmedShip carrier;
    const Ref<GameObject> hangarObject = GameObject::Create("Hangar", carrier.object);
    const Ref<UnitHangar> hangar = hangarObject->AddComponent<UnitHangar>();
    GameObject::Create("Bay", hangarObject)->AddComponent<UnitHangarBay>();
    // The bay is in place before the hangar is initialised. The carrier's holder was initialised
    // earlier, without this hangar, so the ship docks through the hangar itself and not through
    // the carrier.
    hangar->Init();

    ArmedShip ship;
    ship.laserClass->RequiresTarget = false;
    ship.laser->RechargeFull();
    ASSERT_TRUE(ship.holder->TryDockInHangar(hangar.Get()));
    EXPECT_FALSE(ship.laser->IsUnitReadyToFire());
    EXPECT_FALSE(ship.laser->IsReadyToFire(nullptr, false));
    // Undocking is enough to make the turret ready again, since its charge and power were
    // untouched while docked.
    ship.holder->SetDockedInHangarBay(nullptr);
    EXPECT_TRUE(ship.laser->IsReadyToFire(nullptr, false));
}

TEST(TurretComponent, TheMinimumRangeHoldsOnlyInTheActiveSectorAndTheArcIsTheBaysWidth) {
    ArmedShip ship;
    ship.laserClass->MinFiringRange = 10;
    // A distance of 5 lies below the minimum of 10 and passes as long as the unit is inactive. The
    // maximum applies there too, as 100 is refused.
    EXPECT_TRUE(ship.laser->IsTargetInFiringRange(5));
    EXPECT_FALSE(ship.laser->IsTargetInFiringRange(100));
    ship.unit->SetActiveInEngine(true);
    EXPECT_FALSE(ship.laser->IsTargetInFiringRange(5));
    EXPECT_TRUE(ship.laser->IsTargetInFiringRange(50));
    ship.unit->SetActiveInEngine(false);

    // The default bay arc is 90 degrees wide.
    EXPECT_TRUE(ship.laser->IsLocalDirectionInFiringArc(Vec3{0.5, 0, 1}.Normalized()));
    EXPECT_FALSE(ship.laser->IsLocalDirectionInFiringArc(Vec3{1.1, 0, 1}.Normalized()));
    EXPECT_FALSE(ship.laser->IsLocalDirectionInFiringArc({0, 0, -1}));
    EXPECT_TRUE(ship.laser->IsPositionInFiringArc({-10, 0, 30}));
}

} // namespace gatewake
