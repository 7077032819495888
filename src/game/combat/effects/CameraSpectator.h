#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class GameObject;
class Unit;

/// Films a target from the main camera, changing at random between a fixed viewpoint, an orbit and a fly-by; it runs
/// only while enabled.
class CameraSpectator : public Component {
public:
    enum class SpectateState : int {
        None = 0,
        Viewpoint = 1,
        Orbit = 2,
        Flyby = 3,
    };

    bool AllowFlyby = true;
    bool AllowOrbit = true;
    bool AllowViewport = true;
    /// Seconds between two state choices.
    float StateDuration = 5;
    /// Scale of the orbit's angular rates, degrees a second.
    float OrbitSpeed = 4;
    /// Degrees.
    float MaxOrbitAngleX = 30;
    float OrbitRotationRateMultiplierX = 0.4f;
    float OrbitStationDistanceMultiplier = 2;
    /// Fly-by is offered only when the target moved more than this since its last recorded position.
    float FlyByMinSpdAllowed = 4;
    float FlyBySpdMultiplier = 3;
    float FlyByMinDist = 0;
    float FlyByMaxDist = 300;
    /// Target radii.
    float FlyByRadiusMultiplier = 1;
    /// Full width in degrees.
    float MaxFlyByAngle = 20;
    /// Degrees the view turns away from the target while it orbits or watches a fly-by, so that the target stands
    /// to the right of the centre (left when negative): the main menu keeps its ships clear of its buttons.
    float TargetSideAngle = 0;

    void Describe(Fields& fields) override;

    Ref<GameObject> GetTarget() const { return target; }
    void SetTarget(GameObject* value);
    SpectateState GetCurrentState() const { return currentState; }
    void SetCurrentState(SpectateState value);
    double GetLastStateChangeTime() const { return lastStateChangeTime; }
    void SetLastStateChangeTime(double value) { lastStateChangeTime = value; }
    bool GetAlternateViewState() const { return alternateState; }
    void SetAlternateViewState(bool value) { alternateState = value; }
    int GetCurrentViewportIndex() const { return currentViewportIndex; }
    void SetCurrentViewportIndex(int value) { currentViewportIndex = value; }
    float GetRotRate() const { return OrbitSpeed; }
    void SetRotRate(float value) { OrbitSpeed = value; }
    float GetMinOrbitDistance() const { return minOrbitDistance; }
    void SetMinOrbitDistance(float value) { minOrbitDistance = value; }
    float GetOrbitRadiusMultiplier() const { return orbitRadiusMultiplier; }
    void SetOrbitRadiusMultiplier(float value) { orbitRadiusMultiplier = value; }
    /// World units a frame, since the position is recorded once a frame.
    float GetTargetSpeed() const;
    float GetTargetRadius() const;

    void ChooseState();
    void PopulateAvailableStates();
    void ApplyState();
    /// Euler angles in degrees.
    Vec3 GetOrbitCameraAngle() const;
    void SetNextStateChangeTime();
    void UpdateLastTargetPosition();
    void UpdateAllUnitsVisibility();
    void CameraMoved();

private:
    void LateUpdate() override;
    /// Also when the same state is chosen again, which restarts it with new random values.
    void initialiseState();
    void initialiseOrbit();
    /// Places the camera ahead of the target, a little off its course, for the target to fly past.
    void initialiseFlyby();
    void applyFlyby();
    void applyOrbit();
    bool isTargetStation() const;
    /// Looks at the target, turned by `TargetSideAngle`.
    void lookAtTarget(const Vec3& centre);

    /// Target radii.
    float orbitRadiusMultiplier = 2.4f;
    /// World units.
    float minOrbitDistance = 40;
    bool alternateState = true;
    int currentViewportIndex = 0;
    Ref<GameObject> target;
    Ref<Unit> targetUnit;
    SpectateState currentState = SpectateState::None;
    std::vector<SpectateState> availableStates;
    /// Euler angles in degrees: x elevation, y heading.
    Vec3 cameraAngle;
    /// Degrees a second.
    Vec3 currentRotRate;
    double nextStateChangeTime = 0;
    double lastStateChangeTime = 0;
    Vec3 lastTargetPosition;
};

} // namespace gatewake
