#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Sector;
class UnitClass;
class WorldBase;

/// Scatters wrecked ships, each with a cargo pod beside it, over a new universe: more of them where security is low.
/// It acts once, on the world's new-game event, and never for a loaded game.
class WorldUnitDebrisSeeder : public Component {
public:
    /// Threshold of the per-sector draw.
    float ChanceOfNewGameShipDebris = 0.1f;
    /// The ship classes whose wrecks may appear.
    std::vector<Ref<UnitClass>> NewGameShipDebrisClasses;

    /// Gate distances from the sector's centre within which a wreck lies, and the room it needs.
    static constexpr float MinDebrisGateDistance = 1.2f;
    static constexpr float MaxDebrisGateDistance = 1.5f;
    static constexpr float DebrisRadius = 20;
    /// World units from the wreck to its pod.
    static constexpr float PodDistance = 30;
    /// Units in the pod, both ends possible.
    static constexpr int MinPodQuantity = 1;
    static constexpr int MaxPodQuantity = 9;

    void Describe(Fields& fields) override;

    void world_NewGame(WorldBase& sender);
    void CreateShipDebris(Sector& scene);
    void CreateShipDebris(Sector& scene, const Vec3& position);

private:
    void Awake() override;

    /// The first world on this object or an ancestor.
    Ref<WorldBase> world;
};

} // namespace gatewake
