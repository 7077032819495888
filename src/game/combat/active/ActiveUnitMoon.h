#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// Keeps a moon's in-sector form on its orbit around its planet. Distance, phase and tilt follow from the moon's id and
/// the position from the scenario time, so a loaded game finds the moon where it was.
class ActiveUnitMoon : public Component {
public:
    /// The shape of every moon's orbit.
    struct OrbitSettings {
        /// World units from the planet.
        float MinDistance = 20;
        float MaxDistance = 20;
        /// Degrees by which an orbit may tilt either way.
        float MaxAngleX = 30;
        /// Seconds of scenario time for one revolution.
        float TimePerRevolution = 120;
    };

    /// Draws distance, phase and tilt in that order from the shared generator reseeded by the moon's id, and leaves
    /// the generator on a seed drawn from its own sequence before.
    static Vec3 GetOrbitPosition(int moonId, const Vec3& planetPosition, double scenarioElapsedTime,
                                 const OrbitSettings& settings);

private:
    void Update() override;
};

} // namespace gatewake
