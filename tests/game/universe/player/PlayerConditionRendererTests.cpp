/*
 * Checks when the overlay switches the hull plate on and off as the hull and shield of the
 * player's ship change. The overlay decides during a frame, so a test changes the ship, runs
 * frames and then looks at the plate; only binding a unit acts at once.
 */
#include "support/TestSupport.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/player/PlayerConditionRenderer.h"
#include "game/universe/units/HullConditionRenderer.h"

namespace gatewake {

namespace {

/// The player's overlay bound to a ship with a hull of 100.
struct Overlay {
    // The members depend on this order: the hull is added to the ship's object, and the plate is
    // on the shared object before the overlay that controls it.
    TestShip ship;
    Ref<DestructableUnit> hull = ship.object->AddComponent<DestructableUnit>();
    Ref<GameObject> object = GameObject::Create("Condition");
    Ref<HullConditionRenderer> plate = object->AddComponent<HullConditionRenderer>();
    Ref<PlayerConditionRenderer> overlay = object->AddComponent<PlayerConditionRenderer>();

    Overlay() {
        ship.unit->Init();
        hull->RestoreHealth();
        // Bound last, when the unit is initialised and the hull is full. Binding also hands the
        // unit to the plate.
        overlay->SetUnit(ship.unit.Get());
    }
};

} // namespace

TEST(PlayerConditionRenderer, ShowsTheHullPlateOnlyWhileTheShipIsDamaged) {
    Overlay overlay;
    EXPECT_EQ(overlay.plate->unit, overlay.ship.unit);
    RunFrames();
    EXPECT_FALSE(overlay.plate->IsEnabled()) << "an intact ship without a shield shows nothing";

    // One point below 100 is enough to show the plate.
    overlay.hull->SetCurrentHealth(99);
    RunFrames();
    EXPECT_TRUE(overlay.plate->IsEnabled());
    overlay.hull->RestoreHealth();
    RunFrames();
    EXPECT_FALSE(overlay.plate->IsEnabled());

    overlay.hull->SetCurrentHealth(50);
    RunFrames();
    // The hull is still at 50, but no frame runs between this call and the check, so the plate is
    // off until the next update.
    overlay.overlay->SetUnit(overlay.ship.unit.Get());
    EXPECT_FALSE(overlay.plate->IsEnabled()) << "binding starts switched off";
    overlay.hull->Kill();
    RunFrames();
    EXPECT_FALSE(overlay.plate->IsEnabled()) << "nor does a destroyed one";
}

TEST(PlayerConditionRenderer, AShieldBelowFullKeepsItShownUntilItIsFull) {
    Overlay overlay;
    const Ref<ShieldClass> shieldClass = MakeComponentClass<ShieldClass>("Shield");
    shieldClass->Capacities.fill(100);
    const Ref<ShieldComponent> shield = overlay.ship.Install<ShieldComponent>(*shieldClass);
    // Fills each facing, since a single one below its capacity of 100 would keep the plate on.
    for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
        shield->RechargeFull(facing);
    RunFrames();
    EXPECT_FALSE(overlay.plate->IsEnabled());

    // Facing 2 drops to 60 of 100 while the hull is damaged as well; once the hull is restored,
    // this facing alone keeps the plate on.
    shield->SetShieldsPoints(2, 60);
    overlay.hull->SetCurrentHealth(90);
    RunFrames();
    EXPECT_TRUE(overlay.plate->IsEnabled());
    overlay.hull->RestoreHealth();
    RunFrames();
    EXPECT_TRUE(overlay.plate->IsEnabled()) << "the hull is whole, the shield is still charging";
    shield->RechargeFull(2);
    RunFrames();
    EXPECT_FALSE(overlay.plate->IsEnabled());
}

} // namespace gatewake
