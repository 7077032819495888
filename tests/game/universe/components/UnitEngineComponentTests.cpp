/*
 * An engine fitted to a ship with a capacitor has its force computed while charge, throttle and
 * condition vary. The force follows from the energy the capacitor can supply, so the charge is set
 * anew before each case that depends on it.
 */
#include "support/TestSupport.h"

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "platform/core/Time.h"

namespace gatewake {

TEST(UnitEngineComponent, ThrustFollowsTheEnergyItCanDrawAndDamageWeakensItAtTheSameCost) {
    DriveShip ship;
    const Ref<UnitEngineClass> engineClass = MakeComponentClass<UnitEngineClass>("Engine", false);
    engineClass->EnginePower = 10;
    const Ref<UnitEngineComponent> engine = ship.Install<UnitEngineComponent>(*engineClass);
    EXPECT_EQ(ship.holder->EngineComponent, engine);
    EXPECT_FLOAT_EQ(engine->GetEngineThrottle(), 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine->CalculateRelativeForce(true), 0);

    // 4 energy a second per point of power: a frame wants 40 / 60.
    const float frameEnergy = 40 * Time::Delta();
    engine->SetEngineThrottle(1);
    ship.capacitor->SetCharge(1);
    // At throttle 1 the frame takes about 0.667 energy, which yields a force of about 0.167 and
    // leaves about 0.333 charge.
    EXPECT_FLOAT_EQ(engine->CalculateRelativeForce(true), 10 * frameEnergy / 40);
    EXPECT_FLOAT_EQ(ship.capacitor->GetCharge(), 1 - frameEnergy);

    ship.capacitor->SetCharge(0.5f);
    // With less charge than the frame wants, all 0.5 is used and the force drops to 0.125.
    EXPECT_FLOAT_EQ(engine->CalculateRelativeForce(true), 10 * 0.5f / 40);
    EXPECT_FLOAT_EQ(ship.capacitor->GetCharge(), 0);

    ship.capacitor->SetCharge(1);
    engine->SetCondition(0.5f);
    // Passing false computes the force without drawing energy, so the charge stays at 1. Half
    // condition costs a tenth of the force: about 0.15.
    EXPECT_FLOAT_EQ(engine->CalculateRelativeForce(false), 0.9f * 10 * frameEnergy / 40);
    EXPECT_FLOAT_EQ(ship.capacitor->GetCharge(), 1);
    engine->SetEngineThrottle(5);
    EXPECT_FLOAT_EQ(engine->GetEngineThrottle(), 3);
}

} // namespace gatewake
