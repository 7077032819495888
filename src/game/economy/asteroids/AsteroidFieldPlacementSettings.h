#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// How a purely visual field of asteroids is scattered in a box.
class AsteroidFieldPlacementSettings : public Component {
public:
    int Count = 20;
    float MaxSize = 200;
    float MinSize = 20;
    float MinSpacing = 400;
    /// Asteroids keep out of a slab this thick on either side of the flight plane.
    float MinYPosition = 75;
    Vec3 SpawnBoxSize{2000, 750, 2000};

    void Describe(Fields& fields) override;
};

} // namespace gatewake
