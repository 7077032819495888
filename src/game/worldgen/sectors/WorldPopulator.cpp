/*
 * Runs the enabled steps of world population in a fixed order and does the first two itself,
 * naming sectors and placing planets with their moons. Populate hands the same engine and settings
 * to each step, and the steps leave their results in the sectors. The order matters for the last
 * two: the asteroid step works from the clusters it finds in the sectors, so clusters have to be
 * placed before it. Random choices here draw from the shared generator, so an added or dropped
 * draw shifts the later ones.
 */
#include "game/worldgen/sectors/WorldPopulator.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Moon.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Geometry.h"
#include "game/worldgen/SectorNamer.h"
#include "game/worldgen/WorldPopulatorPlanetSettings.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldPopulator);

namespace {

/// A planet lies this far round from the light's heading, plus up to `PlanetHeadingSpread` degrees, which puts it
/// within 100 degrees either side of where the light shines.
constexpr float PlanetHeadingOffset = 180 + 80;
constexpr float PlanetHeadingSpread = 200;

/// Copies a template below the sector, keeping the copy's world pose, and initialises its unit.
Ref<GameObject> placeInSector(GameObject& prefab, Sector& sector) {
    // The copy's unit is not yet running when this returns. CreateScenePlanets first sets the
    // local position and then calls initUnit.
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(&prefab));
    copy->SetParent(Ref<GameObject>(&sector.GetGameObject()), Keep::WorldPose);
    return copy;
}

void initUnit(GameObject& object) {
    if (const Ref<Unit> unit = object.GetComponent<Unit>())
        unit->Init();
}

} // namespace

void WorldPopulator::Describe(Fields& fields) {
    fields("NameSectorsEnabled", NameSectorsEnabled);
    fields("CreatePlanetsEnabled", CreatePlanetsEnabled);
    fields("CreateAsteroidClustersEnabled", CreateAsteroidClustersEnabled);
    fields("CreateAsteroidsEnabled", CreateAsteroidsEnabled);
}

void WorldPopulator::Populate(EngineWQD& engine, const WorldPopulatorSettings& settings) {
    if (NameSectorsEnabled) {
        LogMessage("Naming scenes...");
        NameSectors(engine, settings);
    }
    if (CreatePlanetsEnabled) {
        LogMessage("Creating planets");
        CreatePlanets(engine, settings);
    }
    if (CreateAsteroidClustersEnabled) {
        LogMessage("Creating asteroid clusters...");
        CreateAsteroidClusters(engine, settings);
    }
    // With the cluster step switched off this still runs, and fills in round whatever clusters the
    // sectors already list.
    if (CreateAsteroidsEnabled) {
        LogMessage("Creating asteroids...");
        CreateAsteroids(engine, settings);
    }
}

void WorldPopulator::LogMessage(std::string_view message) const {
    if (LogWrapper::LogMsgs())
        Log::Info("WorldPopulator: {0}", message);
}

// ---- Names ----

void WorldPopulator::NameSectors(EngineWQD& engine, const WorldPopulatorSettings& settings) {
    for (const Ref<Sector>& sector : engine.GetSectors())
        if (sector)
            NameSector(engine, settings, *sector);
}

void WorldPopulator::NameSector(EngineWQD& engine, const WorldPopulatorSettings& settings, Sector& scene) {
    std::vector<std::string> existing;
    existing.reserve(engine.GetSectors().size());
    // The list is rebuilt for each sector, so it holds the names given earlier in this pass as
    // well as the sector's own current name.
    for (const Ref<Sector>& sector : engine.GetSectors())
        if (sector)
            existing.push_back(sector->Name);
    // Stays empty when the engine has no namer, which leads to the same fallback as a namer that
    // gives up.
    std::optional<std::string> name;
    if (engine.UniverseSceneNamer)
        name = engine.UniverseSceneNamer->TryGenerateName(existing, settings.GetSceneNameSimilarityTolerance(),
                                                          NameAttempts);
    if (!name) {
        Log::Error("Could not generate name for new scene");
        name = Format("Unknown {0}", Random::Shared().Range(UnknownNameMin, UnknownNameLimit));
    }
    scene.Name = *name;
}

// ---- Planets ----

void WorldPopulator::CreatePlanets(EngineWQD& engine, const WorldPopulatorSettings& settings) {
    for (const Ref<Sector>& sector : engine.GetSectors())
        if (sector && sector->GetWorldGenerationSectorType() == SectorType::Planet)
            CreateScenePlanets(*sector, settings);
}

void WorldPopulator::CreateScenePlanets(Sector& sector, const WorldPopulatorSettings& settings) {
    if (!settings.PlanetSettings)
        return;
    const WorldPopulatorPlanetSettings& planetSettings = *settings.PlanetSettings;
    Random& random = Random::Shared();
    // The integer range leaves out its upper end, hence the added one: a minimum of 1 and a
    // maximum of 3 draw from 1, 2 and 3.
    const int count = random.Range(planetSettings.MinPlanets, planetSettings.MaxPlanets + 1);
    for (int i = 0; i < count; ++i) {
        // An empty pick uses up its turn, so a sector can end with fewer planets than were drawn.
        const Ref<Unit> planetPrefab = CollectionExtensions::GetRandom(planetSettings.PlanetPrefabs);
        if (!planetPrefab)
            continue;
        const Ref<GameObject> planet = placeInSector(planetPrefab->GetGameObject(), sector);
        // Set after parenting, so the position is measured from the sector and not from the
        // world's origin.
        planet->GetTransform().SetLocalPosition(GetPlanetLocalPosition(sector, planetSettings));
        initUnit(*planet);

        // Leaving the turn here skips just the moon, since the planet is already in place. Written
        // as a negated comparison, it also gives no moon when the probability is not a number.
        if (!(random.Value() < planetSettings.ProbabilityOfPlanetMoon))
            continue;
        const Ref<Unit> moonPrefab = CollectionExtensions::GetRandom(planetSettings.MoonPrefabs);
        if (!moonPrefab)
            continue;
        const Ref<GameObject> moon = Instantiate(Ref<GameObject>(&moonPrefab->GetGameObject()));
        const Ref<Moon> orbit = moon->GetComponent<Moon>();
        if (!orbit) {
            Log::Error("Expecting moon to have moon component");
            continue;
        }
        // The link to the planet is made before the moon's unit is initialised, so Init can
        // already read it. No position is set for the moon here.
        orbit->OrbitingAroundUnit = planet->GetComponent<Unit>();
        moon->SetParent(Ref<GameObject>(&sector.GetGameObject()), Keep::WorldPose);
        initUnit(*moon);
    }
}

Vec3 WorldPopulator::GetPlanetLocalPosition(const Sector& sector, const WorldPopulatorPlanetSettings& planetSettings) {
    Random& random = Random::Shared();
    const float distance = random.Range(planetSettings.MinPlanetDistance, planetSettings.MaxPlanetDistance);
    // The height limits are fractions of the distance: at a distance of 1000 a draw of -0.1 puts
    // the planet 100 below the sector's plane. The height comes on top of the horizontal distance
    // and does not shorten it.
    const float height = distance * random.Range(planetSettings.MinPlanetPositionY, planetSettings.MaxPlanetPositionY);
    return GetDirectionOfPlanet(sector) * distance + Vec3::Up * height;
}

Vec3 WorldPopulator::GetDirectionOfPlanet(const Sector& sector) {
    const Quat& light = sector.LightRotation;
    // An unrotated light puts no limit on the heading, so the planet may lie in any horizontal
    // direction.
    if (light.x == 0 && light.y == 0 && light.z == 0 && light.w == 1)
        return Geometry::RandomXZUnitVector();
    const double lightHeading = sector.LightRotation.ToEuler().y;
    // For a light heading of 30 and a draw of 0.5 this is 30 + 260 + 100 = 390 degrees, which is
    // 30 again, the middle of the arc. The light's pitch and roll play no part.
    const double heading = lightHeading + PlanetHeadingOffset + PlanetHeadingSpread * Random::Shared().Value();
    return Quat::Euler(0, heading, 0) * Vec3::Forward;
}

} // namespace gatewake
