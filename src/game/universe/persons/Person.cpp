#include "game/universe/persons/Person.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Person);

void Person::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("Name", Name);
    fields("IsMale", IsMale);
    // TODO(scripting): fields("DialogProfile", dialogProfile, Optional);
    // TODO(scripting): fields("CommsHandler", CommsHandler, Optional);
    fields("DestroyGameObjectOnKill", DestroyGameObjectOnKill);
    // TODO(universe): fields("UnitController", unitController, Optional);
    // TODO(factions): fields("Faction", faction, Optional);
}

void Person::OnDestroy() {
    // TODO(universe): Cleanup(), which leaves the faction, the unit and the engine.
}

} // namespace gatewake
