/*
 * Hands the loaded ship classes to the derelict-ship event on the same object, once. Awake looks
 * up the event, and Update then waits, frame by frame, for the game controller before it fills the
 * list and destroys this component.
 */
#include "game/worldgen/events/NewDerilectShipEventUnitClassPopulator.h"

#include "game/engine/controller/GameController.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitPurpose.h"
#include "game/worldgen/events/NewDerilectShip.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(NewDerilectShipEventUnitClassPopulator);

// Nothing is listed, as both fields are set at run time.
void NewDerilectShipEventUnitClassPopulator::Describe(Fields&) {}

void NewDerilectShipEventUnitClassPopulator::Awake() {
    newDerilectShipEvent = GetComponent<NewDerilectShip>();
}

std::vector<Ref<UnitClass>> NewDerilectShipEventUnitClassPopulator::GetUnitClasses() {
    std::vector<Ref<UnitClass>> classes;
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return classes;
    for (const Ref<UnitClass>& unitClass : controller->GetLoadedUnitClasses())
        if (unitClass && unitClass->unitType == UnitType::Ship && unitClass->shipType == ShipType::Normal &&
            unitClass->IsUsable && unitClass->GetPurposes() != UnitPurpose::None)
            classes.push_back(unitClass);
    return classes;
}

void NewDerilectShipEventUnitClassPopulator::Update() {
    // Keeps the list from being filled twice should Update run again before the removal takes
    // effect.
    if (hasInitialised)
        return;
    if (!newDerilectShipEvent) {
        Destroy(Ref<Component>(this));
        return;
    }
    // The flag stays unset here, so the next Update tries again.
    if (!GameController::GetInstance())
        return;
    // This replaces any list already there. It has to happen before the event first builds its
    // weights, which are not recomputed afterwards.
    newDerilectShipEvent->PossibleUnitClasses = GetUnitClasses();
    hasInitialised = true;
    Destroy(Ref<Component>(this));
}

} // namespace gatewake
