/*
 * Films a target, switching at intervals to a random view among those possible. ChooseState lists
 * these views and passes one to SetCurrentState, which draws its random values and applies it;
 * LateUpdate then applies it again each frame. Speed is the distance from the last recorded target
 * position, so each frame records that position only after the view has been applied.
 */
#include "game/combat/effects/CameraSpectator.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(CameraSpectator);

namespace {

/// The spectator is a look: it never draws from the game's own generator.
Random& cameraRandom() {
    return Random::Cosmetic();
}

} // namespace

void CameraSpectator::Describe(Fields& fields) {
    fields("AllowFlyby", AllowFlyby);
    fields("AllowOrbit", AllowOrbit);
    fields("AllowViewport", AllowViewport);
    fields("StateDuration", StateDuration);
    fields("OrbitSpeed", OrbitSpeed);
    fields("MaxOrbitAngleX", MaxOrbitAngleX);
    fields("OrbitRotationRateMultiplierX", OrbitRotationRateMultiplierX);
    fields("OrbitRadiusMultiplier", orbitRadiusMultiplier);
    fields("MinOrbitDistance", minOrbitDistance);
    fields("OrbitStationDistanceMultiplier", OrbitStationDistanceMultiplier);
    fields("FlyByMinSpdAllowed", FlyByMinSpdAllowed);
    fields("FlyBySpdMultiplier", FlyBySpdMultiplier);
    fields("FlyByMinDist", FlyByMinDist);
    fields("FlyByMaxDist", FlyByMaxDist);
    fields.Ordered("FlyByMinDist", "FlyByMaxDist");
    fields("FlyByRadiusMultiplier", FlyByRadiusMultiplier);
    fields("MaxFlyByAngle", MaxFlyByAngle);
    fields("TargetSideAngle", TargetSideAngle);
}

void CameraSpectator::SetTarget(GameObject* value) {
    // Setting the same target again does not restart the view.
    if (Ref<GameObject>(value) == target)
        return;
    target = value;
    if (!value) {
        targetUnit = nullptr;
        // The target is already null here, so no view is initialised, and None leaves the camera
        // where it stands.
        SetCurrentState(SpectateState::None);
        CameraMoved();
        return;
    }
    targetUnit = value->GetComponent<Unit>();
    ChooseState();
    if (targetUnit)
        UpdateAllUnitsVisibility();
    UpdateLastTargetPosition();
}

void CameraSpectator::SetCurrentState(SpectateState value) {
    // Choosing the same state again restarts the view below but keeps the old change time.
    if (value != currentState)
        lastStateChangeTime = Time::Now();
    currentState = value;
    // Comes before ApplyState, which uses the angles and rates drawn here. The fly-by set-up also
    // reads the target's transform.
    if (target)
        initialiseState();
    ApplyState();
}

float CameraSpectator::GetTargetSpeed() const {
    const GameObject* filmed = target.Get();
    if (!filmed)
        return 0;
    return static_cast<float>(Distance(lastTargetPosition, filmed->GetTransform().GetPosition()));
}

float CameraSpectator::GetTargetRadius() const {
    const Unit* filmed = targetUnit.Get();
    if (!filmed)
        return 0;
    // A unit with a root is measured by the root, so filming a part frames the whole. A radius of
    // 0 makes the orbit fall back on its minimum distance.
    const Ref<Unit> root = filmed->GetRootUnit();
    const Unit& measured = root ? *root : *filmed;
    const UnitClass* unitClass = measured.GetUnitClass().Get();
    return unitClass ? unitClass->GetShieldRingRadius() : 0;
}

void CameraSpectator::ChooseState() {
    PopulateAvailableStates();
    if (!availableStates.empty()) {
        const int index = cameraRandom().Range(0, static_cast<int>(availableStates.size()));
        SetCurrentState(availableStates[index]);
        CameraMoved();
    }
    // Restarted even when no view was possible: the current state then stays for another full
    // interval.
    SetNextStateChangeTime();
}

void CameraSpectator::PopulateAvailableStates() {
    availableStates.clear();
    if (!target)
        return;
    if (AllowFlyby && GetTargetSpeed() > FlyByMinSpdAllowed)
        availableStates.push_back(SpectateState::Flyby);
    if (AllowViewport && targetUnit)
        availableStates.push_back(SpectateState::Viewpoint);
    if (AllowOrbit)
        availableStates.push_back(SpectateState::Orbit);
}

void CameraSpectator::ApplyState() {
    switch (currentState) {
    case SpectateState::Flyby:
        applyFlyby();
        break;
    case SpectateState::Orbit:
        applyOrbit();
        break;
    case SpectateState::Viewpoint:
    case SpectateState::None:
        break;
    }
}

Vec3 CameraSpectator::GetOrbitCameraAngle() const {
    Random& random = cameraRandom();
    // Maps 0 to 1 onto both sides of level: with the default 30, a draw of 0.75 gives 15 degrees.
    const float elevation = random.Value() * 2 * MaxOrbitAngleX - MaxOrbitAngleX;
    const float heading = random.Value() * 360;
    return {elevation, heading, 0};
}

void CameraSpectator::SetNextStateChangeTime() {
    nextStateChangeTime = Time::Now() + StateDuration;
}

void CameraSpectator::UpdateLastTargetPosition() {
    if (const GameObject* filmed = target.Get())
        lastTargetPosition = filmed->GetTransform().GetPosition();
}

void CameraSpectator::UpdateAllUnitsVisibility() {
    const Unit* filmed = targetUnit.Get();
    const EngineWQD* engine = filmed ? filmed->GetEngine().Get() : nullptr;
    if (!engine)
        return;
    if (const Ref<Sector> sector = engine->GetActiveSector())
        sector->UpdateAllUnitsVisibility();
}

void CameraSpectator::CameraMoved() {
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->OnCameraMoved();
    if (targetUnit)
        UpdateAllUnitsVisibility();
}

void CameraSpectator::LateUpdate() {
    if (!target)
        return;
    if (Time::Now() > nextStateChangeTime)
        ChooseState();
    // Must come before the position is recorded. The other way round GetTargetSpeed would read 0,
    // and a fly-by would turn into an orbit on its first frame.
    ApplyState();
    UpdateLastTargetPosition();
}

void CameraSpectator::initialiseState() {
    switch (currentState) {
    case SpectateState::Orbit:
        initialiseOrbit();
        break;
    case SpectateState::Flyby:
        initialiseFlyby();
        break;
    case SpectateState::Viewpoint:
    case SpectateState::None:
        break;
    }
}

void CameraSpectator::initialiseOrbit() {
    cameraAngle = GetOrbitCameraAngle();
    Random& random = cameraRandom();
    // With the defaults, 4 and 0.4, elevation changes by -4 to -0.8 degrees a second and heading
    // by -4 to 4, so the camera may circle either way.
    const float speed = OrbitSpeed;
    // The multiplier scales only the random term, so the elevation rate never turns upward.
    const float elevationRate = OrbitRotationRateMultiplierX * (2 * speed * random.Value()) - speed;
    const float headingRate = 2 * speed * random.Value() - speed;
    currentRotRate = {elevationRate, headingRate, 0};
}

void CameraSpectator::initialiseFlyby() {
    Random& random = cameraRandom();
    const float width = MaxFlyByAngle;
    // Centred on the course: the default full width of 20 gives -10 to 10 degrees.
    const float deviationX = random.Value() * width - width / 2;
    const float deviationY = random.Value() * width - width / 2;
    const Vec3 deviation{deviationX, deviationY, 0};
    // A target moving 50 units a frame puts the camera 150 ahead with the defaults; at 120 the
    // product is 360 and is cut to 300.
    const float distance = std::clamp(GetTargetSpeed() * FlyBySpdMultiplier, FlyByMinDist, FlyByMaxDist);
    // A sideways offset in a random direction, scaled by the target's size, keeps the camera off
    // the line of flight.
    const Vec3 side = Quat::Euler(GetOrbitCameraAngle()) * Vec3::Forward * (FlyByRadiusMultiplier * GetTargetRadius());
    const Vec3 ahead = Quat::Euler(deviation) * Vec3::Forward * distance;
    // Both offsets are in the target's own frame, so ahead means along its nose. The camera stays
    // at this point for the whole fly-by; applyFlyby only turns it.
    GetTransform().SetPosition(target->GetTransform().TransformPoint(side + ahead));
}

void CameraSpectator::applyFlyby() {
    // A target that has not moved since its position was recorded will not fly past, so the view
    // becomes an orbit.
    if (GetTargetSpeed() != 0) {
        lookAtTarget(target->GetTransform().GetPosition());
        return;
    }
    // This applies the orbit at once, from within ApplyState. The time of the next choice is
    // unchanged, so the orbit gets only what is left of the interval.
    SetCurrentState(SpectateState::Orbit);
    CameraMoved();
}

// Needs a target: LateUpdate returns early without one, and ChooseState then finds no view to set.
void CameraSpectator::applyOrbit() {
    const GameObject& filmed = *target;
    float radius = GetTargetRadius() * orbitRadiusMultiplier;
    if (isTargetStation())
        radius *= OrbitStationDistanceMultiplier;
    // With the defaults, a radius of 10 gives 24 and is raised to 40; a radius of 30 gives 72, or
    // 144 for a station.
    const float distance = std::max(minOrbitDistance, radius);
    const Vec3 centre = filmed.GetTransform().GetPosition();
    GetTransform().SetPosition(centre + Quat::Euler(cameraAngle) * Vec3(0, 0, distance));
    lookAtTarget(centre);
    // Advanced after the camera is placed, so the first frame shows the drawn angle. Scaling by
    // the frame time keeps the turn independent of the frame rate.
    cameraAngle += currentRotRate * Time::Delta();
}

void CameraSpectator::lookAtTarget(const Vec3& centre) {
    GetTransform().LookAt(centre, Vec3::Up);
    // Multiplied on the right, so the turn is about the camera's own up axis and not the world's.
    if (TargetSideAngle != 0)
        GetTransform().SetRotation(GetTransform().GetRotation() * Quat::Euler(0, -TargetSideAngle, 0));
}

bool CameraSpectator::isTargetStation() const {
    const Unit* filmed = targetUnit.Get();
    if (!filmed)
        return false;
    const Ref<Unit> root = filmed->GetRootUnit();
    return (root ? *root : *filmed).GetUnitType() == UnitType::Station;
}

} // namespace gatewake
