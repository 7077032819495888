#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace gatewake {

class EngineWQD;
class GameObject;
class JumpGate;
class Sector;
class WorldPopulatorSectorTypeSettings;
class WorldPopulatorSettings;
class SceneNode;
struct SceneConnection;

/// Turns the sector graph of a new universe into sectors and pairs of jump gates, then gives every sector its
/// generation type: planet sectors spread apart, asteroid sectors far from planets, the rest deep space. A
/// configuration that cannot make a universe throws `std::runtime_error`, so that the start fails as a whole.
class SectorCreator {
public:
    /// Node to sector and link to gate, for the length of one creation.
    using NodeSceneMap = OrderedMap<const SceneNode*, Ref<Sector>>;
    using ConnectionWormholeMap = OrderedMap<const SceneConnection*, Ref<JumpGate>>;

    /// One sector a node, one gate a link end; then lays the sectors out, pairs the gates and places them. With a
    /// root every new sector object goes below it.
    static void CreateSectorsAndWormholes(const Ref<GameObject>& root,
                                          const std::vector<std::unique_ptr<SceneNode>>& nodes, EngineWQD& engine,
                                          const WorldPopulatorSettings& settings);
    /// Throws when there is no sector template.
    static Ref<Sector> CreateSector(const SceneNode& node, const WorldPopulatorSettings& settings);
    /// Throws when there is no gate template.
    static Ref<JumpGate> CreateJumpGate(const WorldPopulatorSettings& settings, Sector& scene);
    /// Points the link's gate at the gate of the reverse link; a link without one leaves its gate without target.
    static void LinkWormhole(const NodeSceneMap& nodeSceneMap, const ConnectionWormholeMap& connectionWormholeMap,
                             const SceneNode& node, const SceneConnection& connection);
    /// The light falls at 45 degrees, from a random heading.
    static Quat GetNewSectorLightDirection();
    /// One of the least-used templates; none when the list is empty.
    static Ref<Sector> GetScenePrefab(const WorldPopulatorSettings& settings);
    /// The engine's sectors that show the template's scene.
    static int GetCountOfScenePrefab(const Sector& scene);

    static void DetermineSectorTypes(const WorldPopulatorSettings& settings);
    /// Throws without sector-type settings, without a Planet entry or with a weight sum that is not above 0.
    static void DeterminePlanetSectors(const WorldPopulatorSettings& settings);
    /// Throws without sector-type settings, without an Asteroid entry or with a weight sum that is not above 0.
    static void DetermineAsteroidSectors(const WorldPopulatorSettings& settings);
    static void SetUnspecifiedSectorsToDeepSpace();
    /// The unspecified sector farthest from every planet sector; the earliest among equals; none when none is left.
    static Ref<Sector> GetBestSceneForPlanet(const WorldPopulatorSectorTypeSettings& sectorTypeSettings);
    static Ref<Sector> GetBestSceneForAsteroid(const WorldPopulatorSectorTypeSettings& sectorTypeSettings);
    /// Jumps to the nearest other planet sector; `NoPlanetDistance` when there is none.
    static int GetSceneMinDistanceFromPlanetScene(const Sector& scene);

    static constexpr int NoPlanetDistance = 9999;
    /// Upper end, excluded, of a new sector's random seed.
    static constexpr int RandomSeedLimit = 999999;
    /// Degrees at which every new sector's light falls.
    static constexpr float LightPitch = 45;
};

} // namespace gatewake
