#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <span>
#include <vector>

namespace gatewake {

template <class T>
class EnabledList;

/// What covers a planet's face.
enum class PlanetSurface {
    /// Seas and land: `Colors` are sea, lowland, highland and peaks.
    Continents,
    /// A gas giant's belts: `Colors` are the belts' tones, in turn.
    Bands,
    /// Cracked ice: `Colors` are the deep ice, the plains and the cracks.
    Ice,
    /// Bare rock with craters: `Colors` are the dark and the light ground.
    Barren,
};

/// A planet or moon drawn from a few numbers: its face is noise worked out where the eye meets it, lit by the scene's
/// sun with a soft terminator, wrapped in a thin glowing atmosphere and, on some, circled by a ring. The sphere is
/// traced exactly, so it stays round at any size. The ring lies in the object's own x-z plane.
class Planet : public Component {
public:
    PlanetSurface Surface = PlanetSurface::Continents;
    /// In world units; the object's scale does not change it.
    float Radius = 400;
    std::vector<Color> Colors{Color::FromRgb(0x123A66), Color::FromRgb(0x3F6B3A), Color::FromRgb(0x8C7A55),
                              Color::FromRgb(0xE8E4DA)};
    /// For continents, how much of the face the sea covers, 0..1; for the other faces, how much of the second tone.
    float SeaLevel = 0.55f;
    /// How many features fit round the planet: higher gives smaller continents, narrower belts.
    float Detail = 2.5f;
    /// The polar caps, from 0 (none) to 1 (all ice).
    float IceCaps = 0.15f;
    /// Cloud cover, 0..1.
    float Clouds = 0.3f;
    Color AtmosphereColor = Color::FromRgb(0x6FA8FF);
    /// Height of the glowing shell, as a fraction of the radius; 0 for an airless body.
    float AtmosphereThickness = 0.05f;
    /// The ring's inner and outer edge, in planet radii; no ring while the outer edge is not beyond the inner one.
    float RingInner = 0;
    float RingOuter = 0;
    /// The ring's tone; its alpha is the opacity of the densest band.
    Color RingColor = Color::FromRgb(0xC8B89A, 0.8f);
    /// Picks the continents, belts and ring bands.
    int Seed = 1;

    void Describe(Fields& fields) override;

    bool HasRing() const { return RingOuter > RingInner && RingInner >= 0; }
    /// How far the planet and its ring reach from its centre, in world units.
    float GetExtent() const;

    static std::span<Planet* const> GetEnabled();

private:
    friend class EnabledList<Planet>;

    void OnEnable() override;
    void OnDisable() override;

    int enabledIndex = -1;
};

} // namespace gatewake
