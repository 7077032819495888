#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class WaitObjective;

/// Keeps its group where it is for a while of scenario time.
class AIActiveWaitObjective : public AIActiveObjective {
public:
    /// Scenario seconds at which the wait ends; saved.
    double WaitExpiryTime = 0;
    Ref<WaitObjective> waitObjective;

protected:
    void update(float elapsedTime) override;
    void onInit() override;
};

} // namespace gatewake
