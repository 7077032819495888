#include "game/engine/core/EngineResources.h"

#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(EngineResources);

namespace {

constexpr std::string_view CargoIconsFolder = "Textures/UI/CargoIcons";
constexpr std::string_view ComponentBayTypeIconsFolder = "Textures/UI/ComponentBayTypeIcons";
constexpr std::string_view ComponentIconsFolder = "Textures/UI/ComponentIcons";
constexpr std::string_view UnitThumbnailsFolder = "Textures/UI/UnitThumbnails";
constexpr std::string_view UnitRendersFolder = "Textures/UI/UnitRenders";
/// Display data objects are named after their ship with this appended; the render is named after the ship alone.
constexpr std::string_view DisplayDataWord = "DisplayData";

std::string withoutEvery(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

Ref<Texture> find(const OrderedMap<int, Ref<Texture>>& sprites, int id) {
    return sprites.GetOr(id);
}

Ref<Texture> orDefault(const Ref<Texture>& sprite, const Ref<Texture>& fallback) {
    return sprite ? sprite : fallback;
}

} // namespace

void EngineResources::Describe(Fields& fields) {
    fields("DefaultCargoIconSprite", DefaultCargoIconSprite);
    fields("DefaultComponentIconSprite", DefaultComponentIconSprite);
    fields("DefaultComponentBayTypeSprite", DefaultComponentBayTypeSprite);
    fields("DefaultUnitClassThumbnailSprite", DefaultUnitClassThumbnailSprite);
    fields("DefaultUnitClassRenderSprite", DefaultUnitClassRenderSprite);
}

void EngineResources::Load(EngineWQD& engine) {
    loadCargoIcons(engine);
    loadComponentBayTypeIcons(engine);
    loadComponentClassIcons(engine);
    loadUnitThumbnails(engine);
    loadUnitRenders(engine);
}

void EngineResources::loadCargoIcons(EngineWQD& engine) {
    loadedCargoIcons.Clear();
    for (const Ref<Texture>& sprite : VarnObjectHelper::LoadAll<Texture>(CargoIconsFolder)) {
        // Only the first class of that name gets the icon.
        for (const Ref<CargoClass>& cargoClass : engine.GetCargoClasses()) {
            if (cargoClass && cargoClass->GetObjectName() == sprite->GetObjectName()) {
                loadedCargoIcons[cargoClass->UniqueId] = sprite;
                break;
            }
        }
    }
}

void EngineResources::loadComponentBayTypeIcons(EngineWQD& engine) {
    loadedComponentBayTypeIcons.Clear();
    for (const Ref<Texture>& sprite : VarnObjectHelper::LoadAll<Texture>(ComponentBayTypeIconsFolder))
        for (const Ref<ComponentBayType>& bayType : engine.GetComponentBayTypes())
            if (bayType && bayType->GetIconSpriteName() == sprite->GetObjectName())
                loadedComponentBayTypeIcons[bayType->UniqueId] = sprite;
}

void EngineResources::loadComponentClassIcons(EngineWQD& engine) {
    loadedComponentClassIcons.Clear();
    for (const Ref<Texture>& sprite : VarnObjectHelper::LoadAll<Texture>(ComponentIconsFolder))
        for (const Ref<ComponentClass>& componentClass : engine.ComponentClasses)
            if (componentClass && componentClass->GetIconSpriteName() == sprite->GetObjectName())
                loadedComponentClassIcons[componentClass->UniqueId] = sprite;
}

void EngineResources::loadUnitThumbnails(EngineWQD& engine) {
    loadedUnitThumbnailSprites.Clear();
    const std::vector<Ref<UnitClass>> unitClasses = engine.GetUnitClasses();
    for (const Ref<Texture>& sprite : VarnObjectHelper::LoadAll<Texture>(UnitThumbnailsFolder))
        for (const Ref<UnitClass>& unitClass : unitClasses)
            if (unitClass && unitClass->DisplayData &&
                unitClass->DisplayData->ThumbnailSpriteName == sprite->GetObjectName())
                loadedUnitThumbnailSprites[unitClass->UniqueID] = sprite;
}

void EngineResources::loadUnitRenders(EngineWQD& engine) {
    loadedUnitRenderSprites.Clear();
    const std::vector<Ref<UnitClass>> unitClasses = engine.GetUnitClasses();
    for (const Ref<Texture>& sprite : VarnObjectHelper::LoadAll<Texture>(UnitRendersFolder))
        for (const Ref<UnitClass>& unitClass : unitClasses)
            if (unitClass && unitClass->DisplayData &&
                withoutEvery(unitClass->DisplayData->GetObjectName(), DisplayDataWord) == sprite->GetObjectName())
                loadedUnitRenderSprites[unitClass->UniqueID] = sprite;
}

Ref<Texture> EngineResources::GetCargoSprite(const CargoClass* cargoClass) const {
    return cargoClass ? find(loadedCargoIcons, cargoClass->UniqueId) : nullptr;
}

Ref<Texture> EngineResources::GetCargoSpriteOrDefault(const CargoClass* cargoClass) const {
    return orDefault(GetCargoSprite(cargoClass), DefaultCargoIconSprite);
}

Ref<Texture> EngineResources::GetComponentBayTypeSprite(const ComponentBayType* bayType) const {
    return bayType ? find(loadedComponentBayTypeIcons, bayType->UniqueId) : nullptr;
}

Ref<Texture> EngineResources::GetComponentBayTypeSpriteOrDefault(const ComponentBayType* bayType) const {
    return orDefault(GetComponentBayTypeSprite(bayType), DefaultComponentBayTypeSprite);
}

Ref<Texture> EngineResources::GetComponentClassSprite(const ComponentClass* componentClass) const {
    return componentClass ? find(loadedComponentClassIcons, componentClass->UniqueId) : nullptr;
}

Ref<Texture> EngineResources::GetComponentClassSpriteOrDefault(const ComponentClass* componentClass) const {
    return orDefault(GetComponentClassSprite(componentClass), DefaultComponentIconSprite);
}

Ref<Texture> EngineResources::GetComponentSpriteOrDefault(const ComponentBase* component) const {
    if (!component)
        return DefaultComponentIconSprite;
    return GetComponentClassSpriteOrDefault(component->GetComponentClass().Get());
}

Ref<Texture> EngineResources::GetComponentClassOrBaySpriteOrDefault(const ComponentClass* componentClass) const {
    if (const Ref<Texture> sprite = GetComponentClassSprite(componentClass))
        return sprite;
    const ComponentBayType* bayType = componentClass ? componentClass->componentBayType.Get() : nullptr;
    return GetComponentBayTypeSpriteOrDefault(bayType);
}

Ref<Texture> EngineResources::GetBayComponentOrAmmoSprite(const ComponentBay* bay) const {
    if (!bay)
        return DefaultComponentBayTypeSprite;
    if (const Ref<ComponentBase> installed = bay->GetInstalledComponent()) {
        // A launcher shows the ammunition it fires.
        if (const auto* launcher = dynamic_cast<const ProjectileTurretComponent*>(installed.Get())) {
            const ProjectileClass* projectileClass = launcher->CurProjectileClass.Get();
            if (projectileClass && projectileClass->AmmoClass)
                if (const Ref<Texture> ammo = GetCargoSprite(projectileClass->AmmoClass.Get()))
                    return ammo;
        }
        if (const Ref<Texture> sprite = GetComponentClassSprite(installed->GetComponentClass().Get()))
            return sprite;
    }
    return GetComponentBayTypeSpriteOrDefault(bay->bayType.Get());
}

Ref<Texture> EngineResources::GetUnitClassThumbnailSpriteOrDefault(const UnitClass* unitClass) const {
    const Ref<Texture> sprite = unitClass ? find(loadedUnitThumbnailSprites, unitClass->UniqueID) : nullptr;
    return orDefault(sprite, DefaultUnitClassThumbnailSprite);
}

Ref<Texture> EngineResources::GetUnitClassRenderSpriteOrDefault(const UnitClass* unitClass) const {
    const Ref<Texture> sprite = unitClass ? find(loadedUnitRenderSprites, unitClass->UniqueID) : nullptr;
    return orDefault(sprite, DefaultUnitClassRenderSprite);
}

Ref<Texture> EngineResources::GetUnitThumbnailSpriteOrCargoClassSprite(const Unit& unit) const {
    if (const Cargo* pod = unit.CargoComponent.Get(); pod && pod->GetCargoClass())
        return GetCargoSpriteOrDefault(pod->GetCargoClass().Get());
    return GetUnitClassThumbnailSpriteOrDefault(unit.GetUnitClass().Get());
}

} // namespace gatewake
