#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The definition of a decoy, on the decoy's template.
class CountermeasureClass : public Component {
public:
    /// Chance that a check takes place, and the weight of the lure.
    float Effectiveness = 0.5f;
    /// Stop checking after the first missile lured.
    bool ExpendAfterDisruption = false;
    /// World units around the decoy in which missiles are found.
    float MaxDisruptionRange = 100;
    /// Scenario seconds after firing before any lure.
    float MinTimeBeforeDisruption = 0.4f;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
