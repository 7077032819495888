#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gatewake {

/// A space backdrop described by a few numbers: nebula hues with dark dust lanes, a sun with its halo, and sharp
/// point stars. The renderer bakes the nebula and the sun into a cube's six faces the first time the sky is drawn, or
/// ahead of that a face a frame once `Renderer::Prepare` asks, and draws the stars as points, so they stay sharp at any
/// size. Only the sky shown and those prepared keep their bakes; one shown again after that is baked again.
class Sky : public Component {
public:
    /// Two or three hues; the first is the brightest.
    std::vector<Color> NebulaColors{Color::FromRgb(0x3A4DB0), Color::FromRgb(0x9A3A8C), Color::FromRgb(0x1E7F8C)};
    /// How much of the sky the nebula fills, 0..1.
    float NebulaCoverage = 0.5f;
    float NebulaBrightness = 0.6f;
    /// How dark the dust lanes are, 0..1.
    float DustDarkness = 0.7f;
    /// The direction that sunlight comes from, as seen from the scene; it need not be of unit length.
    Vec3 SunDirection{0.5, 0.3, 0.8};
    Color SunColor = Color::FromRgb(0xFFE6B8);
    /// Angular radius of the disc and of the halo, in degrees.
    float SunSize = 0.8f;
    float HaloSize = 14;
    int StarCount = 2500;
    float StarBrightness = 1;
    /// Picks the shapes of the nebula and the places of the stars.
    int Seed = 1;

    void Describe(Fields& fields) override;

    /// Goes up when a field is changed by `Changed`, so that the sky is baked again.
    std::uint32_t GetVersion() const { return version; }
    void Changed() { ++version; }

    /// The renderer's own data; opaque to everyone else.
    struct Native;
    Native* GetNative() const { return native.get(); }
    void SetNative(std::unique_ptr<Native> data);
    Sky();
    ~Sky() override;

private:
    std::uint32_t version = 0;
    std::unique_ptr<Native> native;
};

/// The light that the whole scene shares: the sky behind every camera that clears to it, and the ambient colour
/// that fills the side away from the sun. Those of the latest `Environment` to be enabled hold.
class Environment : public Component {
public:
    Ref<Sky> sky;
    Color Ambient = Color::FromRgb(0x1A2030);

    void Describe(Fields& fields) override;

    static Ref<Sky> GetSky();
    static void SetSky(Ref<Sky> sky);
    static Color GetAmbient();
    static void SetAmbient(const Color& ambient);

private:
    void OnEnable() override;
};

/// Haze that thickens with distance, for as long as its object is active. The latest one enabled holds.
class Fog : public Component {
public:
    Color color = Color::FromRgb(0x202838);
    /// Of exponential fog, per world unit.
    float Density = 0.002f;

    void Describe(Fields& fields) override;

    /// The fog that holds now, or none.
    static Ref<Fog> GetActive();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gatewake
