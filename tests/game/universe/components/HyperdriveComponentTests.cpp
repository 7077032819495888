/*
 * Takes one drive through firing, charging, activation and switching off, on a ship whose
 * capacitor starts full. The drive's own energy is filled before it is fired, and the charge that
 * follows then advances with the recharge passes.
 */
#include "support/TestSupport.h"

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/drives/HyperdriveClass.h"
#include "game/universe/components/drives/HyperdriveComponent.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"

namespace gatewake {

TEST(HyperdriveComponent, ChargesOverItsTimeOnceFiredAndOnlyAnActivatedDriveIsCancelledBySwitchingOff) {
    DriveShip ship;
    const Ref<HyperdriveClass> hyperdriveClass = MakeComponentClass<HyperdriveClass>("Hyperdrive");
    hyperdriveClass->RequiresTarget = false;
    const Ref<HyperdriveComponent> hyperdrive = ship.Install<HyperdriveComponent>(*hyperdriveClass);
    EXPECT_EQ(ship.holder->GetHyperdrive(), hyperdrive);
    hyperdrive->RechargeFull();
    EXPECT_TRUE(hyperdrive->Fire(nullptr));
    EXPECT_EQ(hyperdrive->GetState(), HyperDriveState::Charging);

    // Power goes off and on again before any pass has run, so the state shows that a drive still
    // charging survives the switch.
    hyperdrive->SetUserPowered(false);
    hyperdrive->SetUserPowered(true);
    EXPECT_EQ(hyperdrive->GetState(), HyperDriveState::Charging);
    // Seven passes of a second leave 7 / 8 = 0.875, and the eighth activates the drive with its
    // energy spent.
    for (int second = 0; second < 7; ++second)
        hyperdrive->RechargeTick(1);
    EXPECT_FLOAT_EQ(hyperdrive->ChargeProgress, 7.0f / 8);
    hyperdrive->RechargeTick(1);
    EXPECT_TRUE(hyperdrive->IsActivated());
    EXPECT_FLOAT_EQ(hyperdrive->GetChargedEnergy(), 0);

    hyperdrive->SetUserPowered(false);
    EXPECT_EQ(hyperdrive->GetState(), HyperDriveState::Deactivated);
    EXPECT_FLOAT_EQ(hyperdrive->ChargeProgress, 0);
}

} // namespace gatewake
