/*
 * Finds the pictures for cargo, components, bay types and unit classes and hands them out by
 * definition id. `Load` fills five tables by comparing picture names with the names the
 * definitions give, and the getters then read those tables without loading the folders again. A
 * getter that finds nothing goes on to its next choice: another icon, a picture drawn from the
 * unit's model, or the default sprite. Model pictures are drawn on demand and kept in two further
 * tables, which `OnDestroy` empties along with the objects behind them.
 */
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
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/models/ModelPicture.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(EngineResources);

namespace {

/// Pixels of the pictures drawn from the models: a square for list rows, a wide one for a detail panel.
constexpr int ThumbnailSide = 128;
// 512 by 288 is a 16:9 picture.
constexpr int RenderWidth = 512;
constexpr int RenderHeight = 288;
/// Display data objects are named after their ship with this appended; the render is named after the ship alone.
constexpr std::string_view DisplayDataWord = "DisplayData";

// Cuts each occurrence of `part` out of the text. The search resumes at the place of the cut,
// because the rest of the text has moved up to it. `part` must not be empty, or the loop would not
// end.
std::string withoutEvery(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

/// An icon drawn from shapes is painted here, the first time anything asks for it.
Ref<Texture> painted(const Ref<Texture>& sprite) {
    if (sprite)
        IconPicture::Prepare(*sprite);
    return sprite;
}

// An id without an entry gives none, which `painted` passes through, so callers can test the
// result and try something else.
Ref<Texture> find(const OrderedMap<int, Ref<Texture>>& sprites, int id) {
    return painted(sprites.GetOr(id));
}

// Only the fallback is painted here, since a sprite from a table has already been through `find`.
// The result is still none if the default itself was not set.
Ref<Texture> orDefault(const Ref<Texture>& sprite, const Ref<Texture>& fallback) {
    return sprite ? sprite : painted(fallback);
}

/// The first model in the class's in-sector template, seen as the view asks; none without a renderer to draw it or
/// a model to draw.
Ref<Texture> drawModel(const UnitClass& unitClass, ModelPicture::View view, int width, int height) {
    if (!Renderer::IsOpen())
        return nullptr;
    const std::string formName = unitClass.GetActiveUnitClassName();
    const Ref<GameObject> form = formName.empty() ? nullptr : EngineWQD::LoadActiveUnit(formName);
    // Inactive children are searched too, so a model that the template keeps switched off can
    // still be drawn.
    const Ref<MeshRenderer> model = form ? form->GetComponentInChildren<MeshRenderer>(Inactive::Include) : nullptr;
    if (!model)
        return nullptr;
    // The picture is made from the object that carries the mesh, not from the whole template.
    return ModelPicture::MakeStill(Ref<GameObject>(&model->GetGameObject()), view, width, height);
}

} // namespace

// Only the five defaults are described. The tables are left out because `Load` and the getters
// fill them at run time.
void EngineResources::Describe(Fields& fields) {
    fields("DefaultCargoIconSprite", DefaultCargoIconSprite);
    fields("DefaultComponentIconSprite", DefaultComponentIconSprite);
    fields("DefaultComponentBayTypeSprite", DefaultComponentBayTypeSprite);
    fields("DefaultUnitClassThumbnailSprite", DefaultUnitClassThumbnailSprite);
    fields("DefaultUnitClassRenderSprite", DefaultUnitClassRenderSprite);
}

// Each step clears and fills a table of its own, so their order does not matter and a second call
// starts afresh. The pictures drawn from models are not touched.
void EngineResources::Load(EngineWQD& engine) {
    loadCargoIcons(engine);
    loadComponentBayTypeIcons(engine);
    loadComponentClassIcons(engine);
    loadUnitThumbnails(engine);
    loadUnitRenders(engine);
}

void EngineResources::OnDestroy() {
    // Only pictures this component had drawn are destroyed; the sprites in the loaded tables come
    // from the resource folders and are merely referred to. Entries can be none, for classes that
    // had no model, hence the test in the loop.
    for (OrderedMap<int, Ref<Texture>>* made : {&modelThumbnails, &modelRenders}) {
        for (const auto& [id, picture] : *made)
            if (picture)
                Destroy(Ref<GameObject>(&picture->GetGameObject()));
        // Cleared after the loop so that no entry is left pointing to a destroyed picture.
        made->Clear();
    }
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

// Unlike cargo, the inner loop has no `break`: each bay type that names this picture gets it, so
// several types can share one icon. If two pictures have the same name, the later one replaces the
// earlier.
void EngineResources::loadComponentBayTypeIcons(EngineWQD& engine) {
    loadedComponentBayTypeIcons.Clear();
    for (const Ref<Texture>& sprite : VarnObjectHelper::LoadAll<Texture>(ComponentBayTypeIconsFolder))
        for (const Ref<ComponentBayType>& bayType : engine.GetComponentBayTypes())
            if (bayType && bayType->GetIconSpriteName() == sprite->GetObjectName())
                loadedComponentBayTypeIcons[bayType->UniqueId] = sprite;
}

// Matches by the name the class resolves to, the same one the content check looks up, and again
// lets several classes share a picture.
void EngineResources::loadComponentClassIcons(EngineWQD& engine) {
    loadedComponentClassIcons.Clear();
    for (const Ref<Texture>& sprite : VarnObjectHelper::LoadAll<Texture>(ComponentIconsFolder))
        for (const Ref<ComponentClass>& componentClass : engine.ComponentClasses)
            if (componentClass && componentClass->GetIconSpriteName() == sprite->GetObjectName())
                loadedComponentClassIcons[componentClass->UniqueId] = sprite;
}

void EngineResources::loadUnitThumbnails(EngineWQD& engine) {
    loadedUnitThumbnailSprites.Clear();
    // Fetched once before the loops, not again for each picture.
    const std::vector<Ref<UnitClass>> unitClasses = engine.GetUnitClasses();
    for (const Ref<Texture>& sprite : VarnObjectHelper::LoadAll<Texture>(UnitThumbnailsFolder))
        for (const Ref<UnitClass>& unitClass : unitClasses)
            if (unitClass && unitClass->DisplayData &&
                unitClass->DisplayData->ThumbnailSpriteName == sprite->GetObjectName())
                loadedUnitThumbnailSprites[unitClass->UniqueID] = sprite;
}

// Renders have no name field in the display data, so the match goes by the display data object's
// own name. With the word cut out, "FreighterDisplayData" becomes "Freighter" and finds the
// picture of that name. The result is stored under the unit class's id, like the thumbnails.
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

// A null class needs no test here: the plain getter gives none for it, and the default steps in.
// The other `OrDefault` forms for bay types and component classes work the same way.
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
    // Tested here because the class is read from the component on the next line.
    if (!component)
        return painted(DefaultComponentIconSprite);
    return GetComponentClassSpriteOrDefault(component->GetComponentClass().Get());
}

Ref<Texture> EngineResources::GetComponentClassOrBaySpriteOrDefault(const ComponentClass* componentClass) const {
    // Uses the plain getter: the `OrDefault` form would answer with the component default, and the
    // bay type's icon would not be reached.
    if (const Ref<Texture> sprite = GetComponentClassSprite(componentClass))
        return sprite;
    const ComponentBayType* bayType = componentClass ? componentClass->componentBayType.Get() : nullptr;
    return GetComponentBayTypeSpriteOrDefault(bayType);
}

// Tries the most specific picture first and moves on whenever one is missing. The first two steps
// use plain getters for that reason, and only the last may answer with a default.
Ref<Texture> EngineResources::GetBayComponentOrAmmoSprite(const ComponentBay* bay) const {
    if (!bay)
        return painted(DefaultComponentBayTypeSprite);
    if (const Ref<ComponentBase> installed = bay->GetInstalledComponent()) {
        // A launcher shows the ammunition it fires.
        if (const auto* launcher = dynamic_cast<const ProjectileTurretComponent*>(installed.Get())) {
            const ProjectileClass* projectileClass = launcher->CurProjectileClass.Get();
            // A launcher with no projectile class set, or whose projectile uses no ammunition or
            // has ammunition without an icon, falls through to the icon of the launcher itself.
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
    // Passing no sprite to `orDefault` makes sure the fallback is painted before it is shown.
    if (!unitClass)
        return orDefault(nullptr, DefaultUnitClassThumbnailSprite);
    Ref<Texture> sprite = find(loadedUnitThumbnailSprites, unitClass->UniqueID);
    // The model is drawn only when the table has no picture, so a class with a thumbnail of its
    // own does not cost a template load.
    if (!sprite)
        sprite = pictureFromModel(*unitClass, true);
    return orDefault(sprite, DefaultUnitClassThumbnailSprite);
}

// Goes through the same three steps as the thumbnail, but with the table, model view and default
// of the wide picture.
Ref<Texture> EngineResources::GetUnitClassRenderSpriteOrDefault(const UnitClass* unitClass) const {
    if (!unitClass)
        return orDefault(nullptr, DefaultUnitClassRenderSprite);
    Ref<Texture> sprite = find(loadedUnitRenderSprites, unitClass->UniqueID);
    if (!sprite)
        sprite = pictureFromModel(*unitClass, false);
    return orDefault(sprite, DefaultUnitClassRenderSprite);
}

// Serves both sizes from separate tables, since one class may need a thumbnail of 128 by 128 and a
// render of 512 by 288. The tables are mutable so that the const getters can fill them.
Ref<Texture> EngineResources::pictureFromModel(const UnitClass& unitClass, bool isThumbnail) const {
    OrderedMap<int, Ref<Texture>>& made = isThumbnail ? modelThumbnails : modelRenders;
    // Asks whether the id is present, not whether a picture is there, because none is a valid
    // stored answer. For a class with id 42 and no model, the first call stores none under 42 and
    // the second returns it without loading the template again.
    if (made.Contains(unitClass.UniqueID))
        return made.GetOr(unitClass.UniqueID);
    const Ref<Texture> picture = isThumbnail
                                     ? drawModel(unitClass, ModelPicture::View::Thumbnail, ThumbnailSide, ThumbnailSide)
                                     : drawModel(unitClass, ModelPicture::View::Render, RenderWidth, RenderHeight);
    // Stored even when the drawing gave none; without that, each request for such a class would
    // load its template anew.
    made[unitClass.UniqueID] = picture;
    return picture;
}

Ref<Texture> EngineResources::GetUnitThumbnailSpriteOrCargoClassSprite(const Unit& unit) const {
    // Both the cargo component and its class must be there. A pod whose class is not set is shown
    // by its unit class, like other units.
    if (const Cargo* pod = unit.CargoComponent.Get(); pod && pod->GetCargoClass())
        return GetCargoSpriteOrDefault(pod->GetCargoClass().Get());
    return GetUnitClassThumbnailSpriteOrDefault(unit.GetUnitClass().Get());
}

} // namespace gatewake
