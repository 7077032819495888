/*
 * Lists the fields that describe skies, environments and fogs, and keeps the one set of values
 * that holds for the whole scene. Enabling an environment overwrites the shared sky and ambient
 * colour, and nothing puts the earlier ones back when it is disabled. Fogs are kept in a list
 * instead, so that an earlier one holds again once a later one goes.
 */
#include "platform/render/Sky.h"

#include "platform/core/StaticReset.h"
#include "platform/render/GpuData.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Sky);
GATEWAKE_COMPONENT(Environment);
GATEWAKE_COMPONENT(Fog);

namespace {

const Color DefaultAmbient = Color::FromRgb(0x1A2030);

struct Shared {
    Ref<Sky> sky;
    Color ambient = DefaultAmbient;
    /// The fogs enabled, the latest last.
    std::vector<Ref<Fog>> fogs;
};

Shared shared;
const StaticReset reset{[] { shared = {}; }};

} // namespace

void Sky::Describe(Fields& fields) {
    fields("NebulaColors", NebulaColors);
    fields("NebulaCoverage", NebulaCoverage);
    fields("NebulaBrightness", NebulaBrightness);
    fields("DustDarkness", DustDarkness);
    fields("SunDirection", SunDirection);
    fields("SunColor", SunColor);
    fields("SunSize", SunSize);
    fields("HaloSize", HaloSize);
    fields("StarCount", StarCount);
    fields("StarBrightness", StarBrightness);
    fields("Seed", Seed);
    // An empty string means that the check has passed.
    fields.Check([this] { return StarCount < 0 ? std::string("StarCount must not be negative") : std::string(); });
}

Sky::Sky() = default;
Sky::~Sky() = default;

void Sky::SetNative(std::unique_ptr<Native> data) {
    native = std::move(data);
}

void Environment::Describe(Fields& fields) {
    fields("Sky", sky, Optional);
    fields("Ambient", Ambient);
}

// An environment without a sky still sets it, and so clears the one before.
void Environment::OnEnable() {
    SetSky(sky);
    SetAmbient(Ambient);
}

Ref<Sky> Environment::GetSky() {
    return shared.sky;
}

void Environment::SetSky(Ref<Sky> sky) {
    shared.sky = sky;
}

Color Environment::GetAmbient() {
    return shared.ambient;
}

void Environment::SetAmbient(const Color& ambient) {
    shared.ambient = ambient;
}

void Fog::Describe(Fields& fields) {
    fields("Color", color);
    fields("Density", Density);
}

void Fog::OnEnable() {
    shared.fogs.push_back(this);
}

void Fog::OnDisable() {
    std::erase(shared.fogs, Ref<Fog>(this));
}

Ref<Fog> Fog::GetActive() {
    // Entries that have become null are dropped first, so that the last one left is a fog that
    // still exists.
    std::erase(shared.fogs, nullptr);
    return shared.fogs.empty() ? nullptr : shared.fogs.back();
}

} // namespace gatewake
