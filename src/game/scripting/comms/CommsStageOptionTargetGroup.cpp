/*
 * Choosing this entry narrows or resets the listed replies.
 */
#include "game/scripting/comms/CommsStageOptionTargetGroup.h"

#include "game/scripting/comms/ICommsController.h"

namespace gatewake {

void CommsStageOptionTargetGroup::Select(ICommsController& commsController) {
    // Set before the refresh, which lists by this filter.
    commsController.SetOptionGroupFilter(TargetOptionGroup);
    commsController.RefreshStageOptions();
}

} // namespace gatewake
