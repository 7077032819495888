/*
 * Selecting this reply only raises its event, passing itself along.
 */
#include "game/scripting/comms/CommsStageEventOption.h"

namespace gatewake {

void CommsStageEventOption::Select(ICommsController& commsController) {
    Selected.Raise(*this, commsController);
}

} // namespace gatewake
