/*
 * Dresses a sector's scene when it starts: ambient light, sky, asteroid fields, sun direction and
 * fog. Awake finds the engine and Start registers with it, stopping there if the engine turns the
 * scene down. Background objects hang under one root, which is moved to the sector's position
 * before the asteroid fields are built. Without an engine only the light, the sky and the fog are
 * set.
 */
#include "game/combat/active/ActiveSectorData.h"

#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/economy/asteroids/AsteroidFieldInstantiator.h"
#include "game/economy/asteroids/AsteroidFieldPlacementSettings.h"
#include "game/economy/asteroids/AsteroidFieldPrefabSettings.h"
#include "game/economy/asteroids/AsteroidType.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Light.h"
#include "platform/render/Sky.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ActiveSectorData);

namespace {

// Compares exactly, so a rotation that is merely close to identity counts as one that was set.
bool isIdentity(const Quat& rotation) {
    return rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1;
}

} // namespace

void ActiveSectorData::Describe(Fields& fields) {
    // May be left out of the scene; placeBackgroundObjects then creates a root under this object.
    fields("BackgroundObjectsRoot", BackgroundObjectsRoot, Optional);
    fields("AmbientLightColor", AmbientLightColor);
    fields("BackgroundMusicResourceName", BackgroundMusicResourceName);
    fields("SkyMaterial", SkyMaterial, Optional);
    fields("SpaceFog", SpaceFog, Optional);
}

void ActiveSectorData::Awake() {
    engine = EngineWQD::GetInstance();
}

void ActiveSectorData::Start() {
    // A sector scene that a later change of sector has overtaken is on its way out and must not touch the sky.
    if (engine && !engine->RegisterActiveSectorData(*this))
        return;
    Environment::SetAmbient(AmbientLightColor);
    Environment::SetSky(SkyMaterial);
    if (engine) {
        if (const Ref<Sector> sector = engine->GetActiveSector())
            placeBackgroundObjects(*sector);
        else
            Log::Error("ActiveSceneData: expecting engine to have ActiveScene");
    }
    if (SpaceFog) {
        const Ref<GameController> controller = GameController::GetInstance();
        // The fog is switched off when there is no controller to ask.
        SpaceFog->SetActive(controller && controller->SpaceFogEnabled);
    }
}

void ActiveSectorData::placeBackgroundObjects(Sector& sector) {
    if (!BackgroundObjectsRoot)
        BackgroundObjectsRoot = GameObject::Create("BackgroundObjectsRoot", &GetGameObject());
    Transform& root = BackgroundObjectsRoot->GetTransform();
    // Adds the sector's position to the root's own, so an offset given in the scene is kept: a
    // root at x 10 in a sector at x 5000 ends at 5010. A second call would add the sector's
    // position again.
    root.SetPosition(root.GetPosition() + sector.GetTransform().GetPosition());
    CreateAsteroidClusterBackgroundObjects();
    const Ref<Light> light = FindFirstChildDirectionalLight();
    // An identity rotation stands for no setting, and the light keeps the direction it has in the
    // scene.
    if (light && !isIdentity(sector.LightRotation))
        light->GetTransform().SetLocalRotation(sector.LightRotation);
}

void ActiveSectorData::CreateAsteroidClusterBackgroundObjects() {
    const Ref<Sector> sector = engine ? engine->GetActiveSector() : nullptr;
    if (!sector)
        return;
    // Each cluster lays out its field from a generator of its own, so that it looks the same at every visit and the
    // shared generator runs on untouched.
    if (const std::vector<Ref<Unit>>* clusters = sector->GetUnitsByType(UnitType::AsteroidCluster)) {
        // Walks a copy, so that a change to the sector's list while fields are being built cannot
        // upset the loop.
        for (const Ref<Unit>& cluster : std::vector<Ref<Unit>>(*clusters)) {
            if (!cluster)
                continue;
            Random random(static_cast<std::uint64_t>(cluster->UniqueId));
            createClusterField(*cluster, random);
        }
    }
}

// Needs the cluster's asteroid type with its prefabs as well as the placement settings from the
// game controller. If one of them is absent the cluster is left without a field, and no error is
// logged.
void ActiveSectorData::createClusterField(const Unit& cluster, Random& random) {
    const Ref<AsteroidCluster> asteroidCluster = cluster.GetComponent<AsteroidCluster>();
    const AsteroidType* type = asteroidCluster ? asteroidCluster->asteroidType.Get() : nullptr;
    const AsteroidFieldPrefabSettings* prefabs = type ? type->asteroidFieldPrefabSettings.Get() : nullptr;
    const Ref<GameController> controller = GameController::GetInstance();
    if (!prefabs || !controller || !controller->gameSettings)
        return;
    const AsteroidFieldPlacementSettings* placement = controller->gameSettings->DefaultAsteroidPlacementSettings.Get();
    if (!placement)
        return;
    // The field is centred on the cluster's position, and the caller's generator is handed on so
    // that the layout depends on that cluster's seed.
    AsteroidFieldInstantiator::Instantiate(cluster.GetTransform().GetPosition(), BackgroundObjectsRoot.Get(), *prefabs,
                                           *placement, random);
}

// Inactive lights are searched as well, so a sun that is switched off is still found and turned.
// If there are several directional lights, only the first is returned.
Ref<Light> ActiveSectorData::FindFirstChildDirectionalLight() const {
    for (const Ref<Light>& light : GetComponentsInChildren<Light>(Inactive::Include))
        if (light && light->Kind == LightKind::Directional)
            return light;
    return nullptr;
}

} // namespace gatewake
