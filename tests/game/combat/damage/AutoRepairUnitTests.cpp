#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/PwrGeneratorComponent.h"
#include "game/universe/sectors/Sector.h"

#include "game/combat/damage/AutoRepairUnit.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

// A running engine, and the game settings of its controller (a repair of 4.16667 points every 5 seconds).
using AutoRepairUnitSteps = RunningGame;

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
    hull->SetCurrentHealth(100);
    repair->AutoRepair();
    EXPECT_EQ(hull->GetCurrentHealth(), 102);

    EngineWQD::LoadedAndReady = true;
    hull->SetCurrentHealth(50);
    hull->Kill();
    RunSeconds(6);
    repair->Tick();
    EXPECT_EQ(hull->GetCurrentHealth(), 50);
    EngineWQD::LoadedAndReady = false;
}

TEST_F(AutoRepairUnitSteps, AWholeHullRepairsOneComponentAStepInTheirOrderAndAUnitUnderConstructionWaits) {
    TestShip ship;
    const Ref<CapacitorClass> capacitorClass = MakeComponentClass<CapacitorClass>("Capacitor", false);
    const Ref<PwrGeneratorClass> generatorClass = MakeComponentClass<PwrGeneratorClass>("Generator");
    ship.Install<CapacitorComponent>(*capacitorClass);
    ship.Install<PwrGeneratorComponent>(*generatorClass);
    const Ref<DestructableUnit> hull = ship.object->AddComponent<DestructableUnit>();
    const Ref<AutoRepairUnit> repair = ship.object->AddComponent<AutoRepairUnit>();
    ship.unit->Init();
    hull->RestoreHealth();
    // Only a unit placed in a sector counts as valid.
    const Ref<Sector> sector = GameObject::Create("Sector")->AddComponent<Sector>();
    sector->Init();
    ship.unit->SetSector(sector.Get());
    const std::vector<Ref<ComponentBase>> components = ship.holder->GetUnitComponents();
    ASSERT_EQ(components.size(), 2u);
    components[0]->SetHealthPoints(48);
    components[1]->SetHealthPoints(20);

    repair->AutoRepair();
    EXPECT_FLOAT_EQ(components[0]->GetHealthPoints(), components[0]->GetComponentClass()->MaxHealthPoints);
    EXPECT_FLOAT_EQ(components[1]->GetHealthPoints(), 20);
    repair->AutoRepair();
    EXPECT_NEAR(components[1]->GetHealthPoints(), 24.16667f, 1e-4);

    EngineWQD::LoadedAndReady = true;
    ship.holder->IsUnderConstruction = true;
    hull->SetCurrentHealth(50);
    RunSeconds(6);
    repair->Tick();
    EXPECT_EQ(hull->GetCurrentHealth(), 50);
    ship.holder->IsUnderConstruction = false;
    repair->Tick();
    EXPECT_NEAR(hull->GetCurrentHealth(), 54.16667f, 1e-4);
    EngineWQD::LoadedAndReady = false;
}

} // namespace gatewake
