/*
 * Gives a group two pilots, one with a loaded hold and one with no hold, and checks that starting
 * the objective empties the hold and finishes the objective without a single update.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveDisposeCargoObjective.h"
#include "game/ai/objectives/definitions/movement/DisposeCargoObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"

namespace gatewake {
namespace {

/// Pilots of one group, each flying a ship of the home sector.
class DisposeCargo : public ObjectiveWorld {
protected:
    Ref<AIUnitController> addPilot(AIGroup& group, bool withHold) {
        const Ref<Unit> ship = addUnit(*MakeClass(UnitType::Ship), *home);
        const Ref<UnitComponentHolder> holder = ship->GetComponents();
        // The capacity is set even for a ship without a hold, so the missing bay component is the
        // only difference between the two kinds of pilot.
        holder->CargoCapacity = 100;
        if (withHold) {
            const Ref<CargoBayComponent> bay = ship->GetGameObject().AddComponent<CargoBayComponent>();
            // The bay and the holder must each point to the other: the bay reaches its ship's
            // parts through the holder, and the ship's bay is looked up through the holder.
            bay->UnitComponents = holder;
            holder->cargoBayComponent = bay;
        }
        const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
        const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
        pilot->SetPerson(brain->AddComponent<Person>().Get());
        pilot->SetPilottedUnitComponents(holder.Get());
        // Joining comes last, when the pilot already has its ship.
        pilot->SetAIGroup(&group);
        return pilot;
    }
};

TEST_F(DisposeCargo, EmptiesEveryHoldOfTheGroupSkippingHoldlessPilotsAndCompletesInItsInitialisation) {
    const Ref<CargoClass> ore = GameObject::Create("Ore")->AddComponent<CargoClass>();
    ore->Volume = 1;
    const Ref<AIGroup> group = makeGroup(makeFaction("Miners").Get(), *home);
    const Ref<AIUnitController> first = addPilot(*group, true);
    addPilot(*group, false);
    // A group never holds a pilot without a ship (one that loses its ship leaves), so the holdless pilot is the case.
    first->GetPilottedUnit()->GetCargoBayComponent()->AddToCargo(*ore, 40);
    ASSERT_EQ(group->GetControllers().size(), 2u);

    // The returned objective is dropped because all the work happens inside start. The 40 ore are
    // gone and the group has no active objective by the time it returns.
    start<AIActiveDisposeCargoObjective>(*group, *makeDefinition<DisposeCargoObjective>());
    EXPECT_EQ(first->GetPilottedUnit()->GetCargoBayComponent()->GetCountOf(*ore), 0);
    EXPECT_FALSE(group->GetActiveObjective());
}

} // namespace
} // namespace gatewake
