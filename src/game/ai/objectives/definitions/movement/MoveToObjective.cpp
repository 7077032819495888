/*
 * Describes the settings of a move order, words the order for display and creates the active
 * objective that carries it out.
 */
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"

#include "game/ai/objectives/AIActiveMoveToObjective.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MoveToObjective);

void MoveToObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("ArrivalThreshold", ArrivalThreshold);
    fields("CompleteOnReachTarget", CompleteOnReachTarget);
    fields("MatchTargetOrientation", MatchTargetOrientation);
}

std::string MoveToObjective::GetDescription() const {
    // A target unit takes precedence over a plain sector, as it gives the more exact text: "Move
    // to [Alpha] in Beta" rather than "Move to [Beta]".
    if (Target && Target->TargetUnit) {
        const Unit& unit = *Target->TargetUnit;
        const Sector* sector = unit.GetSector().Get();
        return Format("Move to [{0}] in {1}", UnitExtensions::GetFriendlyName(unit, false),
                      sector ? sector->Name : std::string("Unknown"));
    }
    if (Target) {
        // A target may resolve to no sector; it then reads "Unknown", the same as an order without
        // a target.
        if (const Ref<Sector> sector = Target->GetTargetSector())
            return Format("Move to [{0}]", sector->Name);
    }
    return "Move to [Unknown]";
}

Ref<AIActiveObjective> MoveToObjective::createActiveObject() {
    return addActiveForm<AIActiveMoveToObjective>();
}

} // namespace gatewake
