#pragma once

#include "game/universe/unitclasses/ShipHullType.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class ComponentBase;
class ComponentBayType;
class ComponentClass;
class Unit;
class UnitComponentHolder;

/// A slot for one ship component, on a direct child of the component holder's object. The installed component is a
/// direct child of the bay's object; the bay and the component keep each other's link.
class ComponentBay : public Component {
public:
    /// Unique within the unit: save files and the compatible-components cache refer to bays by it.
    int Id = -1;
    /// "BayType" in content.
    Ref<ComponentBayType> bayType;
    /// The designed component, installed new on a spawned unit and the measure of a modified fit.
    Ref<ComponentClass> InitialComponentClass;
    /// Stands for the unit class's hull type in the rating test when `OverrideUnitClassRating` is set.
    ShipHullType MaxClass = ShipHullType::Fighter;
    bool OverrideUnitClassRating = false;
    /// Degrees; the second value is the width of a turret's firing arc about the bay's forward direction.
    Vec3 WeaponArc{0, 90, 0};

    void Describe(Fields& fields) override;

    /// Takes the holder on the parent object; none without a parent or without a holder there.
    void FindUnit();
    /// Runs once.
    void Init();

    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    /// Lets the installed component go and moves the bay from the old holder's list to the new one's.
    void SetUnitComponents(UnitComponentHolder* value);
    Ref<ComponentBase> GetInstalledComponent() const { return installedComponent; }
    /// Gives the old component no bay and the new one this bay, which registers it with the holder.
    void SetInstalledComponent(ComponentBase* value);
    Ref<ComponentClass> GetInstalledComponentClass() const;
    Ref<Unit> GetUnit() const;
    std::string GetFriendlyName() const;

    bool IsComponentCorrectType(const ComponentClass& componentClass) const;
    /// Against the unit class's hull type.
    bool IsComponentCorrectRating(const ComponentClass& componentClass) const;
    /// The class's hull range includes the hull type, or `MaxClass` when the bay overrides it; compared as numbers.
    bool IsComponentCorrectRating(const ComponentClass& componentClass, ShipHullType unitHullType) const;
    /// For the bay's own unit.
    bool IsComponentClassCompatible(const ComponentClass& componentClass) const;
    bool IsComponentClassCompatible(const ComponentClass& componentClass, ShipHullType unitHullType) const;
    /// Compatible, and the holder takes one more of its kind; an occupied bay only when `ignoreExisting`.
    bool ComponentCanBeInstalled(const ComponentClass& componentClass, bool ignoreExisting) const;
    /// False for a component without a class.
    bool ComponentCanBeInstalled(const ComponentBase& component, bool ignoreExisting) const;

    /// Replaces any occupant with a new component of the class. Tests neither compatibility nor counts.
    Ref<ComponentBase> InstallComponent(ComponentClass& componentClass);
    void InstallInitialComponent();
    /// Only warns; it never stops an installation.
    void VerifyInitialComponent() const;
    /// The component leaves the holder at once; its object goes at the end of the frame.
    void DestroyInstalledComponent();

private:
    void Awake() override;
    void OnDestroy() override;

    bool hasInit = false;
    /// Set while the link to the installed component changes.
    bool isChangingComponent = false;
    Ref<ComponentBase> installedComponent;
    Ref<UnitComponentHolder> unitComponents;
};

} // namespace gatewake
