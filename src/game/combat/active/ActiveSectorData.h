#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class EngineWQD;
class GameObject;
class Light;
class Random;
class Sector;
class Sky;
class Unit;

/// The root of a loaded sector scene: its ambient light, sky, fog and background objects. When it first runs it
/// hands itself to the engine as the active sector's data.
class ActiveSectorData : public Component {
public:
    /// Parent of the background objects; created when missing.
    Ref<GameObject> BackgroundObjectsRoot;
    Color AmbientLightColor = Color::Black;
    /// A track the music may play here outside combat.
    std::string BackgroundMusicResourceName;
    Ref<Sky> SkyMaterial;
    /// Shown only while the player's space-fog preference is on; optional.
    Ref<GameObject> SpaceFog;

    void Describe(Fields& fields) override;

    void CreateAsteroidClusterBackgroundObjects();
    /// The first directional light below this object in child order, none without one.
    Ref<Light> FindFirstChildDirectionalLight() const;

private:
    void Awake() override;
    /// Registers through `EngineWQD::RegisterActiveSectorData`.
    void Start() override;
    /// Places the background root at the active sector and fills it.
    void placeBackgroundObjects(Sector& sector);
    /// The visual field of the cluster's asteroid type around it; nothing for a type without a field.
    void createClusterField(const Unit& cluster, Random& random);

    Ref<EngineWQD> engine;
};

} // namespace gatewake
