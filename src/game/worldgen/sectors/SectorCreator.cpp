/*
 * Builds the sectors and jump gates of a universe from a node graph, and in a separate pass gives
 * the engine's sectors their types. Creation makes all sectors and gates first, then positions the
 * sectors, links the gates in pairs and lets the gates place themselves, because each stage reads
 * what the earlier ones left behind. Typing works on the engine's sector list alone: the types
 * already set there are its only state, and each choice is written back before the next is made.
 * Planets come first, then asteroid fields, and what remains becomes deep space.
 */
#include "game/worldgen/sectors/SectorCreator.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorPositioner.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/worldgen/WorldGenerator.h"
#include "game/worldgen/WorldPopulatorSectorType.h"
#include "game/worldgen/WorldPopulatorSectorTypeSettings.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace gatewake {

namespace {

// The engine's own list, not a copy; its entries may be null, so each reader here checks them.
const std::vector<Ref<Sector>>& engineSectors() {
    return EngineWQD::GetInstance()->GetSectors();
}

int countOfType(SectorType type) {
    return static_cast<int>(std::ranges::count_if(engineSectors(), [&](const Ref<Sector>& sector) {
        return sector && sector->GetWorldGenerationSectorType() == type;
    }));
}

/// A universe cannot be typed without its weightings; the start must fail rather than make a lopsided universe.
const WorldPopulatorSectorTypeSettings& typeSettings(const WorldPopulatorSettings& settings) {
    if (!settings.SectorTypeSettings)
        throw std::runtime_error("World populator settings have no sector type settings");
    return *settings.SectorTypeSettings;
}

float weightSum(const WorldPopulatorSectorTypeSettings& typeSettings) {
    float sum = 0;
    for (const Ref<WorldPopulatorSectorType>& entry : typeSettings.SectorTypes)
        if (entry)
            sum += entry->Weighting;
    // Written as a negation so that a NaN sum is refused along with zero and negative ones;
    // wantedCount divides by this value.
    if (!(sum > 0))
        throw std::runtime_error("Sector type weightings add up to no share");
    return sum;
}

// The first entry of the type counts if there are several. The name serves only the error message.
const WorldPopulatorSectorType& entryOf(const WorldPopulatorSectorTypeSettings& typeSettings, SectorType type,
                                        const char* name) {
    for (const Ref<WorldPopulatorSectorType>& entry : typeSettings.SectorTypes)
        if (entry && entry->sectorType == type)
            return *entry;
    throw std::runtime_error(std::string("Sector type weightings have no entry for ") + name);
}

/// The share of the engine's sectors wanted for the type, at least the minimum; halves round to even.
int wantedCount(const WorldPopulatorSectorTypeSettings& typeSettings, SectorType type, const char* name, int minimum) {
    const float sum = weightSum(typeSettings);
    const WorldPopulatorSectorType& entry = entryOf(typeSettings, type, name);
    // With 10 sectors and a weighting of 1 in a sum of 4 the share is 2.5, which rounds to 2; a
    // minimum of 3 would then raise the result to 3. Null entries in the sector list count towards
    // its size.
    const double share = static_cast<double>(engineSectors().size()) * (entry.Weighting / sum);
    return std::max(minimum, static_cast<int>(std::nearbyint(share)));
}

Ref<Sector> bestUnspecifiedScene() {
    Ref<Sector> best;
    // Starts below any real distance, so the first unspecified sector is taken whatever its score.
    // The strict comparison further down keeps the earlier sector on a tie.
    int bestDistance = std::numeric_limits<int>::min();
    for (const Ref<Sector>& sector : engineSectors()) {
        if (!sector || sector->GetWorldGenerationSectorType() != SectorType::Unspecified)
            continue;
        const int distance = SectorCreator::GetSceneMinDistanceFromPlanetScene(*sector);
        if (distance > bestDistance) {
            best = sector;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

void SectorCreator::CreateSectorsAndWormholes(const Ref<GameObject>& root,
                                              const std::vector<std::unique_ptr<SceneNode>>& nodes, EngineWQD& engine,
                                              const WorldPopulatorSettings& settings) {
    // Both maps use addresses as keys, so the nodes and their connection lists must not be changed
    // or moved until linking is done.
    NodeSceneMap nodeSceneMap;
    ConnectionWormholeMap connectionWormholeMap;
    for (const auto& node : nodes) {
        const Ref<Sector> sector = CreateSector(*node, settings);
        if (root)
            sector->GetGameObject().SetParent(root, Keep::WorldPose);
        nodeSceneMap.Add(node.get(), sector);
        for (const SceneConnection& connection : node->Connections)
            connectionWormholeMap.Add(&connection, CreateJumpGate(settings, *sector));
    }
    // Lays out the engine's whole list, so sectors that were there before this call take part as
    // well.
    SectorPositioner::PositionSectors(engine.GetSectors(), *engine.GetGameSettings().universeBoundsSettings);
    // Needs a second pass over the nodes: a link's reverse gate may belong to a node that comes
    // later in the list, and it exists only once the first loop has ended.
    for (const auto& node : nodes)
        for (const SceneConnection& connection : node->Connections)
            LinkWormhole(nodeSceneMap, connectionWormholeMap, *node, connection);
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (!sector)
            continue;
        const std::vector<Ref<Unit>>* gates = sector->GetUnitsByType(UnitType::JumpGate);
        if (!gates)
            continue;
        // Comes last, when sector positions and gate targets are settled, and covers the gates of
        // every engine sector rather than just the new ones.
        for (const Ref<Unit>& unit : *gates)
            if (unit && unit->GetJumpGateComponent())
                unit->GetJumpGateComponent()->AutoTransformGate(true, true);
    }
}

Ref<Sector> SectorCreator::CreateSector(const SceneNode& node, const WorldPopulatorSettings& settings) {
    const Ref<Sector> prefab = GetScenePrefab(settings);
    if (!prefab)
        throw std::runtime_error("World populator settings have no sector template");
    const Ref<Sector> sector = Instantiate(prefab);
    sector->Init();
    sector->MapPosition = node.Position * settings.SceneMapPositionScaleFudge;
    sector->GateDistanceMultiplier = node.GateDistanceMultiplier;
    Random& random = Random::Shared();
    sector->RandomSeed = random.Range(0, RandomSeedLimit);
    sector->Description.clear();
    sector->SetBackgroundRotation(random.Rotation());
    sector->LightRotation = GetNewSectorLightDirection();
    return sector;
}

Ref<JumpGate> SectorCreator::CreateJumpGate(const WorldPopulatorSettings& settings, Sector& scene) {
    if (!settings.JumpGatePrefab)
        throw std::runtime_error("World populator settings have no jump gate template");
    const Ref<JumpGate> gate =
        VarnObjectHelper::InstantiateAndGetComponent(*settings.JumpGatePrefab, Ref<GameObject>(&scene.GetGameObject()));
    if (const Ref<Unit> unit = gate->GetGameObject().GetComponent<Unit>())
        unit->Init();
    return gate;
}

// Sets the target of this connection's gate only. The gate at the other end gets its own when the
// caller reaches the reverse connection, so a two-way link takes two calls.
void SectorCreator::LinkWormhole(const NodeSceneMap&, const ConnectionWormholeMap& connectionWormholeMap,
                                 const SceneNode& node, const SceneConnection& connection) {
    const Ref<JumpGate>* gate = connectionWormholeMap.Find(&connection);
    if (!gate || !*gate || !connection.TargetNode)
        return;
    for (const SceneConnection& reverse : connection.TargetNode->Connections) {
        // The first connection that leads back to this node decides the pairing, and the search
        // ends there.
        if (reverse.TargetNode.Get() != &node)
            continue;
        const Ref<JumpGate>* reverseGate = connectionWormholeMap.Find(&reverse);
        if (!reverseGate)
            return;
        (*gate)->TargetGate = *reverseGate;
        (*gate)->UpdateActualTargetScene();
        return;
    }
}

Quat SectorCreator::GetNewSectorLightDirection() {
    return Quat::Euler(LightPitch, 360 * Random::Shared().Value(), 0);
}

Ref<Sector> SectorCreator::GetScenePrefab(const WorldPopulatorSettings& settings) {
    std::vector<Ref<Sector>> leastUsed;
    int leastCount = std::numeric_limits<int>::max();
    for (const Ref<Sector>& prefab : settings.SectorPrefabs) {
        if (!prefab)
            continue;
        const int count = GetCountOfScenePrefab(*prefab);
        // A lower count discards the templates gathered so far. With counts of 2, 1 and 1 the
        // first template is listed, the second clears the list and takes its place, the third
        // joins it, and the draw is between the last two.
        if (count < leastCount) {
            leastCount = count;
            leastUsed.clear();
        }
        if (count == leastCount)
            leastUsed.push_back(prefab);
    }
    return CollectionExtensions::GetRandom(leastUsed);
}

int SectorCreator::GetCountOfScenePrefab(const Sector& scene) {
    return static_cast<int>(std::ranges::count_if(engineSectors(), [&](const Ref<Sector>& sector) {
        return sector && sector->ActiveSceneResourceName == scene.ActiveSceneResourceName;
    }));
}

// The order matters: asteroid placement measures distances to the planet sectors, and the deep
// space pass uses up every sector still unspecified, so it has to be last.
void SectorCreator::DetermineSectorTypes(const WorldPopulatorSettings& settings) {
    DeterminePlanetSectors(settings);
    DetermineAsteroidSectors(settings);
    SetUnspecifiedSectorsToDeepSpace();
}

void SectorCreator::DeterminePlanetSectors(const WorldPopulatorSettings& settings) {
    const WorldPopulatorSectorTypeSettings& types = typeSettings(settings);
    const int target = wantedCount(types, SectorType::Planet, "Planet", types.MinNumberPlanetSectors);
    const int have = countOfType(SectorType::Planet);
    // Sectors already typed as planets count towards the target, and a surplus makes the loop run
    // zero times. Each new planet changes the distances the next pass sees, which is what spreads
    // them out. When no unspecified sector is left, the remaining passes do nothing.
    for (int i = 0; i < target - have; ++i)
        if (const Ref<Sector> sector = GetBestSceneForPlanet(types))
            sector->SetWorldGenerationSectorType(SectorType::Planet);
}

void SectorCreator::DetermineAsteroidSectors(const WorldPopulatorSettings& settings) {
    const WorldPopulatorSectorTypeSettings& types = typeSettings(settings);
    const int wanted = wantedCount(types, SectorType::Asteroid, "Asteroid", types.MinNumberAsteroidSectors);
    const int have = countOfType(SectorType::Asteroid);
    const int planets = countOfType(SectorType::Planet);
    // Planet sectors are never retyped, so they reduce the room for asteroids. With 10 sectors, 7
    // planets and 4 wanted the limit is 3; if 1 asteroid sector exists already, 2 more are made.
    const int limit = std::min(wanted, static_cast<int>(engineSectors().size()) - planets);
    for (int i = 0; i < limit - have; ++i)
        if (const Ref<Sector> sector = GetBestSceneForAsteroid(types))
            sector->SetWorldGenerationSectorType(SectorType::Asteroid);
}

void SectorCreator::SetUnspecifiedSectorsToDeepSpace() {
    for (const Ref<Sector>& sector : engineSectors())
        if (sector && sector->GetWorldGenerationSectorType() == SectorType::Unspecified)
            sector->SetWorldGenerationSectorType(SectorType::DeepSpace);
}

Ref<Sector> SectorCreator::GetBestSceneForPlanet(const WorldPopulatorSectorTypeSettings&) {
    return bestUnspecifiedScene();
}

// Ranks sectors just as for planets, but asteroid sectors do not enter the distance, so the scores
// stay the same from one asteroid pick to the next.
Ref<Sector> SectorCreator::GetBestSceneForAsteroid(const WorldPopulatorSectorTypeSettings&) {
    return bestUnspecifiedScene();
}

int SectorCreator::GetSceneMinDistanceFromPlanetScene(const Sector& scene) {
    // Also the upper bound of the result, since the loop can only lower it. While there is no
    // planet all sectors score the same, so the first planet goes to the earliest unspecified
    // sector.
    int nearest = NoPlanetDistance;
    for (const Ref<Sector>& sector : engineSectors())
        if (sector && sector.Get() != &scene && sector->GetWorldGenerationSectorType() == SectorType::Planet)
            nearest = std::min(nearest, sector->GetJumpDistanceTo(scene));
    return nearest;
}

} // namespace gatewake
