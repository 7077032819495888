/*
 * Names the light's fields for `Fields` and keeps the light in the list that `GetEnabled` returns
 * from `OnEnable` until `OnDisable`, which passes on the same `enabledIndex` that `OnEnable` did.
 */
#include "platform/render/Light.h"

#include "platform/render/EnabledList.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields("Kind", Kind);
    fields("Color", color);
    fields("Intensity", Intensity);
    fields("Range", Range);
    fields("CullingMask", CullingMask);
}

std::span<Light* const> Light::GetEnabled() {
    return EnabledList<Light>::Get();
}

void Light::OnEnable() {
    EnabledList<Light>::Add(*this, enabledIndex);
}

void Light::OnDisable() {
    EnabledList<Light>::Remove(enabledIndex);
}

} // namespace gatewake
