/*
 * Reads and checks the numbers that describe a planet, works out how far it reaches, and keeps the
 * enabled planets in a shared list for whoever draws them.
 */
#include "platform/render/Planet.h"

#include "platform/render/EnabledList.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(Planet);

namespace {

/// The shader reads this many tones; more are an error rather than silently dropped.
constexpr std::size_t MaxPlanetColors = 4;

} // namespace

void Planet::Describe(Fields& fields) {
    fields("Surface", Surface);
    fields("Radius", Radius);
    fields("Colors", Colors);
    fields("SeaLevel", SeaLevel);
    fields("Detail", Detail);
    fields("IceCaps", IceCaps);
    fields("Clouds", Clouds);
    fields("AtmosphereColor", AtmosphereColor);
    fields("AtmosphereThickness", AtmosphereThickness);
    fields("RingInner", RingInner);
    fields("RingOuter", RingOuter);
    fields("RingColor", RingColor);
    fields("Seed", Seed);
    fields.Check([this] {
        if (Radius <= 0)
            return std::string("Radius must be above 0");
        if (Colors.empty() || Colors.size() > MaxPlanetColors)
            return std::string("Colors must hold 1 to 4 tones");
        if (AtmosphereThickness < 0)
            return std::string("AtmosphereThickness must not be negative");
        return std::string();
    });
}

// The larger of air and ring counts, since a narrow ring can end inside the shell. A `Radius` of
// 400 with `AtmosphereThickness` 0.05 gives 420; a ring out to 2 radii raises that to 800, one out
// to 1.02 leaves it at 420.
float Planet::GetExtent() const {
    const float shell = Radius * (1 + AtmosphereThickness);
    return HasRing() ? std::max(shell, Radius * RingOuter) : shell;
}

std::span<Planet* const> Planet::GetEnabled() {
    return EnabledList<Planet>::Get();
}

void Planet::OnEnable() {
    EnabledList<Planet>::Add(*this, enabledIndex);
}

void Planet::OnDisable() {
    // Removal goes by `enabledIndex` alone, so nothing but the list should change it.
    EnabledList<Planet>::Remove(enabledIndex);
}

} // namespace gatewake
