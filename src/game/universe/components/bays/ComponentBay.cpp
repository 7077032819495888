/*
 * Keeps a bay's two links, to the holder on the parent object and to the component installed in
 * it, in step with the other ends. `Awake` and `Init` both look for the holder, and every change
 * of it goes through `SetUnitComponents`, which first frees the installed component. Every other
 * change of component goes through `SetInstalledComponent`, whose guard flag stops the component's
 * call back from starting a second change. The compatibility tests combine bay type and hull
 * range; installing does not consult them, so callers that care must ask first.
 */
#include "game/universe/components/bays/ComponentBay.h"

#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ComponentBay);

namespace {

constexpr int InstalledComponentLogLevel = 2;

/// Holds a flag up for one scope, also when the scope ends in an exception.
class ChangeGuard {
public:
    explicit ChangeGuard(bool& flag) : flag(flag) { flag = true; }
    ChangeGuard(const ChangeGuard&) = delete;
    // Lowers the flag instead of restoring its earlier value, so guards on one flag must not nest.
    // `SetInstalledComponent` ensures this by returning early while the flag is up.
    ~ChangeGuard() { flag = false; }

private:
    bool& flag;
};

std::string NameOrNone(const Ref<ComponentBase>& component) {
    return component ? component->ToString() : "NULL";
}

} // namespace

void ComponentBay::Describe(Fields& fields) {
    fields("Id", Id);
    // Optional: a bay without a type is reported when it initialises.
    fields("BayType", bayType, Optional);
    fields("InitialComponentClass", InitialComponentClass, Optional);
    fields("MaxClass", MaxClass);
    fields("OverrideUnitClassRating", OverrideUnitClassRating);
    fields("WeaponArc", WeaponArc);
}

void ComponentBay::Awake() {
    FindUnit();
}

void ComponentBay::OnDestroy() {
    // Frees the component and leaves the holder's list, so that neither keeps a link to a
    // destroyed bay.
    SetUnitComponents(nullptr);
}

void ComponentBay::FindUnit() {
    const Ref<GameObject> parent = GetGameObject().GetParent();
    // A parent without a holder passes null, which also detaches the bay from a holder it had
    // before.
    SetUnitComponents(parent ? parent->GetComponent<UnitComponentHolder>().Get() : nullptr);
}

void ComponentBay::Init() {
    if (hasInit)
        return;
    hasInit = true;
    // Looks again because the parent may have been set or changed since `Awake`; finding the same
    // holder changes nothing.
    FindUnit();
    if (!unitComponents)
        Log::Error("ComponentBay has not been parented to a Unit");
    if (!bayType)
        Log::Warning("{0}: BayType has not been set", ToString());
}

void ComponentBay::SetUnitComponents(UnitComponentHolder* value) {
    // Holds a reference for the whole call, so the new holder stays alive while the old links are
    // undone.
    const Ref<UnitComponentHolder> holder = value;
    if (holder == unitComponents)
        return;
    if (const Ref<ComponentBase> component = installedComponent) {
        // Cleared before the component is told, so a call back with null finds nothing left to
        // change.
        installedComponent = nullptr;
        // A component that already points at another bay keeps that link.
        if (component->GetBay().Get() == this)
            component->SetBay(nullptr);
    }
    // Leaves the old holder while `unitComponents` still names it; the new holder is stored before
    // the bay registers with it.
    if (unitComponents)
        unitComponents->DeregisterComponentBay(*this);
    unitComponents = holder;
    if (value)
        value->RegisterComponentBay(this);
}

void ComponentBay::SetInstalledComponent(ComponentBase* value) {
    const Ref<ComponentBase> component = value;
    // The components' side of the link calls back while it is being changed here.
    if (component == installedComponent || isChangingComponent)
        return;
    const Ref<ComponentBase> old = installedComponent;
    // Stored before either component is told, so code reached from `SetBay` already sees the new
    // occupant.
    installedComponent = component;
    {
        const ChangeGuard guard(isChangingComponent);
        // The old component is released before the new one is linked, and only if it still names
        // this bay.
        if (old && old->GetBay().Get() == this)
            old->SetBay(nullptr);
        if (value)
            value->SetBay(this);
    }
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: InstalledComponent changed from {1} to {2}", ToString(), NameOrNone(old),
                               NameOrNone(component)),
                        &GetGameObject(), InstalledComponentLogLevel);
}

Ref<ComponentClass> ComponentBay::GetInstalledComponentClass() const {
    return installedComponent ? installedComponent->GetComponentClass() : Ref<ComponentClass>();
}

Ref<Unit> ComponentBay::GetUnit() const {
    return unitComponents ? unitComponents->GetUnit() : Ref<Unit>();
}

std::string ComponentBay::GetFriendlyName() const {
    // A bay without a type falls back to its object's name, as does one whose type asks for custom
    // names.
    if (!bayType || bayType->UseCustomBayNames)
        return GetObjectName();
    return bayType->FriendlyName;
}

bool ComponentBay::IsComponentCorrectType(const ComponentClass& componentClass) const {
    // The null test matters: without it, a bay with no type would match a class with no type.
    return bayType && componentClass.componentBayType == bayType;
}

bool ComponentBay::IsComponentCorrectRating(const ComponentClass& componentClass) const {
    // An override needs no unit class, so such a bay can be rated even without a holder. Otherwise
    // a missing holder or unit class means no fit.
    if (OverrideUnitClassRating)
        return IsComponentCorrectRating(componentClass, MaxClass);
    const Ref<UnitClass> unitClass = unitComponents ? unitComponents->GetUnitClass() : Ref<UnitClass>();
    return unitClass && IsComponentCorrectRating(componentClass, unitClass->HullType);
}

bool ComponentBay::IsComponentCorrectRating(const ComponentClass& componentClass, ShipHullType unitHullType) const {
    // The override also wins over a hull type given by the caller. Both ends of the range count: a
    // class for hulls 1 to 3 fits 1 and 3 but not 4.
    const int hull = static_cast<int>(OverrideUnitClassRating ? MaxClass : unitHullType);
    return static_cast<int>(componentClass.MinHullType) <= hull && hull <= static_cast<int>(componentClass.MaxHullType);
}

bool ComponentBay::IsComponentClassCompatible(const ComponentClass& componentClass) const {
    return IsComponentCorrectType(componentClass) && IsComponentCorrectRating(componentClass);
}

bool ComponentBay::IsComponentClassCompatible(const ComponentClass& componentClass, ShipHullType unitHullType) const {
    return IsComponentCorrectType(componentClass) && IsComponentCorrectRating(componentClass, unitHullType);
}

bool ComponentBay::ComponentCanBeInstalled(const ComponentClass& componentClass, bool ignoreExisting) const {
    // `ignoreExisting` lifts only this test; type, rating and the holder's limit still apply.
    if (installedComponent && !ignoreExisting)
        return false;
    if (!IsComponentClassCompatible(componentClass))
        return false;
    // A class without a component type is refused, since the holder could not be asked about its
    // limit.
    return unitComponents && componentClass.componentType &&
           unitComponents->SupportsAdditionalComponentOfType(*componentClass.componentType);
}

bool ComponentBay::ComponentCanBeInstalled(const ComponentBase& component, bool ignoreExisting) const {
    const Ref<ComponentClass> componentClass = component.GetComponentClass();
    return componentClass && ComponentCanBeInstalled(*componentClass, ignoreExisting);
}

Ref<ComponentBase> ComponentBay::InstallComponent(ComponentClass& componentClass) {
    // The old occupant goes first, so if the class then makes no component, the bay is left empty
    // and the result is null.
    DestroyInstalledComponent();
    const Ref<GameObject> object = GameObject::Create(componentClass.GetFriendlyName());
    const Ref<ComponentBase> component = componentClass.CreateComponent(*object);
    object->SetParent(Ref<GameObject>(GetGameObject()), Keep::WorldPose);
    // Parenting keeps the world pose, so position and rotation are reset here to put the object at
    // the bay's own origin and facing.
    object->GetTransform().SetLocalPosition(Vec3{});
    object->GetTransform().SetLocalRotation(Quat::Identity);
    if (!component) {
        // A definition that makes no component: leave no empty object in the bay.
        Destroy(object);
        return {};
    }
    // Runs last, when the object is already under the bay and in place.
    component->Init();
    return component;
}

void ComponentBay::InstallInitialComponent() {
    if (InitialComponentClass)
        InstallComponent(*InitialComponentClass);
}

void ComponentBay::VerifyInitialComponent() const {
    if (!unitComponents || !InitialComponentClass)
        return;
    const ComponentClass& designed = *InitialComponentClass;
    // An occupied bay ends the check here, so it can only judge the fit before the initial
    // component is installed.
    if (installedComponent) {
        Log::Warning("{0}: Cannot install initial component. Bay is occupied", ToString());
        return;
    }
    if (!IsComponentCorrectType(designed)) {
        Log::Warning("{0}: ComponentClass \"{1}\" is not the correct type. will not install", ToString(),
                     designed.ToString());
        return;
    }
    // Unlike a wrong type, a wrong rating does not end the check, so the warning about the
    // holder's limit can follow it.
    if (!IsComponentCorrectRating(designed))
        Log::Warning("{0}: ComponentClass \"{1}\" is not the correct rating", ToString(), designed.ToString());
    if (designed.componentType && !unitComponents->SupportsAdditionalComponentOfType(*designed.componentType))
        Log::Warning("{0}: Another component of type \"{1}\" is not supported", ToString(),
                     designed.componentType->ToString());
}

void ComponentBay::DestroyInstalledComponent() {
    // This reference keeps the component valid after the bay drops its own.
    const Ref<ComponentBase> component = installedComponent;
    if (!component)
        return;
    Destroy(Ref<GameObject>(component->GetGameObject()));
    // The link is cleared by hand because the object outlives this call; otherwise the bay would
    // still count as occupied until the object is gone.
    SetInstalledComponent(nullptr);
}

} // namespace gatewake
