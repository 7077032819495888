/*
 * Switches the engine from one sector to another and manages the additively loaded scene that
 * comes with the current one. SetActiveSector drops the old scene, requests the new one and raises
 * SectorChanged, while RegisterActiveSectorData takes in the data object of a loaded scene or
 * rejects it when its load was abandoned. Between these calls the state lives in activeSector,
 * activeSectorData, pendingSectorSceneLoad and staleSectorSceneLoads. The remaining methods switch
 * sector objects and camera particles on or off and look up the local player's whereabouts.
 */
#include "game/combat/active/ActiveSectorData.h"
#include "game/combat/effects/ShieldHitRenderer.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/SceneObject.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/CustomParticles.h"
#include "platform/render/Sky.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace gatewake {

void EngineWQD::SetActiveSector(Ref<Sector> sector) {
    if (sector == activeSector)
        return;
    const Ref<Sector> oldSector = activeSector;
    // Assigned before the refreshes and the event below, so code they reach that asks the engine
    // for the active sector gets the new one.
    activeSector = sector;
    // No effect, projectile or sound of the old sector may survive the change.
    if (Pooler)
        Pooler->ReturnAllObjectsToPool();
    // No shield flash of the old sector may stay drawn.
    if (shieldHitRenderer)
        shieldHitRenderer->Clear();
    logVerbose(Format("{0}: Changing active scene from \"{1}\" to \"{2}\"", *this, oldSector, sector));
    discardSectorScene();
    if (oldSector)
        RefreshSceneUnitsActive(*oldSector);
    if (sector) {
        if (!sector->ActiveSceneResourceName.empty())
            pendingSectorSceneLoad = Scenes::Load(sector->ActiveSceneResourceName, SceneMode::Additive);
        RefreshSceneUnitsActive(*sector);
    } else {
        Environment::SetSky(nullptr);
        Environment::SetAmbient(Color::Black);
    }
    SetCameraParticleSystemsActive(static_cast<bool>(sector));
    // Raised last, when the scene load has only been requested, so handlers may still find
    // activeSectorData null.
    SectorChanged.Raise(*this, oldSector);
}

// RegisterActiveSectorData leaves pendingSectorSceneLoad set, so a registered scene passes through
// both steps: its data object is destroyed first, then the root of its load. An unfinished load is
// parked as stale and dealt with on registration.
void EngineWQD::discardSectorScene() {
    if (activeSectorData) {
        Destroy(Ref<GameObject>(activeSectorData->GetGameObject()));
        activeSectorData = nullptr;
    }
    if (!pendingSectorSceneLoad)
        return;
    // A scene that is still on its way, or has arrived but not yet registered, would otherwise become the data of
    // the next sector.
    if (pendingSectorSceneLoad->isDone)
        Destroy(pendingSectorSceneLoad->root);
    else
        staleSectorSceneLoads.push_back(pendingSectorSceneLoad);
    pendingSectorSceneLoad = nullptr;
}

bool EngineWQD::RegisterActiveSectorData(ActiveSectorData& data) {
    std::erase_if(staleSectorSceneLoads, [](const auto& load) { return load->isDone && !load->root; });
    // Matching goes by scene root, not by sector. After quick changes A, B, A, data from the first
    // load of A is rejected although A is active again, and only the second load counts.
    const auto stale = std::ranges::find_if(staleSectorSceneLoads, [&](const auto& load) {
        return load->root && data.GetGameObject().IsWithin(*load->root);
    });
    if (stale != staleSectorSceneLoads.end()) {
        Destroy((*stale)->root);
        staleSectorSceneLoads.erase(stale);
        return false;
    }
    activeSectorData = data;
    return true;
}

// Does nothing for a sector whose object is inactive in the hierarchy, so its units keep their
// previous state.
void EngineWQD::RefreshSceneUnitsActive(Sector& sector) {
    if (!sector.GetGameObject().IsActiveInHierarchy())
        return;
    for (const Ref<SceneObject>& sceneObject : sector.GetComponentsInChildren<SceneObject>(Inactive::Skip)) {
        if (!sceneObject)
            continue;
        sceneObject->UpdateIsInActiveSector();
        if (const Ref<Unit> unit = sceneObject.As<Unit>())
            unit->UpdateIsActive();
    }
}

void EngineWQD::SetCameraParticleSystemsActive(bool active) {
    for (const Ref<CustomParticles>& particles : cameraParticleSystems)
        if (particles)
            particles->GetGameObject().SetActive(active);
}

void EngineWQD::SetAllScenesActive(bool active) {
    for (const Ref<Sector>& sector : sectors)
        if (sector)
            sector->GetGameObject().SetActive(active);
}

// With no active sector this deactivates every sector. It never switches the active one on.
void EngineWQD::DeactivateInactiveScenes() {
    for (const Ref<Sector>& sector : sectors)
        if (sector && sector != activeSector)
            sector->GetGameObject().SetActive(false);
}

Ref<Sector> EngineWQD::GetLocalPlayerScene() const {
    if (!localPlayer || !localPlayer->GetPerson())
        return nullptr;
    return localPlayer->GetPerson()->GetSector();
}

Vec3 EngineWQD::GetLocalPlayerPosition() const {
    return localPlayer ? localPlayer->GetTransform().GetPosition() : Vec3();
}

} // namespace gatewake
