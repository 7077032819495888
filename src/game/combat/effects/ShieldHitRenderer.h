#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class EngineWQD;
class Material;
class Mesh;
class ShieldHitInfo;
class Unit;

/// Draws the flashes where shots strike a shield: each grows in, then fades, from a fixed pool of entries.
class ShieldHitRenderer : public Component {
public:
    static constexpr int PoolSize = 25;

    Ref<Mesh> ShieldHitMesh;
    Ref<Material> ShieldHitMaterial;
    /// The material's colour property that carries the fade.
    std::string MaterialColorProperty = "_Color";
    /// Seconds of game time of the fade.
    float ShieldHitDuration = 2;
    /// Seconds of game time of the growth from nothing to full size.
    float ShieldScaleDuration = 0.5f;

    ShieldHitRenderer();
    ~ShieldHitRenderer() override;

    void Describe(Fields& fields) override;

    /// None when the unit is too far from the camera or every entry is busy.
    Ref<ShieldHitInfo> RequestShieldHit(Unit& unit, const Vec3& damageSourceWorldPosition);
    /// The first entry in pool order that is not active.
    Ref<ShieldHitInfo> GetPooledShieldHit() const;
    /// Called whenever the active sector changes.
    void Clear();
    /// For this frame only; the colour tints the shared material, so the fade needs no copy of it.
    void DrawShieldHitMesh(ShieldHitInfo& entry, const Color& color);

private:
    void Start() override;
    void LateUpdate() override;

    /// The colour properties that a draw can tint: the material's main colour.
    static constexpr std::string_view TintableColorProperty = "_Color";

    static bool hasColorProperty(const Material* material, std::string_view property);
    void expireOrDraw(ShieldHitInfo& entry);

    Ref<EngineWQD> engine;
    /// The per-draw tint, made at start when the material has the colour property; without it flashes run their
    /// course unseen.
    std::optional<Color> matBlock;
    std::vector<std::unique_ptr<ShieldHitInfo>> pooledObjects;
};

} // namespace gatewake
