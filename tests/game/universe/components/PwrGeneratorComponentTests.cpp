/*
 * Checks how much of a generator's output reaches the capacitor at different conditions, and how
 * the capacitor limits what it stores. The cases run on a fresh ship with an empty capacitor, so
 * the charge read afterwards is exactly what the passes delivered.
 */
#include "support/TestSupport.h"

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/PwrGeneratorComponent.h"

namespace gatewake {

TEST(PwrGeneratorComponent, ADamagedGeneratorOrCapacitorYieldsLessAndAFullCapacitorTakesNothing) {
    // The losses multiply: a generator at half condition gives 0.6 of its 100, a capacitor at half
    // condition keeps 0.75 of that, so 100 * 0.6 * 0.75 = 45. A capacitor at condition 0 still
    // keeps half.
    const struct {
        float generatorCondition, capacitorCondition, perSecond;
    } cases[] = {{1, 1, 100}, {0.5f, 1, 60}, {0.5f, 0.5f, 45}, {1, 0, 50}};
    for (const auto& [generatorCondition, capacitorCondition, perSecond] : cases) {
        PoweredShip ship;
        ship.generator->SetCondition(generatorCondition);
        ship.capacitor->SetCondition(capacitorCondition);
        ship.generator->RechargeTick(2);
        EXPECT_FLOAT_EQ(ship.capacitor->GetCharge(), 2 * perSecond) << generatorCondition << capacitorCondition;
    }

    PoweredShip ship;
    EXPECT_EQ(ship.holder->PowerGenerator, ship.generator);
    EXPECT_EQ(ship.holder->Capacitor, ship.capacitor);
    // There is room for 10 of the 100 produced, and the rest is lost.
    ship.capacitor->SetCharge(990);
    ship.generator->RechargeTick(1);
    EXPECT_FLOAT_EQ(ship.capacitor->GetCharge(), 1000);
    EXPECT_TRUE(ship.capacitor->IsFullyCharged());
}

TEST(CapacitorComponent, ANormalizedChargeIsStoredAsItIsAndTheNextChargeClipsIt) {
    PoweredShip ship;
    ship.capacitor->SetChargeNormalized(1.5f);
    EXPECT_FLOAT_EQ(ship.capacitor->GetCharge(), 1500);
    // SetCharge clips to 0 and the capacity, so 1501 becomes 1000.
    ship.capacitor->SetCharge(ship.capacitor->GetCharge() + 1);
    EXPECT_FLOAT_EQ(ship.capacitor->GetCharge(), 1000);
    ship.capacitor->SetCharge(-5);
    EXPECT_FLOAT_EQ(ship.capacitor->GetCharge(), 0);

    const Ref<CapacitorComponent> capacitor = ship.capacitor;
    capacitor->SetBay(nullptr);
    EXPECT_EQ(ship.holder->Capacitor, nullptr);
}

} // namespace gatewake
