#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Faction;

/// Keeps the player's faction in step with the other factions' stances toward it: once a second it takes over each
/// one's neutrality and opinion toward the player.
class FactionNeutralitySyncer : public Component {
public:
    /// Seconds of the engine's scaled clock.
    static constexpr float UpdateInterval = 1;

    /// Taken from the same object when empty.
    Ref<Faction> faction;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// Engine scaled clock.
    float nextUpdateTime = 0;
};

} // namespace gatewake
