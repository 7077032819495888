/*
 * Tries to deploy a kit that names no unit template, from a ship carrying two of them. The check
 * for room and the deployment itself are separate steps: the first may say yes while the second
 * still fails. A failed deployment must leave both the sector and the ship's cargo as they were.
 */
#include "game/universe/support/Universe.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/DeployableUnitCargoClass.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"

namespace gatewake {
namespace {

class DeployingCargoTest : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        sector = AddSector("Home", 0);
        ship = AddUnit(*MakeClass(UnitType::Ship), *sector, {});
        bay = ship->GetGameObject().AddComponent<CargoBayComponent>();
        const Ref<UnitComponentHolder> holder = ship->GetGameObject().AddComponent<UnitComponentHolder>();
        holder->CargoCapacity = 100;
        // Init binds the bay to the holder, so the bay has to be on the object already and the
        // cargo can be added only afterwards.
        holder->Init();
        const Ref<GameObject> kitObject = GameObject::Create("Kit");
        kit = kitObject->AddComponent<CargoClass>();
        kit->IsDeployable = true;
        // Sits on the same object as the cargo class, through which it looks for its unit. The
        // class has no RelatedPrefab, so there is none to build.
        deployable = kitObject->AddComponent<DeployableUnitCargoClass>();
        bay->AddToCargo(*kit, 2);
    }

    Ref<Sector> sector;
    Ref<Unit> ship;
    Ref<CargoBayComponent> bay;
    Ref<CargoClass> kit;
    Ref<DeployableUnitCargoClass> deployable;
};

TEST_F(DeployingCargoTest, AKitWithoutAUnitMayBeDeployedAnywhereButMakesNothingAndKeepsItsCargo) {
    // Starts as a real unit so that the null seen afterwards proves CanDeploy clears it when
    // nothing is in the way.
    Ref<Unit> blocking = ship;
    EXPECT_TRUE(deployable->CanDeploy(*sector, {}, blocking));
    EXPECT_FALSE(blocking);
    const int unitsBefore = sector->GetCountOfUnitType(UnitType::Station);
    {
        const ExpectedError error("Cannot deploy Kit");
        deployable->DeployUnit(*sector, {100, 0, 0}, ship.Get());
    }
    // The kit is paid for only by a deployment that succeeds, so both remain in the bay.
    EXPECT_EQ(bay->GetCountOf(*kit), 2);
    EXPECT_EQ(sector->GetCountOfUnitType(UnitType::Station), unitsBefore);
}

} // namespace
} // namespace gatewake
