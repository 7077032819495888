/*
 * Answers two questions about a person by delegation: the root unit comes from the person itself,
 * the AI group from its unit controller when that is an AI one.
 */
#include "game/universe/persons/PersonExtensions.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

Ref<Unit> PersonExtensions::GetRootUnit(const Person& person) {
    return person.GetRootUnit();
}

Ref<AIGroup> PersonExtensions::GetGroup(const Person& person) {
    const Ref<AIUnitController> pilot = person.unitController.As<AIUnitController>();
    return pilot ? pilot->GetAIGroup() : nullptr;
}

} // namespace gatewake
