/*
 * Mirrors one unit's fleet in a row of toggles and turns the player's choice into a change of its
 * pilot's group. The owner calls SetOrderedUnit and then Refresh, which builds the numbered
 * toggles, disables the ones that cannot be taken and shows the present fleet silently. A toggle
 * the player turns on reaches UnitFleetToggleValueChanged with -1 for no fleet or a 0-based fleet
 * index. Membership lives in the pilot's AIGroup, so joining a fleet may create a pilot, and the
 * present option is read from the fleet controller instead of being stored here.
 */
#include "ui/menus/FleetToggleController.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"

#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(FleetToggleController);

void FleetToggleController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("UnitNoFleetToggle", UnitNoFleetToggle, Optional);
    fields("UnitFleetContainer", UnitFleetContainer, Optional);
    fields("FleetToggleTemplate", FleetToggleTemplate, Optional);
    fields("ToggleListCanvasGroup", ToggleListCanvasGroup, Optional);
}

void FleetToggleController::Awake() {
    if (UnitNoFleetToggle)
        UnitNoFleetToggle->ValueChanged.Subscribe(
            *this, [this](bool value) { UnitFleetToggleValueChanged(value, NoFleetIndex); });
}

void FleetToggleController::SetOrderedUnit(Unit* unit) {
    orderedUnit = unit;
}

void FleetToggleController::Refresh() {
    // The toggles are built on the first refresh that has a unit and reused for later units, as
    // their number does not depend on the unit. The flag is set whatever populateFleetButtons
    // managed to build, so it is not tried again.
    if (!hasPopulatedFleetButtons && orderedUnit) {
        populateFleetButtons();
        hasPopulatedFleetButtons = true;
    }
    refreshInteractable();
    selectCurrentFleetOption();
}

void FleetToggleController::Update() {
    // Whether a fleet has room can change while the options are on show, so this is checked every
    // frame. Which option is on is not read again here.
    if (orderedUnit)
        refreshInteractable();
}

void FleetToggleController::refreshInteractable() {
    // A unit that cannot join a fleet, such as a station or a cargo pod among the player's property, is offered no
    // option, whether or not the screen gives the options a group to switch off as a whole: the option of a fleet
    // would give it a pilot where there is no seat.
    const bool assignable = orderedUnit && CanAssignShipToFleet(*orderedUnit);
    if (ToggleListCanvasGroup)
        ToggleListCanvasGroup->Interactable = assignable;
    if (UnitNoFleetToggle)
        UnitNoFleetToggle->Interactable = assignable;
    for (int i = 0; i < static_cast<int>(fleetToggles.size()); ++i)
        if (fleetToggles[i])
            fleetToggles[i]->Interactable = assignable && CanAssignShipToFleetIndex(i);
}

bool FleetToggleController::CanAssignShipToFleet(const Unit& unit) {
    return unit.GetUnitType() == UnitType::Ship && !unit.IsStatic();
}

bool FleetToggleController::CanAssignShipToFleetIndex(int index) const {
    // The ship already holds a place in its own fleet, so that option stays open even when the
    // fleet is full. For a ship in no fleet the empty optional equals no index, and the room check
    // decides.
    if (GetOrderedUnitFleetIndex() == index)
        return true;
    const Ref<PlayerFleetController> fleets = PlayerFleetController::OfRunningEngine();
    return fleets && fleets->CanAssignNewShipsToFleet(index, 1);
}

std::optional<int> FleetToggleController::GetOrderedUnitFleetIndex() const {
    const Ref<PlayerFleetController> fleets = PlayerFleetController::OfRunningEngine();
    // No unit or no fleet controller reads as no fleet, which selectCurrentFleetOption shows as
    // the no-fleet option.
    if (!fleets || !orderedUnit)
        return std::nullopt;
    return fleets->GetUnitFleetIndex(*orderedUnit);
}

void FleetToggleController::populateFleetButtons() {
    fleetToggles.clear();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !FleetToggleTemplate || !UnitFleetContainer)
        return;
    const Ref<ToggleGroup> group = UnitFleetContainer->GetComponent<ToggleGroup>();
    const int fleetCount = engine->GetGameSettings().MaxPlayerFleets;
    for (int i = 0; i < fleetCount; ++i) {
        const Ref<GameObject> made = Instantiate(FleetToggleTemplate);
        made->SetParent(UnitFleetContainer, Keep::LocalPose);
        made->SetActive(true);
        const Ref<Toggle> toggle = made->GetComponent<Toggle>();
        // Each copy comes from the same template, so the first one without a toggle ends the loop
        // after a single error. The copy is destroyed so that no dead option stays in the
        // container.
        if (!toggle) {
            Log::Error("{0}: the fleet toggle template has no toggle", ToString());
            Destroy(made);
            return;
        }
        // The group is joined before the handler is subscribed, so a value changed by joining is
        // not taken for a choice.
        toggle->SetGroup(group);
        // The index is captured by value, so each toggle keeps its own: with MaxPlayerFleets at 3
        // they report 0, 1 and 2 while their labels read 1, 2 and 3.
        toggle->ValueChanged.Subscribe(*this, [this, i](bool value) { UnitFleetToggleValueChanged(value, i); });
        if (const Ref<Label> label = made->GetComponentInChildren<Label>(Inactive::Include))
            label->Text = std::to_string(i + 1);
        fleetToggles.push_back(toggle);
    }
}

void FleetToggleController::selectCurrentFleetOption() {
    std::optional<int> index = orderedUnit ? GetOrderedUnitFleetIndex() : std::nullopt;
    // A fleet without a toggle, such as index 5 when only 4 were built, is shown as no fleet, so
    // that the row does not end up with nothing turned on.
    if (index && (*index < 0 || *index >= static_cast<int>(fleetToggles.size())))
        index.reset();
    // Showing the ship's present fleet is not a choice of the player's: it must not reseat the pilot, retarget an
    // idle fleet or end the fleet's move to the ship, so the handler is not told.
    for (int i = 0; i < static_cast<int>(fleetToggles.size()); ++i)
        if (fleetToggles[i])
            fleetToggles[i]->SetOnSilently(index == i);
    if (UnitNoFleetToggle)
        UnitNoFleetToggle->SetOnSilently(!index);
}

void FleetToggleController::UnitFleetToggleValueChanged(bool value, int index) {
    // An option going off is ignored. Moving from fleet 1 to fleet 2 turns one off and the other
    // on, and only the latter names the destination.
    if (!orderedUnit || !value)
        return;
    // An option turned on for a unit that cannot be in a fleet changes nothing: the present option comes back.
    if (!CanAssignShipToFleet(*orderedUnit)) {
        selectCurrentFleetOption();
        return;
    }
    if (index < 0)
        AssignUnitToGenericFleet();
    else
        AssignUnitToCustomFleet(index);
}

// Needs orderedUnit to be set, which the handler checks before it calls. The group is looked up
// before the pilot, so an index without a group creates no pilot.
void FleetToggleController::AssignUnitToCustomFleet(int index) {
    const Ref<PlayerFleetController> fleets = PlayerFleetController::OfRunningEngine();
    const Ref<AIGroup> group = fleets ? fleets->GetGroup(index) : nullptr;
    if (!group) {
        Log::Error("trying to assign unit to non-existant group: {0}", index);
        return;
    }
    const Ref<AIUnitController> pilot = OrdersHelper::FindOrCreateController(*orderedUnit, true);
    if (!pilot)
        return;
    // Ship and pilot are linked from both ends: the controller learns which unit it flies, and the
    // unit's component holder learns which person sits in it.
    pilot->SetPilottedUnit(orderedUnit.Get());
    if (const Ref<UnitComponentHolder> holder = orderedUnit->GetComponents())
        holder->SetPilot(pilot->GetPerson().Get());
    pilot->SetAIGroup(group.Get());
    // Tested after the pilot has joined, so the newcomer already belongs to the group when its
    // target is set to the leader.
    if (group->IsIdle()) {
        group->SetTargetToGroupLeader();
        return;
    }
    // A fleet flying to the ship that has just joined it has arrived.
    const Ref<AIActiveObjective> active = group->GetActiveObjective();
    // The pointer is null when the fleet pursues another kind of objective. Only a move aimed at
    // this very ship is ended; a move to anywhere else goes on.
    const Ref<MoveToObjective> move = active ? active->GetObjectiveData().As<MoveToObjective>() : nullptr;
    if (move && move->GetObjectiveType() == AIObjectiveType::MoveTo && move->Target &&
        move->Target->TargetUnit == orderedUnit)
        active->OnInvalid();
}

void FleetToggleController::AssignUnitToGenericFleet() {
    // Looks for a pilot without creating one: a ship that has none is in no fleet and has nothing
    // to leave.
    const Ref<AIUnitController> pilot = OrdersHelper::FindController(*orderedUnit);
    if (!pilot)
        return;
    const Ref<PlayerFleetController> fleets = PlayerFleetController::OfRunningEngine();
    // Only a pilot in a player fleet is moved; one already in another group keeps it, along with
    // whatever that group is doing.
    if (fleets && fleets->GetControllerFleetIndex(*pilot))
        pilot->SetAIGroup(OrdersHelper::GetCachedGroupOrCreate(*orderedUnit).Get());
}

} // namespace gatewake
