#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class JoinGroupObjective;

/// Flies its group to another group and hands every pilot over to it. It never completes: the emptied group no
/// longer runs it.
class AIActiveJoinGroupObjective : public AIActiveObjective {
public:
    /// The definition being run.
    Ref<JoinGroupObjective> GetJoinGroupObjective() const;

    bool IsValid() const override;

protected:
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;
};

} // namespace gatewake
