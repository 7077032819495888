#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// What a group of passengers pays for its journey, in the game settings.
class PassengerFareSettings : public Component {
public:
    /// Credits per passenger before the multipliers.
    int BaseCredits = 150;
    /// Credits per unit of station distance.
    float CreditsPerDistUnit = 0.25f;
    /// Credits: the fare is a multiple of this.
    int Rounding = 10;
    float MaxRandomMultiplier = 2;
    /// Makes high multipliers rare.
    float RandomMultiplierPower = 8;
    float RewardPerPersonMultiplier = 1.75f;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
