#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Asteroid;
class AsteroidCluster;
class AsteroidFieldPrefabSettings;
class Texture;

/// A kind of asteroid (iron, ice, ...): the units, clusters and background field that sector population makes of it.
class AsteroidType : public Component {
public:
    /// The background field shown around a cluster of this type in the active sector.
    Ref<AsteroidFieldPrefabSettings> asteroidFieldPrefabSettings;
    /// Shown on the maps.
    Ref<Texture> AsteroidTypeSprite;
    /// Asteroid unit templates, one picked per asteroid placed.
    std::vector<Ref<Asteroid>> AsteroidUnitPrefabs;
    /// Cluster unit templates, one picked per cluster placed.
    std::vector<Ref<AsteroidCluster>> AsteroidClusterPrefabs;
    /// The weight of this type when sector population picks one.
    float PreferredWeighting = 1;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
