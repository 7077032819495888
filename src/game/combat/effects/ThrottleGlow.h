#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class ActiveUnit;
class MeshRenderer;

/// Brightens the engine glows of a ship's model with the ship's throttle: every renderer below the ship on an object
/// named `Part` is tinted from `Idle` at a standstill through `Full` at full thrust, and brighter still under boost,
/// so that a coasting hauler's nozzles smoulder and a racing fighter's blaze. A model shown outside a sector, in a
/// menu or a picture, glows in full.
class ThrottleGlow : public Component {
public:
    std::string Part = "Engines";
    float Idle = 0.8f;
    float Full = 1.6f;

    void Describe(Fields& fields) override;

    /// The brightness that the throttle asks for now.
    float GetBrightness() const;

private:
    void Start() override;
    void Update() override;

    Ref<ActiveUnit> activeUnit;
    std::vector<Ref<MeshRenderer>> glows;
};

} // namespace gatewake
