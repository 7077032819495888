#include "game/combat/effects/UnitSpectator.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/effects/MainCamera.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(UnitSpectator);

namespace {

/// Locked on a target, the flown ship is mostly seen from its side as it turns to follow, and needs room that a
/// display narrower than the camera's kept width does not have between the panels at its sides: the view keeps its
/// width in the world, while the panels, sized by the display's height, take as much more of the display's width as
/// the display is narrower. There the camera stands back by that ratio, so that the ship takes the same share of the
/// room between the panels as on a wide display; any more and the ship and the kills beside it shrink to specks.
/// 1 on wider displays.
float narrowDisplayStandOff(const MainCamera* main, const Camera* camera) {
    if (!main || !camera || main->KeptWidthAspect <= 0 || camera->GetAspect() <= 0)
        return 1;
    return std::max(1.0f, main->KeptWidthAspect / camera->GetAspect());
}

} // namespace

void UnitSpectator::Describe(Fields& fields) {
    fields("AllowCameraThroughObjects", AllowCameraThroughObjects);
    fields("ArrivalViewDuration", ArrivalViewDuration, NotNegative);
    fields("ArrivalViewSwingTime", ArrivalViewSwingTime, NotNegative);
    fields("ArrivalViewTurn", ArrivalViewTurn);
    fields("CamRelativeXAngle", CamRelativeXAngle);
    fields("CamRotationLerpRate", CamRotationLerpRate);
    fields("DestroyedUnitTargetTimeout", DestroyedUnitTargetTimeout);
    fields("LerpCameraToTarget", LerpCameraToTarget);
    fields("SmoothDampTime", SmoothDampTime);
}

void UnitSpectator::SetCamUnitDistance(float value) {
    camUnitDistance = std::clamp(value, 0.0f, 1.0f);
}

void UnitSpectator::SetCameraElevation(float value) {
    cameraElevation = std::clamp(value, 0.0f, 1.0f);
}

void UnitSpectator::SetHudTarget(const gatewake::HudTarget& target) {
    hasTarget = true;
    hudTarget = target;
    hudTargetTimeout = false;
}

void UnitSpectator::RemoveTarget() {
    hasTarget = false;
    hudTargetTimeout = false;
}

void UnitSpectator::StartArrivalView() {
    arrivalViewEndTime = Time::RealNow() + ArrivalViewDuration;
}

float UnitSpectator::GetArrivalViewTurn() const {
    // The real clock, so that time sped up on arrival does not cut the look back short.
    const double left = arrivalViewEndTime - Time::RealNow();
    if (left <= 0)
        return 0;
    const double swing = std::min<double>(ArrivalViewSwingTime, ArrivalViewDuration);
    if (left >= swing)
        return ArrivalViewTurn;
    const double t = left / swing;
    return static_cast<float>(ArrivalViewTurn * t * t * (3 - 2 * t));
}

void UnitSpectator::StartTargetTimeout() {
    if (!hudTarget.IsUnit())
        return;
    hudTarget = HudTarget::Position(lastKnownUnitPosition);
    hudTargetTimeout = true;
    hudTargetTimeoutTime = getTime() + DestroyedUnitTargetTimeout;
}

void UnitSpectator::UpdateDesiredCameraOrientation() {
    const Unit* followed = SpectateTarget.Get();
    if (!followed || !followed->GetActiveUnit())
        return;
    const Vec3 unitPosition = followed->GetTransform().GetPosition();
    const EngineWQD* running = getEngine();
    const Ref<HudScreen> hud = running ? running->GetHud() : nullptr;
    const bool locked = hasTarget && hud && hud->GetLockCameraToTarget();
    const float yaw = (locked ? Unit::GetYBearing(unitPosition, hudTarget.GetWorldPosition())
                              : Unit::GetYBearing(followed->GetTransform().GetForward())) +
                      GetArrivalViewTurn();
    const GameCamera& game = findGameCamera();
    placeCamera(*followed->GetActiveUnit(), yaw,
                locked ? narrowDisplayStandOff(game.main.Get(), game.camera.Get()) : 1);
}

void UnitSpectator::UpdateDesiredCameraOrientation(ActiveUnit* activeUnit, float desiredYAngle) {
    if (!activeUnit)
        throw std::invalid_argument("unit");
    placeCamera(*activeUnit, desiredYAngle, 1);
}

void UnitSpectator::placeCamera(const ActiveUnit& activeUnit, float desiredYAngle, float standOff) {
    const ActiveUnitClass* limits = activeUnit.activeUnitClass.Get();
    float distance = 0;
    float height = 0;
    if (limits) {
        distance = Lerp(limits->MinCameraDistance, limits->MaxCameraDistance, camUnitDistance);
        height = Lerp(limits->MinCameraHeight, limits->MaxCameraHeight, cameraElevation);
    }
    // Height and distance grow together, so that the ship keeps its place on the screen and only looks smaller.
    const Quat yaw = Quat::Euler(0, desiredYAngle, 0);
    camDesiredPosition = activeUnit.GetTransform().GetPosition() + yaw * Vec3(0, height, -distance) * standOff;
    camDesiredRotation = Quat::Euler(CamRelativeXAngle, desiredYAngle, 0);
}

void UnitSpectator::MoveCameraToDesired(bool instant) {
    const Ref<MainCamera> camera = findMainCamera();
    if (!camera)
        return;
    if (instant) {
        camera->SetPosition(camDesiredPosition);
        camera->GetTransform().SetRotation(camDesiredRotation);
        // A jump of the camera is not to be smoothed from where it stood.
        camera->GetTransform().SkipInterpolation();
        if (const EngineWQD* running = getEngine())
            if (const Ref<Sector> sector = running->GetActiveSector())
                sector->UpdateAllUnitsVisibility();
        return;
    }
    if (const Unit* followed = SpectateTarget.Get())
        easeCamera(*followed);
}

void UnitSpectator::Awake() {
    engine = EngineWQD::GetInstance();
}

const UnitSpectator::GameCamera& UnitSpectator::findGameCamera() {
    const Ref<Camera> camera = GameController::FindMainCamera();
    GameObject* object = camera ? &camera->GetGameObject() : nullptr;
    if (gameCamera.object == object && (!object || gameCamera.structureVersion == object->GetStructureVersion()))
        return gameCamera;
    gameCamera.object = object;
    gameCamera.structureVersion = object ? object->GetStructureVersion() : 0;
    gameCamera.main = object ? object->GetComponent<MainCamera>() : nullptr;
    gameCamera.camera = object ? object->GetComponent<Camera>() : nullptr;
    return gameCamera;
}

Ref<MainCamera> UnitSpectator::findMainCamera() {
    return findGameCamera().main;
}

EngineWQD* UnitSpectator::getEngine() {
    // The engine may wake after this part of it; the first call after that finds it.
    if (!engine)
        engine = EngineWQD::GetInstance();
    return engine.Get();
}

void UnitSpectator::FixedUpdate() {
    stepCamera();
}

void UnitSpectator::Update() {
    if (!SpectateTarget)
        return;
    superviseTarget();
    expireTimeout();
    // Physics steps stop while paused, and the camera still follows the player's turns and zoom.
    if (isPaused())
        stepCamera();
}

void UnitSpectator::stepCamera() {
    if (!findMainCamera())
        return;
    if (SpectateTarget && SpectateTarget->GetActiveUnit())
        UpdateDesiredCameraOrientation();
    moveCameraToDesired();
}

void UnitSpectator::superviseTarget() {
    if (!hasTarget || !hudTarget.IsUnit())
        return;
    const Unit* target = hudTarget.GetUnit().Get();
    if (!target || !target->IsValid()) {
        hasTarget = false;
        return;
    }
    if (target->IsDestroyed()) {
        StartTargetTimeout();
        return;
    }
    if (target->GetSector() != SpectateTarget->GetSector()) {
        RemoveTarget();
        return;
    }
    if (!target->IsCloaked() || target->IsPlayerOrAllied()) {
        lastKnownUnitPosition = target->GetTransform().GetPosition();
        return;
    }
    RemoveTarget();
}

void UnitSpectator::expireTimeout() {
    if (!hasTarget || !hudTargetTimeout || getTime() <= hudTargetTimeoutTime)
        return;
    RemoveTarget();
    LostTarget.Raise(*this, hudTarget.GetUnit());
}

void UnitSpectator::easeCamera(const Unit& followed) {
    const Ref<MainCamera> camera = findMainCamera();
    Transform& pose = camera->GetTransform();
    const float dt = getDeltaTime();
    pose.SetRotation(Lerp(pose.GetRotation(), camDesiredRotation, std::min(1.0f, CamRotationLerpRate * dt)));

    // The seed is the ship's own velocity, fresh each step, so that the camera keeps pace instead of trailing.
    const Rigidbody* body = followed.GetRBody().Get();
    Vec3 velocity = body && !isPaused() ? body->GetVelocity() : Vec3();
    const Vec3 smoothed = SmoothDamp(pose.GetPosition(), camDesiredPosition, velocity, SmoothDampTime, dt);
    camera->SetPosition(AllowCameraThroughObjects ? smoothed : avoidObstacles(followed, smoothed));
}

Vec3 UnitSpectator::avoidObstacles(const Unit& followed, const Vec3& position) const {
    const Vec3 from = followed.GetTransform().GetPosition();
    const Vec3 offset = position - from;
    const double length = offset.Length();
    if (length <= 0)
        return position;
    const Ref<GameController> controller = GameController::GetInstance();
    const LayerMask mask = controller ? controller->SelectableMask : LayerMask::All;
    const Vec3 direction = offset / length;
    const std::optional<RaycastHit> hit = Physics::Raycast({from, direction}, length, mask);
    return hit ? from + direction * hit->distance : position;
}

bool UnitSpectator::isPaused() {
    const EngineWQD* running = getEngine();
    return running && running->IsPaused();
}

double UnitSpectator::getTime() {
    return isPaused() ? Time::RealNow() : Time::Now();
}

float UnitSpectator::getDeltaTime() {
    return isPaused() ? Time::RealDelta() : Time::Delta();
}

} // namespace gatewake
