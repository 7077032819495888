#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class CameraSpectator;
class Unit;
class WorldBase;

/// Keeps the engine's spectator camera on the ships of the main-menu world, switching between ships of different
/// root units now and then.
class AutoSpectator : public Component {
public:
    /// Least game seconds between two switches of the watched ship.
    float maxSwitchTime = 10;
    /// Least seconds the camera keeps its current view before a switch.
    float MinStateTimeUntilChange = 5;
    /// Degrees right of the centre at which the camera holds the watched ship, set on the camera while the menu
    /// stands and put back after.
    float TargetSideAngle = 0;
    /// World units the camera keeps at least from the watched ship while the menu stands, put back after; 0 keeps
    /// the camera's own.
    float MinOrbitDistance = 0;
    /// How many of the watched ship's radii the camera orbits off while the menu stands, put back after, so that a
    /// small courier and a long hauler each fill a like share of the open side beside the buttons, while the game's
    /// own orbits come closer; 0 keeps the camera's own.
    float OrbitRadiusMultiplier = 0;

    void Describe(Fields& fields) override;

    /// The ship being watched, or none.
    Ref<Unit> GetSpectatingUnit() const { return spectatingUnit; }
    /// Game clock at the last switch.
    double GetLastSwitchTime() const { return lastSwitchTime; }

    /// The first valid, undestroyed ship of the engine's units whose root unit differs from the watched one's.
    Ref<Unit> FindSpecateTarget() const;
    /// Watches the next ship; without one the camera keeps its target.
    void FindAndSpectateShip();
    /// A switch is due once both the switch time and the camera's own view time have passed.
    bool IsSwitchDue() const;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void worldInitialised(WorldBase& sender);

    double lastSwitchTime = 0;
    Ref<Unit> spectatingUnit;
    Ref<WorldBase> world;
    Ref<CameraSpectator> cameraSpectator;
    /// The camera's own side angle and orbit distances, from before the menu set its ones.
    float cameraSideAngle = 0;
    float cameraMinOrbitDistance = 0;
    float cameraOrbitRadiusMultiplier = 0;
};

} // namespace gatewake
