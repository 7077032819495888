#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace gatewake {

class CargoClass;
class ComponentBase;
class ComponentBay;
class ComponentBayType;
class ComponentClass;
class EngineWQD;
class Texture;
class Unit;
class UnitClass;

/// The pictures the interface shows for cargo, components, bay types and unit classes, matched to their definitions
/// by name once per world scene, with a fallback for a definition that has none.
class EngineResources : public Component {
public:
    Ref<Texture> DefaultCargoIconSprite;
    Ref<Texture> DefaultComponentIconSprite;
    Ref<Texture> DefaultComponentBayTypeSprite;
    Ref<Texture> DefaultUnitClassThumbnailSprite;
    Ref<Texture> DefaultUnitClassRenderSprite;

    void Describe(Fields& fields) override;

    /// Needs the engine's cargo classes, bay types, component classes and unit classes loaded.
    void Load(EngineWQD& engine);

    // The plain forms give none for no definition or no picture; the `OrDefault` forms give the fallback.
    Ref<Texture> GetCargoSprite(const CargoClass* cargoClass) const;
    Ref<Texture> GetCargoSpriteOrDefault(const CargoClass* cargoClass) const;
    Ref<Texture> GetComponentBayTypeSprite(const ComponentBayType* bayType) const;
    Ref<Texture> GetComponentBayTypeSpriteOrDefault(const ComponentBayType* bayType) const;
    Ref<Texture> GetComponentClassSprite(const ComponentClass* componentClass) const;
    Ref<Texture> GetComponentClassSpriteOrDefault(const ComponentClass* componentClass) const;
    Ref<Texture> GetComponentSpriteOrDefault(const ComponentBase* component) const;
    /// The class's icon, else its bay type's, else the bay-type fallback.
    Ref<Texture> GetComponentClassOrBaySpriteOrDefault(const ComponentClass* componentClass) const;
    /// The ammunition's icon for a projectile turret, else what the bay holds, else the bay type's.
    Ref<Texture> GetBayComponentOrAmmoSprite(const ComponentBay* bay) const;
    Ref<Texture> GetUnitClassThumbnailSpriteOrDefault(const UnitClass* unitClass) const;
    Ref<Texture> GetUnitClassRenderSpriteOrDefault(const UnitClass* unitClass) const;
    /// A loose cargo pod shows its cargo's icon; any other unit its class's thumbnail.
    Ref<Texture> GetUnitThumbnailSpriteOrCargoClassSprite(const Unit& unit) const;

private:
    void loadCargoIcons(EngineWQD& engine);
    void loadComponentBayTypeIcons(EngineWQD& engine);
    void loadComponentClassIcons(EngineWQD& engine);
    void loadUnitThumbnails(EngineWQD& engine);
    void loadUnitRenders(EngineWQD& engine);

    /// By cargo class id.
    OrderedMap<int, Ref<Texture>> loadedCargoIcons;
    /// By bay type id.
    OrderedMap<int, Ref<Texture>> loadedComponentBayTypeIcons;
    /// By component class id.
    OrderedMap<int, Ref<Texture>> loadedComponentClassIcons;
    /// By unit class id.
    OrderedMap<int, Ref<Texture>> loadedUnitThumbnailSprites;
    /// By unit class id.
    OrderedMap<int, Ref<Texture>> loadedUnitRenderSprites;
};

} // namespace gatewake
