#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class DisposeCargoObjective;

/// Empties the cargo bays of the group's ships, the cargo gone rather than jettisoned, and completes at once.
class AIActiveDisposeCargoObjective : public AIActiveObjective {
public:
    /// The definition being run.
    Ref<DisposeCargoObjective> GetDisposeCargoObjective() const;

protected:
    void onInit() override;
};

} // namespace gatewake
