#include "game/engine/core/EngineWQD.h"

#include "game/ai/groups/AIGroup.h"
#include "game/combat/active/ActiveSectorData.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/economy/missions/MissionData.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"
#include "platform/scene/Lifetime.h"

#include <string>

namespace gatewake {

namespace {

constexpr std::string_view ActiveUnitsPath = "Prefabs/WorldData/ActiveUnits/";
constexpr std::string_view ActiveUnitClassPath = "Prefabs/WorldData/ActiveUnitClass/";
constexpr std::string_view UnitClassesPath = "Prefabs/WorldData/UnitClasses";
constexpr std::string_view FactionsPath = "Prefabs/WorldData/Factions";
constexpr std::string_view PeoplePath = "Prefabs/WorldData/People/";
constexpr std::string_view AIGroupsPath = "Prefabs/WorldData/AIGroups/";
constexpr std::string_view WorldScenesPath = "Prefabs/WorldData/WorldScenes";
constexpr std::string_view FactionTypesPath = "Prefabs/WorldData/FactionTypes";
constexpr std::string_view CargoClassesPath = "Prefabs/WorldData/CargoClasses";
constexpr std::string_view CargoFactoryProfilesPath = "Prefabs/WorldData/CargoFactoryProfiles";
constexpr std::string_view ComponentClassesPath = "Prefabs/WorldData/ComponentClasses";
constexpr std::string_view SectorScenesPath = "Scenes/Sectors/";
constexpr std::string_view SkiesPath = "Materials/Skys/";
constexpr std::string_view SceneThumbnailsPath = "Textures/UI/SceneThumbnails/";
constexpr std::string_view MusicPath = "Audio/AudioSources/";

std::string pathOf(std::string_view folder, std::string_view name) {
    return std::string(folder) + std::string(name);
}

} // namespace

// ---- Catalogue look-ups ----

Ref<CargoClass> EngineWQD::GetCargoClassById(int id) const {
    return cargoClassMap.GetOr(id);
}

Ref<ComponentClass> EngineWQD::GetComponentClassById(int id) const {
    return componentClasses.GetOr(id);
}

Ref<UnitClass> EngineWQD::GetUnitClassById(int id) const {
    return unitClassMap.GetOr(id);
}

Ref<DialogProfile> EngineWQD::GetDialogProfileById(int id) const {
    return dialogProfileMap.GetOr(id);
}

Ref<MissionData> EngineWQD::GetMissionDataById(int id) const {
    return missionDatas.GetOr(id);
}

Ref<Faction> EngineWQD::GetFactionPrefabById(int id) const {
    return factionPrefabMap.GetOr(id);
}

std::vector<Ref<UnitClass>> EngineWQD::GetUnitClasses() const {
    std::vector<Ref<UnitClass>> all;
    all.reserve(unitClassMap.Count());
    for (const auto& [id, unitClass] : unitClassMap)
        all.push_back(unitClass);
    return all;
}

std::vector<Ref<MissionData>> EngineWQD::GetMissionDatas() const {
    std::vector<Ref<MissionData>> all;
    all.reserve(missionDatas.Count());
    for (const auto& [id, data] : missionDatas)
        all.push_back(data);
    return all;
}

// ---- Loaders by resource path ----

Ref<GameObject> EngineWQD::LoadActiveUnit(std::string_view className) {
    return Resources::Load(pathOf(ActiveUnitsPath, className));
}

Ref<GameObject> EngineWQD::LoadActiveUnitClass(std::string_view className) {
    return Resources::Load(pathOf(ActiveUnitClassPath, className));
}

Ref<UnitClass> EngineWQD::LoadUnitClass(std::string_view className) {
    return VarnObjectHelper::Load<UnitClass>(pathOf(std::string(UnitClassesPath) + "/", className));
}

Ref<Faction> EngineWQD::LoadFaction(std::string_view name) {
    return VarnObjectHelper::Load<Faction>(pathOf(std::string(FactionsPath) + "/", name));
}

Ref<Person> EngineWQD::LoadPerson(std::string_view name) {
    return VarnObjectHelper::Load<Person>(pathOf(PeoplePath, name));
}

Ref<AIGroup> EngineWQD::LoadAIGroup(std::string_view name) {
    return VarnObjectHelper::Load<AIGroup>(pathOf(AIGroupsPath, name));
}

std::vector<Ref<Sector>> EngineWQD::LoadScenes() {
    return VarnObjectHelper::LoadAll<Sector>(WorldScenesPath);
}

std::vector<Ref<UnitClass>> EngineWQD::LoadUnitClasses() {
    return VarnObjectHelper::LoadAll<UnitClass>(UnitClassesPath);
}

std::vector<Ref<Faction>> EngineWQD::LoadFactions() {
    return VarnObjectHelper::LoadAll<Faction>(FactionsPath);
}

std::vector<Ref<FactionTypeInfo>> EngineWQD::LoadFactionTypes() {
    return VarnObjectHelper::LoadAll<FactionTypeInfo>(FactionTypesPath);
}

std::vector<Ref<CargoClass>> EngineWQD::LoadCargoClasses() {
    return VarnObjectHelper::LoadAll<CargoClass>(CargoClassesPath);
}

std::vector<Ref<ComponentClass>> EngineWQD::LoadComponentClasses() {
    return VarnObjectHelper::LoadAll<ComponentClass>(ComponentClassesPath);
}

std::vector<Ref<CargoFactoryProfile>> EngineWQD::LoadCargoFactoryProfiles() {
    return VarnObjectHelper::LoadAll<CargoFactoryProfile>(CargoFactoryProfilesPath);
}

Ref<ActiveSectorData> EngineWQD::LoadActiveScene(std::string_view name) {
    return Resources::Load<ActiveSectorData>(pathOf(SectorScenesPath, name));
}

Ref<ActiveSectorData> EngineWQD::LoadAndCreateActiveScene(std::string_view resourceName) {
    const Ref<ActiveSectorData> sceneTemplate = resourceName.empty() ? nullptr : LoadActiveScene(resourceName);
    if (!sceneTemplate) {
        Log::Warning("Failed to load active scene. ResourceName: {0}", resourceName);
        return nullptr;
    }
    return Instantiate(sceneTemplate, Vec3(), Quat::Identity);
}

void EngineWQD::LoadSky(std::string_view materialName) {
    if (materialName.empty())
        return;
    if (const Ref<Sky> sky = Resources::Load<Sky>(pathOf(SkiesPath, materialName)))
        Environment::SetSky(sky);
}

Ref<Texture> EngineWQD::LoadSceneTexture(const Sector& sector) {
    return Resources::Load<Texture>(pathOf(SceneThumbnailsPath, sector.ThumbnailImageName));
}

Ref<AudioSource> EngineWQD::LoadMusicAudioSource(std::string_view name) {
    return Resources::Load<AudioSource>(pathOf(MusicPath, name));
}

} // namespace gatewake
