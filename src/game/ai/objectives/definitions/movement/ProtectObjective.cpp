/*
 * Words a protection order by the unit inherited from the move order and creates the active
 * objective that carries it out.
 */
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"

#include "game/ai/objectives/AIActiveProtectObjective.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"

namespace gatewake {

GATEWAKE_COMPONENT(ProtectObjective);

std::string ProtectObjective::GetDescription() const {
    // Both parts are needed: unlike a move, a target that names only a sector reads "Unknown".
    if (!Target || !Target->TargetUnit)
        return "Protect [Unknown]";
    return Format("Protect [{0}]", UnitExtensions::GetFriendlyName(*Target->TargetUnit, false));
}

Ref<AIActiveObjective> ProtectObjective::createActiveObject() {
    return addActiveForm<AIActiveProtectObjective>();
}

} // namespace gatewake
