#include "game/engine/scenarios/SkirmishTeamParams.h"

#include "platform/scene/Fields.h"

namespace gatewake {

void SkirmishTeamParams::Describe(Fields&) {
    // TODO(universe): fields("Ships", Ships);
}

} // namespace gatewake
