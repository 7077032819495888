/*
 * Sets a lens flare's brightness from camera distance, engine throttle and a sine flicker, and
 * switches the flare off beyond the fade-out distance. CheckInRange makes that switch at
 * intervals, using the distance the active unit last recorded. Update works out a desired
 * brightness each frame and eases the flare towards it, so changes show gradually.
 */
#include "game/combat/effects/FlareScaler.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/controller/GameController.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(FlareScaler);

void FlareScaler::Describe(Fields& fields) {
    fields("MaxBrightness", MaxBrightness);
    fields("MinBrightness", MinBrightness);
    fields.Ordered("MinBrightness", "MaxBrightness");
    fields("BrightnessLerpRate", BrightnessLerpRate);
    fields("FlickerRate", FlickerRate);
    fields("MaxFlickerBrightnessChange", MaxFlickerBrightnessChange);
    fields("UnitThrottleFlickerEffect", UnitThrottleFlickerEffect);
}

void FlareScaler::Awake() {
    activeUnit = VarnObjectHelper::FindInParentsOrSelf<ActiveUnit>(&GetGameObject());
}

void FlareScaler::Start() {
    lensFlare = GetComponent<LensFlare>();
    desiredBrightness = MaxBrightness;
    CheckInRange();
}

void FlareScaler::CheckInRange() {
    if (Time::Now() <= nextDistanceChk)
        return;
    const Ref<Unit> unit = activeUnit ? activeUnit->GetUnit() : nullptr;
    // The next check time is not moved, so this repeats on each call while there is no live unit.
    // The flare stays enabled if it was, and a destroyed unit's flare dims to 0 instead of
    // vanishing.
    if (!unit || unit->IsDestroyed()) {
        desiredBrightness = 0;
        return;
    }
    nextDistanceChk = Time::Now() + DistanceCheckFrequency;
    const bool nowInRange = activeUnit->GetLastDistanceFromCamera() < FadeOutDistance;
    // The flare is touched only when the range state changes.
    if (nowInRange == inRange)
        return;
    inRange = nowInRange;
    UpdateEnabled();
}

void FlareScaler::UpdateEnabled() {
    if (lensFlare)
        lensFlare->SetEnabled(inRange);
}

float FlareScaler::throttle() const {
    const Ref<Unit> unit = activeUnit ? activeUnit->GetUnit() : nullptr;
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    return holder ? holder->GetEngineThrottle() : 0;
}

void FlareScaler::ApplyFlicker() {
    if (!activeUnit)
        return;
    // Throttle quickens the flicker: with an effect of 1, a throttle of 0.5 gives 1.5 times the
    // idle rate.
    const double phase = Time::Now() * FlickerRate * (throttle() * UnitThrottleFlickerEffect + 1);
    // The sine keeps the change within the maximum on either side of 0.
    FlickerBrightnessChange = static_cast<float>(std::sin(phase)) * MaxFlickerBrightnessChange;
}

void FlareScaler::Update() {
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<Camera> camera = controller ? controller->GetMainCamera() : nullptr;
    if (!camera || !lensFlare)
        return;
    CheckInRange();
    const Ref<Unit> unit = activeUnit ? activeUnit->GetUnit() : nullptr;
    // A flare outside any active unit is still scaled by distance; one whose unit is missing or
    // destroyed keeps the goal already set.
    if (inRange && (!activeUnit || (unit && !unit->IsDestroyed()))) {
        const auto distance =
            static_cast<float>(Distance(GetTransform().GetPosition(), camera->GetTransform().GetPosition()));
        // Brightest at the camera: with limits of 1 and 3, half the fade-out distance gives 2.
        float brightness = Lerp(MaxBrightness, MinBrightness, Clamp01(distance / FadeOutDistance));
        if (unit && unit->GetComponents()) {
            const float engineThrottle = throttle();
            ApplyFlicker();
            // Added after the blend, so a running engine can lift the flare above MaxBrightness.
            brightness += engineThrottle;
        }
        desiredBrightness = brightness + FlickerBrightnessChange;
    }
    // At a rate of 5, a frame of 0.1 seconds closes half the gap. The clamp stops a long frame
    // from overshooting the goal.
    lensFlare->Brightness = Lerp(lensFlare->Brightness, desiredBrightness, Clamp01(Time::Delta() * BrightnessLerpRate));
}

} // namespace gatewake
