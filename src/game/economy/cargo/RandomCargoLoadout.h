#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Fills a unit's cargo bay at start with a random amount of every cargo class.
class RandomCargoLoadout : public Component {
public:
    bool IgnoreCargoSpace = true;
    int MaxQuantity = 1000;
    int MinQuantity = 1;
    /// Shapes the random fraction before it scales the range.
    float QuantityPower = 1;

    void Describe(Fields& fields) override;

private:
    void Start() override;
};

} // namespace gatewake
