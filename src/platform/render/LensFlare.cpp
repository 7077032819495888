/*
 * Names the flare's fields for `Fields` and joins or leaves the list of enabled flares as the
 * component is switched on and off, with `enabledIndex` passed to both calls.
 */
#include "platform/render/LensFlare.h"

#include "platform/render/EnabledList.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(LensFlare);

void LensFlare::Describe(Fields& fields) {
    fields("Brightness", Brightness);
    fields("Color", color);
    fields("Size", Size);
}

std::span<LensFlare* const> LensFlare::GetEnabled() {
    return EnabledList<LensFlare>::Get();
}

void LensFlare::OnEnable() {
    EnabledList<LensFlare>::Add(*this, enabledIndex);
}

void LensFlare::OnDisable() {
    EnabledList<LensFlare>::Remove(enabledIndex);
}

} // namespace gatewake
