#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// How many sectors the patrol routes of a navy or bandit faction visit.
class FactionAIPatrolSettings : public Component {
public:
    int MaxPatrolScenes = 3;
    int MinPatrolScenes = 1;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
