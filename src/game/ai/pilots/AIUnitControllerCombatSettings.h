#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AIUnitControllerCountermeasureSettings;

/// The combat tuning of AI pilots.
class AIUnitControllerCombatSettings : public Component {
public:
    Ref<AIUnitControllerCountermeasureSettings> CountermeasureSettings;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
