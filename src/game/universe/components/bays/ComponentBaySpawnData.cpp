/*
 * Links the two settings of a bay's spawn data to the names that content uses for them.
 */
#include "game/universe/components/bays/ComponentBaySpawnData.h"

#include "game/universe/components/bays/ComponentBay.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void ComponentBaySpawnData::Describe(Fields& fields) {
    fields("TargetBay", TargetBay);
    fields("InitialCondition", InitialCondition);
}

} // namespace gatewake
