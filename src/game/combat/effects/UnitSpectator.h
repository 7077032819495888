#pragma once

#include "game/combat/effects/HudTarget.h"
#include "platform/core/Event.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace gatewake {

class ActiveUnit;
class Camera;
class EngineWQD;
class GameObject;
class MainCamera;
class Unit;

/// The follow camera of flight: it stands behind and above the flown unit, looks along its heading or, when the HUD
/// locks the camera, towards the HUD's target, and eases there; locked, on a display narrower than the main camera's
/// kept width, it stands farther back. Just out of a wormhole it looks back past the unit at the gate it came through,
/// then swings round behind it. It sits on the main camera's object; the engine holds it and sets the unit it follows.
class UnitSpectator : public Component {
public:
    /// The spectator and the target let go (none when the target was a bare position).
    using LostTargetHandler = Event<UnitSpectator&, Ref<Unit>>;

    /// When false the camera is pulled in front of whatever stands between the unit and the camera.
    bool AllowCameraThroughObjects = true;
    /// Real seconds that the camera looks back at the gate after a jump, its swing round behind the unit included.
    float ArrivalViewDuration = 4;
    /// Real seconds of the swing at the end of the look back.
    float ArrivalViewSwingTime = 1.5f;
    /// Degrees from the heading at which the camera looks back past the unit: from beside it, so that the gate's disc
    /// takes one side of the view and the new sector's sky the other.
    float ArrivalViewTurn = 105;
    /// Downward pitch of the camera, degrees.
    float CamRelativeXAngle = 10;
    /// Rate of the rotation easing, per second.
    float CamRotationLerpRate = 9;
    /// The unit followed.
    Ref<Unit> SpectateTarget;
    /// How long a destroyed target's last position is kept, seconds.
    float DestroyedUnitTargetTimeout = 10;
    /// When false every step puts the camera straight at its desired pose.
    bool LerpCameraToTarget = true;
    /// Smoothing time of the position easing, seconds.
    float SmoothDampTime = 0.07f;
    /// Raised when a timed-out target is let go.
    LostTargetHandler LostTarget;

    void Describe(Fields& fields) override;

    /// The chosen distance between the unit class's minimum and maximum, 0 to 1.
    float GetCamUnitDistance() const { return camUnitDistance; }
    /// Kept within 0 to 1.
    void SetCamUnitDistance(float value);
    /// The chosen height between the unit class's minimum and maximum, 0 to 1.
    float GetCameraElevation() const { return cameraElevation; }
    /// Kept within 0 to 1.
    void SetCameraElevation(float value);

    /// The target held; its unit may be gone.
    const gatewake::HudTarget& GetHudTarget() const { return hudTarget; }
    bool HasTarget() const { return hasTarget; }
    /// The held target is a destroyed unit's last position, waiting to expire.
    bool HudTargetTimeout() const { return hudTargetTimeout; }
    Vec3 GetLastKnownUnitPosition() const { return lastKnownUnitPosition; }
    Vec3 GetCamDesiredPosition() const { return camDesiredPosition; }
    Quat GetCamDesiredRotation() const { return camDesiredRotation; }

    /// Holds the target and ends any timeout.
    void SetHudTarget(const gatewake::HudTarget& target);
    /// Lets the target go; the stored target stays as it was.
    void RemoveTarget();
    /// The unit has just come out of a gate: the camera looks back at it for `ArrivalViewDuration` from now.
    void StartArrivalView();
    /// Degrees by which the arrival view turns the camera from its yaw now: `ArrivalViewTurn`, easing to 0 over the
    /// swing at its end.
    float GetArrivalViewTurn() const;
    /// A held unit target becomes its last known position, kept for `DestroyedUnitTargetTimeout`.
    void StartTargetTimeout();

    /// Works out the yaw and the desired pose for the followed unit; nothing without it or its in-sector form.
    void UpdateDesiredCameraOrientation();
    /// The desired pose behind the unit at that yaw, degrees; throws `std::invalid_argument` without a unit.
    void UpdateDesiredCameraOrientation(ActiveUnit* activeUnit, float desiredYAngle);
    /// Puts the camera on its desired pose, or eases it there.
    void MoveCameraToDesired(bool instant);

private:
    /// The parts of the game camera that the spectator reads several times a step, found again only when the camera's
    /// object gains or loses a component or child, or another camera becomes the main one.
    struct GameCamera {
        Ref<GameObject> object;
        std::uint32_t structureVersion = 0;
        Ref<MainCamera> main;
        /// The first camera on that object, which the kept width is measured against.
        Ref<Camera> camera;
    };

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    void moveCameraToDesired() { MoveCameraToDesired(!LerpCameraToTarget); }
    /// The desired pose behind the unit at the yaw, with the camera's offset from it scaled by `standOff`.
    void placeCamera(const ActiveUnit& activeUnit, float desiredYAngle, float standOff);
    /// The pose work of a physics step; while paused it runs in the frame instead.
    void stepCamera();
    void superviseTarget();
    void expireTimeout();
    void easeCamera(const Unit& followed);
    Vec3 avoidObstacles(const Unit& followed, const Vec3& position) const;
    const GameCamera& findGameCamera();
    /// The camera of the whole run, which the game controller keeps across scenes.
    Ref<MainCamera> findMainCamera();
    EngineWQD* getEngine();
    bool isPaused();
    /// The real-time clock's while paused, the game clock's otherwise.
    double getTime();
    float getDeltaTime();

    Vec3 camDesiredPosition;
    Quat camDesiredRotation;
    float cameraElevation = 0;
    float camUnitDistance = 0;
    Ref<EngineWQD> engine;
    GameCamera gameCamera;
    bool hasTarget = false;
    gatewake::HudTarget hudTarget;
    bool hudTargetTimeout = false;
    double hudTargetTimeoutTime = 0;
    Vec3 lastKnownUnitPosition;
    /// Real time at which the arrival view ends; none before the first jump.
    double arrivalViewEndTime = -1;
};

} // namespace gatewake
