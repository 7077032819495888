#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class EngineWQD;

/// A difficulty level: how hard what hits the player's side lands.
class GameDifficultyLevel : public Component {
public:
    std::string Name = "Normal";
    /// Scales the damage dealt to the player's units and allies.
    float PlayerDamageMultiplier = 0.75f;

    void Describe(Fields& fields) override;

    /// Copies the multiplier into the engine's settings; damage itself reads the controller's current level.
    void Apply(EngineWQD& engine);
};

} // namespace gatewake
