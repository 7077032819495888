#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class ReturnToBaseObjective;

/// Takes its group home to dock at its home base; done once every ship sits in that hangar.
class AIActiveRTBObjective : public AIActiveObjective {
public:
    /// The definition being run.
    Ref<ReturnToBaseObjective> GetRTBObjective() const;

    /// A home base that is valid, not destroyed and finished.
    bool IsValid() const override;

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
};

} // namespace gatewake
