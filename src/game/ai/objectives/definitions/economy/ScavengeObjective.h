#pragma once

#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"

namespace gatewake {

/// Has a group roam for loose cargo and wrecks to collect.
class ScavengeObjective : public CollectCargoObjective {
public:
    /// Seconds of scenario time spent roaming with no cargo in sight.
    float RoamMaxTime = 10;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::Scavenge; }
    std::string GetDescription() const override { return "Scavenge"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
