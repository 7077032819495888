#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <string_view>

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
/// by name once per world scene, with a fallback for a definition that has none. Icons drawn from shapes are painted
/// the first time they are asked for; a unit class without a thumbnail or render of its own is pictured from its
/// in-sector model then.
class EngineResources : public Component {
public:
    static constexpr std::string_view CargoIconsFolder = "Textures/UI/CargoIcons";
    static constexpr std::string_view ComponentBayTypeIconsFolder = "Textures/UI/ComponentBayTypeIcons";
    static constexpr std::string_view ComponentIconsFolder = "Textures/UI/ComponentIcons";
    static constexpr std::string_view UnitThumbnailsFolder = "Textures/UI/UnitThumbnails";
    static constexpr std::string_view UnitRendersFolder = "Textures/UI/UnitRenders";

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
    /// Takes down the stages of the pictures drawn from models, which outlive scene loads.
    void OnDestroy() override;

    void loadCargoIcons(EngineWQD& engine);
    void loadComponentBayTypeIcons(EngineWQD& engine);
    void loadComponentClassIcons(EngineWQD& engine);
    void loadUnitThumbnails(EngineWQD& engine);
    void loadUnitRenders(EngineWQD& engine);
    /// The class's in-sector model drawn into a picture of its own, made on the first call; none without a model.
    Ref<Texture> pictureFromModel(const UnitClass& unitClass, bool isThumbnail) const;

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
    /// Pictures drawn from the models, by unit class id; none where a class has no model to draw, so it is tried once.
    mutable OrderedMap<int, Ref<Texture>> modelThumbnails;
    mutable OrderedMap<int, Ref<Texture>> modelRenders;
};

} // namespace gatewake
