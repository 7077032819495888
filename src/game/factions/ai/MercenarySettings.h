#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class MercenaryHireDurationSetting;

/// The lengths for which a mercenary may be hired and what an hour costs, in the game settings.
class MercenarySettings : public Component {
public:
    /// Offered in this order.
    std::vector<Ref<MercenaryHireDurationSetting>> HireDurationSettings;
    /// Credits an hour for each point of combat rating.
    float CombatRatingToHourRateConversion = 2000;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
