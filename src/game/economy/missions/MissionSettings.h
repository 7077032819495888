#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class BreakdownMissionSettings;
class CourierMissionSettings;

/// The tuning of running missions, in the game settings.
class MissionSettings : public Component {
public:
    Ref<CourierMissionSettings> courierMissionSettings;
    Ref<BreakdownMissionSettings> breakdownMissionSettings;
    float CompletionOpinionChangeReferenceValue = 350000;
    float CompletionMinOpinionChange = 0.005f;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
