#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// Keeps its object at the world point that the main camera sees at a screen point; screen y counts from the top.
class ObjectAtScreenPos : public Component {
public:
    enum class CoorindateMode : int {
        /// x and y as fractions of the screen.
        Relative = 0,
        /// x and y in pixels.
        Absolute = 1,
    };

    CoorindateMode Coordinates = CoorindateMode::Absolute;
    /// z is the distance in front of the camera.
    Vec3 ScreenPos;

    void Describe(Fields& fields) override;

    /// The screen point with y counted from the bottom.
    Vec3 GetPos() const;

private:
    void Update() override;
};

} // namespace gatewake
