/*
 * Builds in code the settings that tests would otherwise need content for. The game settings sit
 * on one root object, with a child object for each component they point to; an engine is given its
 * economy part in the same way, if it has none. No value is set on any part, so each keeps the
 * defaults it is constructed with.
 */
#include "game/support/TestSettings.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/SectorIntelSettings.h"
#include "game/economy/asteroids/AsteroidFieldPlacementSettings.h"
#include "game/economy/passengers/PassengerFareSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/SandboxPlayerSettings.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/engine/settings/SaveGameSettings.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/engine/settings/WealthLevels.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorMapSettings.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace gatewake {

namespace {

// Puts a T on a new child of the parent and returns the component, so a whole set hangs together
// under one root. T cannot be deduced from the arguments, so each call has to name it.
template <class T>
Ref<T> addPart(GameObject& parent, std::string name) {
    return GameObject::Create(std::move(name), &parent)->AddComponent<T>();
}

} // namespace

Ref<GameSettings> MakeTestGameSettings() {
    // Only the root is made as a template; the parts come from plain Create calls and belong to it
    // through their parent.
    const Ref<GameObject> object = GameObject::CreateTemplate("GameSettings");
    const Ref<GameSettings> settings = object->AddComponent<GameSettings>();
    GameObject& root = *object;
    // Each line creates a part and stores it in the field that refers to it. Without the
    // assignment the part would hang in the tree unreachable through the settings, and a field
    // without a line here is left as the constructor made it.
    settings->sectorIntelSettings = addPart<SectorIntelSettings>(root, "SectorIntel");
    settings->sandboxPlayerSettings = addPart<SandboxPlayerSettings>(root, "SandboxPlayer");
    settings->autoSaveSettings = addPart<AutoSaveSettings>(root, "AutoSave");
    settings->passengerFareSettings = addPart<PassengerFareSettings>(root, "PassengerFares");
    settings->moddedUnitSettings = addPart<ModdedUnitSettings>(root, "ModdedUnits");
    settings->sectorMapSettings = addPart<SectorMapSettings>(root, "SectorMap");
    settings->saveGameSettings = addPart<SaveGameSettings>(root, "SaveGame");
    settings->DefaultAsteroidPlacementSettings = addPart<AsteroidFieldPlacementSettings>(root, "AsteroidPlacement");
    settings->universeBoundsSettings = addPart<UniverseBoundsSettings>(root, "UniverseBounds");
    settings->debugSettings = addPart<DebugSettings>(root, "Debug");
    settings->performanceSettings = addPart<PerformanceSettings>(root, "Performance");
    settings->sandboxSettings = addPart<SandboxSettings>(root, "Sandbox");
    settings->factionSettings = addPart<FactionSettings>(root, "Factions");
    settings->DefaultWorldPermissions = addPart<WorldPlayerPermissions>(root, "DefaultWorldPermissions");
    settings->wealthLevels = addPart<WealthLevels>(root, "WealthLevels");
    // The same type as the line above but a separate object, so a test can change one table
    // without touching the other.
    settings->PowerLevels = addPart<WealthLevels>(root, "PowerLevels");
    settings->LoadGameScenePrefab = addPart<Sector>(root, "LoadGameScene");
    return settings;
}

void AddTestEngineSettings(EngineWQD& engine) {
    // An engine that already has its economy settings keeps them, so a second call changes
    // nothing.
    if (!engine.EconomySettings)
        engine.EconomySettings = addPart<EngineEconomySettings>(engine.GetGameObject(), "Economy");
}

} // namespace gatewake
