/*
 * Switches all its targets on or off together each frame from one sine of game time, and can
 * switch them back on when disabled. Empty references are skipped.
 */
#include "game/util/scene/AnimToggleGameObject.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(AnimToggleGameObject);

void AnimToggleGameObject::Describe(Fields& fields) {
    fields("TargetGameObjects", TargetGameObjects);
    fields("Speed", Speed);
    fields("VisibleThreshold", VisibleThreshold);
    fields("SetActiveOnDisable", SetActiveOnDisable);
}

void AnimToggleGameObject::Update() {
    // With the defaults a cycle lasts 2 Pi / 8, about 0.79 seconds, and the targets show for two
    // thirds of it.
    const bool visible = std::sin(Time::Now() * Speed) > VisibleThreshold;
    for (const Ref<GameObject>& target : TargetGameObjects)
        if (target)
            target->SetActive(visible);
}

void AnimToggleGameObject::OnDisable() {
    if (!SetActiveOnDisable)
        return;
    for (const Ref<GameObject>& target : TargetGameObjects)
        if (target)
            target->SetActive(true);
}

} // namespace gatewake
