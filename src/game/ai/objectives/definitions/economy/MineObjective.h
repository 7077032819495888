#pragma once

#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class Asteroid;

/// Has a group mine asteroids and collect the ore.
class MineObjective : public CollectCargoObjective {
public:
    /// Mined instead of searching for an asteroid.
    Ref<Asteroid> ManualMineTarget;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::Mine; }
    std::string GetDescription() const override { return "Mine"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
