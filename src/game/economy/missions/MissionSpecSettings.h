#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class BreakdownMissionSpecSettings;
class DestroyGroupMissionSpecSettings;

/// The tuning of mission offers, in the game settings.
class MissionSpecSettings : public Component {
public:
    Ref<BreakdownMissionSpecSettings> breakdownMissionSpecSettings;
    Ref<DestroyGroupMissionSpecSettings> destroyGroupMissionSpecSettings;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
