/*
 * Describes a team through its list of ships, the only field it has.
 */
#include "game/engine/scenarios/SkirmishTeamParams.h"

#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void SkirmishTeamParams::Describe(Fields& fields) {
    fields("Ships", Ships);
}

} // namespace gatewake
