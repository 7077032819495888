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
    /// The definition being run.
    Ref<WaitObjective> GetWaitObjective() const;

protected:
    void update(float elapsedTime) override;
    void onInit() override;
};

} // namespace gatewake
