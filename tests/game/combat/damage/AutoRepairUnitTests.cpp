/*
 * Runs single hull repairs against a class maximum and then checks that destruction stops them.
 * `AutoRepair()` is called directly for the amounts, while the destroyed case goes through
 * `Tick()` with the engine marked as ready.
 */
#include "support/TestSupport.h"

#include "game/combat/damage/AutoRepairUnit.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/support/RunningGame.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

class AutoRepairUnitSteps : public RunningGame {};

// Needs the engine object and its game settings (a repair of 4.16667 points).
TEST_F(AutoRepairUnitSteps, AStepFillsTheHullUpToItsMaximumAndADestroyedUnitIsNeverRepaired) {
    ASSERT_EQ(EngineWQD::GetInstance(), engine);
    const Ref<UnitClass> unitClass =
        LoadYaml("UnitClass: {className: Depot, maxHealth: 102}")->GetComponent<UnitClass>();
    const Ref<GameObject> object = GameObject::Create("Depot");
    const Ref<Unit> unit = object->AddComponent<Unit>();
    const Ref<DestructableUnit> hull = object->AddComponent<DestructableUnit>();
    const Ref<AutoRepairUnit> repair = object->AddComponent<AutoRepairUnit>();
    unit->Init();
    unit->SetUnitClass(unitClass.Get());
    EXPECT_EQ(unit->GetAutoRepairComponent(), repair);

    hull->SetCurrentHealth(90);
    repair->AutoRepair();
    EXPECT_NEAR(hull->GetCurrentHealth(), 94.16667f, 1e-4);
    // 100 + 4.16667 would be 104.16667, so the step is cut off at the class maximum of 102.
    hull->SetCurrentHealth(100);
    repair->AutoRepair();
    EXPECT_EQ(hull->GetCurrentHealth(), 102);

    EngineWQD::LoadedAndReady = true;
    // Killing outright leaves the hull as it was.
    hull->SetCurrentHealth(50);
    hull->Kill();
    // At 50 of 102 points there is plenty to repair, so the unit's destruction is what has to hold
    // the repair back.
    RunSeconds(6);
    repair->Tick();
    EXPECT_EQ(hull->GetCurrentHealth(), 50);
    // The flag is static, so its value would outlast this test. The check above is an EXPECT, so a
    // failure there still reaches this line.
    EngineWQD::LoadedAndReady = false;
}

} // namespace gatewake
