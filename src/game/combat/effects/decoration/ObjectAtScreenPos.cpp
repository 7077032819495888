/*
 * Each frame turns the configured screen point into the main camera's pixel coordinates and moves
 * the object to the matching world position; without a main camera the object stays where it is.
 */
#include "game/combat/effects/decoration/ObjectAtScreenPos.h"

#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ObjectAtScreenPos);

void ObjectAtScreenPos::Describe(Fields& fields) {
    fields("Coordinates", Coordinates);
    fields("ScreenPos", ScreenPos);
}

Vec3 ObjectAtScreenPos::GetPos() const {
    if (Coordinates == CoorindateMode::Relative)
        return {ScreenPos.x, 1 - ScreenPos.y, ScreenPos.z};
    const Ref<Camera> camera = Camera::GetMain();
    const double height = camera ? camera->GetTargetSize().y : 0;
    return {ScreenPos.x, height - ScreenPos.y, ScreenPos.z};
}

void ObjectAtScreenPos::Update() {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera)
        return;
    Vec3 screen = GetPos();
    // GetPos has already flipped y but left fractions as they are. On a 1920 by 1080 target,
    // (0.25, 0.25) arrives as (0.25, 0.75) and becomes (480, 810); z is a distance and is not
    // scaled.
    if (Coordinates == CoorindateMode::Relative) {
        const Vec2 size = camera->GetTargetSize();
        screen.x *= size.x;
        screen.y *= size.y;
    }
    GetTransform().SetPosition(camera->ScreenToWorldPoint(screen));
}

} // namespace gatewake
