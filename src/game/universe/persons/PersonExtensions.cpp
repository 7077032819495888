#include "game/universe/persons/PersonExtensions.h"

#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

Ref<Unit> PersonExtensions::GetRootUnit(const Person& person) {
    return person.GetRootUnit();
}

Ref<AIGroup> PersonExtensions::GetGroup(const Person&) {
    // TODO(ai): when the person's UnitController is an AIUnitController, return its AIGroup (GetAIGroup).
    return nullptr;
}

} // namespace gatewake
