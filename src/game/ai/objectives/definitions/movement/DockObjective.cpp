/*
 * Describes a docking order's optional target, words the order for display and creates the active
 * objective that runs it.
 */
#include "game/ai/objectives/definitions/movement/DockObjective.h"

#include "game/ai/objectives/AIActiveDockObjective.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockObjective);

void DockObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("TargetDock", TargetDock, Optional);
}

std::string DockObjective::GetDescription() const {
    // The target is optional, so an order without one reads plain "Dock".
    if (!TargetDock)
        return "Dock";
    // The dock may be in no sector; the text then ends in "Unknown".
    const Sector* sector = TargetDock->GetSector().Get();
    return Format("Dock at [{0}] in {1}", UnitExtensions::GetFriendlyName(*TargetDock, false),
                  sector ? sector->Name : std::string("Unknown"));
}

Ref<AIActiveObjective> DockObjective::createActiveObject() {
    return addActiveForm<AIActiveDockObjective>();
}

} // namespace gatewake
