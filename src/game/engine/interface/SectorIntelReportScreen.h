#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class Unit;

/// The list of what a purchase of sector intelligence revealed, as game code opens it.
class SectorIntelReportScreen : public EngineScreen {
public:
    /// Replaces the units of an earlier opening and refreshes.
    virtual void SetUnits(std::vector<Ref<Unit>> units) = 0;

    /// Requests the list over the current screen and, once it exists, shows these units. Nothing happens before the
    /// interface has started.
    static void Show(std::vector<Ref<Unit>> units);
};

} // namespace gatewake
