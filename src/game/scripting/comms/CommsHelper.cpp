/*
 * Decides who answers when a unit or person is hailed. The search narrows from unit to crew
 * member, then to that person's own dialog, and last to the comms of their faction's AI. Each
 * lookup clears its output first, so an early failure never leaves a caller's old handler in
 * place.
 */
#include "game/scripting/comms/CommsHelper.h"

#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"

namespace gatewake {

bool CommsHelper::TryGetCommsHandlerFromUnit(const Unit* unit, Ref<ICommsHandler>& commsHandler) {
    commsHandler = nullptr;
    if (!unit || !unit->GetComponents())
        return false;
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    if (unitClass && unitClass->IsTurret())
        return false;
    // Passengers and prisoners of other factions do not speak for the unit.
    for (const Ref<Person>& person : unit->GetComponents()->GetCrew())
        if (person && person->GetFaction() == unit->GetFaction())
            return TryGetCommsHandlerFromPilot(person.Get(), commsHandler);
    return false;
}

bool CommsHelper::TryGetCommsHandlerFromPilot(Person* pilot, Ref<ICommsHandler>& commsHandler) {
    commsHandler = nullptr;
    if (!pilot)
        return false;
    // The person's own dialog wins over the faction's comms, and a person without a faction can
    // still be hailed through it.
    if (TryGetManualCommsHandlerFromPerson(pilot, commsHandler))
        return true;
    const Ref<Faction> faction = pilot->GetFaction();
    const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr;
    if (!ai)
        return false;
    DynamicCommsHandler* dynamicHandler = ai->GetCommsHandlerForPilot(*pilot);
    // Made as the handler's own kind, whose handle it carries, rather than cast from the interface.
    commsHandler = Ref<DynamicCommsHandler>(dynamicHandler);
    // The handler is already assigned here, so callers must go by the returned value and not by
    // whether a handler was set.
    return dynamicHandler && dynamicHandler->IsEnabled() && dynamicHandler->GetStage();
}

bool CommsHelper::TryGetManualCommsHandlerFromPerson(const Person* person, Ref<ICommsHandler>& commsHandler) {
    commsHandler = nullptr;
    const Ref<DialogBase> dialog = person ? person->CommsHandler : nullptr;
    if (!dialog || !dialog->AllowDialogToShow || !dialog->EntryDialogStage)
        return false;
    commsHandler = dialog;
    return true;
}

std::string CommsHelper::FormatMessageWithCreditsCost(std::string_view msg, int cost) {
    // A message "Dock" with a cost of 500 becomes "Dock [Pay 500 credits]".
    return Format("{0} [Pay {1} credits]", msg, TextFormattingHelper::FormatCredits(cost, false));
}

} // namespace gatewake
