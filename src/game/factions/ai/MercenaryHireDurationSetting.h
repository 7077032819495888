#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// One length for which a mercenary may be hired.
class MercenaryHireDurationSetting : public Component {
public:
    std::string DisplayText = "1 Hour";
    /// Hours of game-world time.
    float NumHours = 1;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
