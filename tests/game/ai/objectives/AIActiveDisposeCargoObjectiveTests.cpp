#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveDisposeCargoObjective.h"
#include "game/ai/objectives/definitions/movement/DisposeCargoObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"

namespace gatewake {
namespace {

/// Pilots of one group, each flying a ship of the home sector.
class DisposeCargo : public ObjectiveWorld {
protected:
    Ref<AIUnitController> addPilot(AIGroup& group, bool withHold) {
        const Ref<Unit> ship = AddUnit(*MakeClass(UnitType::Ship), *home, {});
        const Ref<UnitComponentHolder> holder = ship->GetGameObject().AddComponent<UnitComponentHolder>();
        holder->CargoCapacity = 100;
        if (withHold) {
            const Ref<CargoBayComponent> bay = ship->GetGameObject().AddComponent<CargoBayComponent>();
            bay->UnitComponents = holder;
            holder->cargoBayComponent = bay;
        }
        ship->SetComponents(holder.Get());
        const Ref<AIUnitController> pilot =
            GameObject::Create("Pilot", ship->GetGameObject())->AddComponent<AIUnitController>();
        pilot->SetPilottedUnit(ship.Get());
        pilot->SetAIGroup(&group);
        return pilot;
    }
};

TEST_F(DisposeCargo, EmptiesEveryHoldOfTheGroupSkippingShiplessOrHoldlessPilotsAndCompletesInItsInitialisation) {
    const Ref<CargoClass> ore = GameObject::Create("Ore")->AddComponent<CargoClass>();
    ore->Volume = 1;
    const Ref<AIGroup> group = makeGroup(makeFaction("Miners").Get(), *home);
    const Ref<AIUnitController> first = addPilot(*group, true);
    addPilot(*group, false);
    const Ref<AIUnitController> third = addPilot(*group, true);
    third->SetPilottedUnit(nullptr);
    first->GetPilottedUnit()->GetCargoBayComponent()->AddToCargo(*ore, 40);
    ASSERT_EQ(group->GetControllers().size(), 3u);

    start<AIActiveDisposeCargoObjective>(*group, *makeDefinition<DisposeCargoObjective>());
    EXPECT_EQ(first->GetPilottedUnit()->GetCargoBayComponent()->GetCountOf(*ore), 0);
    EXPECT_FALSE(group->GetActiveObjective());
}

} // namespace
} // namespace gatewake
