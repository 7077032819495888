#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class ActiveUnit;
class GameSettings;
class Moon;
class Unit;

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

    /// Draws distance, phase and tilt in that order from a generator of its own seeded with the moon's id, so the
    /// shared generator is left alone.
    static Vec3 GetOrbitPosition(int moonId, const Vec3& planetPosition, double scenarioElapsedTime,
                                 const OrbitSettings& settings);
    /// The moon distances and tilt of the world populator's planet settings, and the game's time per revolution.
    static OrbitSettings ReadOrbitSettings(const GameSettings& gameSettings);

private:
    void Update() override;

    // Found once rather than in every frame; the moon is found again should the in-sector form take another unit.
    Ref<ActiveUnit> activeUnit;
    Ref<Unit> moonUnit;
    Ref<Moon> moon;
};

} // namespace gatewake
