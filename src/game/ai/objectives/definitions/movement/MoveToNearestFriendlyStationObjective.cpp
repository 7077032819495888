/*
 * Describes whether the order ends on arrival, after the fields of the base, and creates the
 * active objective that looks for the station and leads the group there.
 */
#include "game/ai/objectives/definitions/movement/MoveToNearestFriendlyStationObjective.h"

#include "game/ai/objectives/AIActiveMoveToNearestFriendlyStation.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MoveToNearestFriendlyStationObjective);

void MoveToNearestFriendlyStationObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("CompleteOnReachTarget", CompleteOnReachTarget);
}

Ref<AIActiveObjective> MoveToNearestFriendlyStationObjective::createActiveObject() {
    return addActiveForm<AIActiveMoveToNearestFriendlyStation>();
}

} // namespace gatewake
