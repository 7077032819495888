#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// Turns a part of a model at a steady rate, such as a station's wheel or a ship's dish, so that a still scene lives.
class Turning : public Component {
public:
    /// Degrees a second about each axis.
    Vec3 Rate;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};

} // namespace gatewake
