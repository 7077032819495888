#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The weights of the score by which the faction ship builder ranks the ships it could buy.
class FactionShipBuildSettings : public Component {
public:
    /// Weight of a uniform random number.
    float RandomScore = 50;
    /// Bonus when the selling station is in the faction's home sector.
    float HomeSceneScore = 50;
    /// Bonus when the selling station is the faction's own.
    float SameFactionShipyardScore = 50;
    /// Weight of the AI's preference for cloaked ships, for stealth classes.
    float CloakShipScore = 50;
    /// Weight of the ship's approximate size times the faction's preference for large ships.
    float SizeScore = 50;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
