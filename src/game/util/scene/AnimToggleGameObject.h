#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

/// Makes objects blink: each is shown while sin(game time × `Speed`) is above `VisibleThreshold`.
class AnimToggleGameObject : public Component {
public:
    std::vector<Ref<GameObject>> TargetGameObjects;
    /// Radians a second.
    float Speed = 8;
    float VisibleThreshold = -0.5f;
    /// Shows every target when this is switched off, so that nothing stays hidden.
    bool SetActiveOnDisable = true;

    void Describe(Fields& fields) override;

private:
    void Update() override;
    void OnDisable() override;
};

} // namespace gatewake
