/*
 * Walks the unit, component, cargo and bay type catalogues and compares what the definitions ask
 * for with the pictures, models and sounds that can be loaded. `CheckContentArt` owns one list of
 * faults and passes it by reference to the check for each catalogue, which appends to it and
 * carries on, so a single run gathers the faults of all four. The picture folders are first turned
 * into sets of names by `pictureNames`, and the checks look their names up in those sets. No
 * results are kept between runs.
 */
#include "game/engine/core/ContentArtCheck.h"

#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/ContentFault.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Planet.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <set>

namespace gatewake {

namespace {

constexpr std::string_view UnitClassesFolder = "Prefabs/WorldData/UnitClasses";
constexpr std::string_view ComponentClassesFolder = "Prefabs/WorldData/ComponentClasses";
constexpr std::string_view CargoClassesFolder = "Prefabs/WorldData/CargoClasses";
constexpr std::string_view BayTypesFolder = "Prefabs/WorldData/ComponentBayTypes";
constexpr std::string_view ProjectileClassesFolder = "Prefabs/WorldData/ProjectileClasses";

// Collects the object names of the pictures in a folder, so that a check costs one set lookup per
// definition. Names must match exactly, and two pictures of the same name count as one.
std::set<std::string> pictureNames(std::string_view folder) {
    std::set<std::string> names;
    for (const Ref<Texture>& picture : Resources::LoadAll<Texture>(folder))
        names.insert(picture->GetObjectName());
    return names;
}

// A planet's body counts as a model just as a mesh does. Inactive children are searched too, so a
// part that the template keeps switched off still counts.
bool hasModel(const GameObject& activeTemplate) {
    return !activeTemplate.GetComponentsInChildren<MeshRenderer>(Inactive::Include).empty() ||
           !activeTemplate.GetComponentsInChildren<Planet>(Inactive::Include).empty();
}

/// A ship is heard where it is hit and where it flies.
void checkShipSounds(const UnitClass& unitClass, const GameObject& activeTemplate, std::vector<std::string>& faults) {
    const Ref<ActiveUnitClass> formClass = activeTemplate.GetComponent<ActiveUnitClass>();
    // The sounds are fields of `ActiveUnitClass`, so a template without that component on its own
    // object yields no sound faults.
    if (!formClass)
        return;
    const std::string& name = unitClass.GetObjectName();
    if (!formClass->HullHitAudioSource)
        faults.push_back(Format("{0}: {1}: no hull-hit sound", Resources::Where(*formClass), name));
    if (formClass->AmbientSounds.empty())
        faults.push_back(Format("{0}: {1}: no engine sound", Resources::Where(*formClass), name));
}

/// A shot is drawn by its projectile's template, not by a model of its unit class.
void checkUnitClass(const UnitClass& unitClass, const std::set<std::string>& thumbnails,
                    std::vector<std::string>& faults) {
    // A class without display data is passed over as well, which also makes the dereferences of
    // `DisplayData` below valid.
    if (unitClass.unitType == UnitType::Projectile || !unitClass.DisplayData)
        return;
    const std::string name = ContentFaultAt(unitClass, "DisplayData");
    // An empty name is no fault, since `EngineResources` then pictures the class from its model.
    // Only a name that is given but matches no picture is reported, at the place in the display
    // data where it was written.
    const std::string& thumbnail = unitClass.DisplayData->ThumbnailSpriteName;
    if (!thumbnail.empty() && !thumbnails.contains(thumbnail))
        faults.push_back(Format("{0}: {1}: no thumbnail named {2}",
                                Resources::Where(*unitClass.DisplayData, "ThumbnailSpriteName"),
                                unitClass.GetObjectName(), thumbnail));
    const std::string formName = unitClass.GetActiveUnitClassName();
    // Without a name there is nothing to load, so the check ends here and the class gets one
    // template fault instead of a string of faults that follow from it.
    if (formName.empty()) {
        faults.push_back(Format("{0}: no in-sector template", name));
        return;
    }
    // Loaded the same way as when `EngineResources` draws a class from its model, so both look at
    // the same template. It must be found before the model and sound checks, which dereference it.
    const Ref<GameObject> activeTemplate = EngineWQD::LoadActiveUnit(formName);
    if (!activeTemplate) {
        faults.push_back(Format("{0}: no in-sector template named {1}", name, formName));
        return;
    }
    // A missing model does not end the check: a ship without one still has its sounds looked at,
    // and can collect three faults from its template in one run.
    if (!hasModel(*activeTemplate))
        faults.push_back(Format("{0}: the in-sector template {1} has no model", name, formName));
    if (unitClass.unitType == UnitType::Ship)
        checkShipSounds(unitClass, *activeTemplate, faults);
}

/// Guns, launchers and lasers of every kind, tractors and mining lasers among them, are heard when they fire: a shot
/// sound, or a loop for as long as a beam holds.
bool isWeapon(const ComponentClass& componentClass) {
    return dynamic_cast<const ProjectileTurretClass*>(&componentClass) ||
           dynamic_cast<const LaserTurretClass*>(&componentClass);
}

// Checks the icon of any component class, but the firing sound of weapons alone. The two checks
// are independent, so one class can give two faults.
void checkComponentClass(const ComponentClass& componentClass, const std::set<std::string>& icons,
                         std::vector<std::string>& faults) {
    const std::string name = ContentFaultAt(componentClass);
    // The name looked up is the one the class resolves to, while the fault points at the override
    // field, where a different name can be written. There is no exemption for an empty name,
    // unlike a unit's thumbnail.
    if (!icons.contains(componentClass.GetIconSpriteName()))
        faults.push_back(Format("{0}: no icon named {1}", ContentFaultAt(componentClass, "IconSpriteNameOverride"),
                                componentClass.GetIconSpriteName()));
    // The sound fields are read through `TurretClass`, and `isWeapon` then narrows the turrets to
    // the projectile and laser kinds. Either sound is enough: a gun with just a shot sound passes,
    // and so does a beam with just a loop.
    const auto* turret = dynamic_cast<const TurretClass*>(&componentClass);
    if (turret && isWeapon(componentClass) && !turret->FireAudioPrefab && !turret->FireLoopAudioSource)
        faults.push_back(Format("{0}: no firing sound", name));
}

// Gathers the cargo classes that some projectile class uses as its ammunition. The set holds plain
// pointers and compares addresses, so a lookup succeeds only for the very object that `AmmoClass`
// refers to. Projectiles without an ammunition class add nothing.
std::set<const CargoClass*> ammunition() {
    std::set<const CargoClass*> rounds;
    for (const Ref<ProjectileClass>& projectile : Resources::LoadAll<ProjectileClass>(ProjectileClassesFolder))
        if (projectile->AmmoClass)
            rounds.insert(projectile->AmmoClass.Get());
    return rounds;
}

void checkCargo(std::vector<std::string>& faults) {
    const std::set<std::string> icons = pictureNames(EngineResources::CargoIconsFolder);
    const std::set<const CargoClass*> rounds = ammunition();
    for (const Ref<CargoClass>& cargoClass : Resources::LoadAll<CargoClass>(CargoClassesFolder)) {
        // Cargo that is neither traded nor fired may go without an icon. Ammunition that is not
        // traded still needs one, because a launcher's bay shows the icon of its rounds.
        const bool isShown = cargoClass->IsTraded || rounds.contains(cargoClass.Get());
        // Cargo has no separate icon field here: the picture must bear the name of the cargo class
        // itself, as `EngineResources` matches it.
        if (isShown && !icons.contains(cargoClass->GetObjectName()))
            faults.push_back(Format("{0}: no icon", ContentFaultAt(*cargoClass)));
    }
}

// Bay types name their icon through `GetIconSpriteName`, so several of them can share one picture.
void checkBayTypes(std::vector<std::string>& faults) {
    const std::set<std::string> icons = pictureNames(EngineResources::ComponentBayTypeIconsFolder);
    for (const Ref<ComponentBayType>& bayType : Resources::LoadAll<ComponentBayType>(BayTypesFolder))
        if (!icons.contains(bayType->GetIconSpriteName()))
            faults.push_back(Format("{0}: no bay icon", ContentFaultAt(*bayType)));
}

} // namespace

std::vector<std::string> CheckContentArt() {
    std::vector<std::string> faults;
    // Each set of picture names is built once before its loop, so the folder is not loaded again
    // for each definition.
    const std::set<std::string> thumbnails = pictureNames(EngineResources::UnitThumbnailsFolder);
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>(UnitClassesFolder))
        checkUnitClass(*unitClass, thumbnails, faults);
    const std::set<std::string> componentIcons = pictureNames(EngineResources::ComponentIconsFolder);
    for (const Ref<ComponentClass>& componentClass : Resources::LoadAll<ComponentClass>(ComponentClassesFolder))
        checkComponentClass(*componentClass, componentIcons, faults);
    checkCargo(faults);
    checkBayTypes(faults);
    return faults;
}

} // namespace gatewake
