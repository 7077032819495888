/*
 * Tints a ship's engine glows from its throttle. Start collects the matching renderers once,
 * inactive ones included, so a renderer added or renamed afterwards is not picked up; each Update
 * then computes one brightness and writes it to the whole list as an opaque grey.
 */
#include "game/combat/effects/ThrottleGlow.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(ThrottleGlow);

void ThrottleGlow::Describe(Fields& fields) {
    fields("Part", Part);
    fields("Idle", Idle);
    fields("Full", Full);
    fields.Ordered("Idle", "Full");
}

void ThrottleGlow::Start() {
    activeUnit = VarnObjectHelper::FindInParentsOrSelf<ActiveUnit>(&GetGameObject());
    for (const Ref<MeshRenderer>& renderer : GetGameObject().GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        if (renderer->GetGameObject().GetName() == Part)
            glows.push_back(renderer);
}

float ThrottleGlow::GetBrightness() const {
    const Ref<Unit> unit = activeUnit ? activeUnit->GetUnit() : nullptr;
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    const float throttle = holder ? holder->GetEngineThrottle() : 0;
    // Not clamped: with the defaults, throttle 0.5 gives 0.8 + 0.5 × 0.8 = 1.2, and 1.5 gives 2.0.
    // A missing unit or holder counts as throttle 0 and yields `Idle`.
    return Idle + throttle * (Full - Idle);
}

void ThrottleGlow::Update() {
    const float brightness = GetBrightness();
    for (const Ref<MeshRenderer>& glow : glows)
        if (glow)
            glow->Tint = Color{brightness, brightness, brightness, 1};
}

} // namespace gatewake
