#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// A development check that reports every pair of stations built closer than the settings allow. It changes
/// nothing.
class StationBuildDistanceValidator : public Component {
public:
    void Validate();
};

} // namespace gatewake
