#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// What the player's faction knows of the universe when a new game begins.
class WorldDiscoverySettings : public Component {
public:
    bool DiscoverAllNormalJumpGates = false;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
