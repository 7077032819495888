/*
 * Sets up a unit's equipment, keeps the lists of its bays and components, and answers questions
 * about the fit. `Init` links the unit first, then initialises the bays and the other parts found
 * on or below the object. Bays and components enter through the register calls, and each new
 * component triggers a sort, so walks over the list follow recharge order. The fit checks compare
 * the installed components with the bays' designs and the kinds' limits. `IsModified` holds the
 * last result of `RefreshIsModded` and does not follow a refit by itself.
 */
#include "game/universe/components/holder/UnitComponentHolder.h"

#include "game/economy/factories/UnitCargoFactory.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(UnitComponentHolder);

namespace {

constexpr int ListCapacity = 10;
constexpr int ReorderScratchCapacity = 20;

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T& item) {
    // The const_cast only builds a reference to compare with; the item is not changed. The match
    // is by identity, not by content.
    return std::find(list.begin(), list.end(), Ref<T>(const_cast<T*>(&item))) != list.end();
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const T& item) {
    // Erasing the first match is enough, since the register calls never list an item twice. An
    // absent item leaves the list as it is.
    const auto found = std::find(list.begin(), list.end(), Ref<T>(const_cast<T*>(&item)));
    if (found != list.end())
        list.erase(found);
}

} // namespace

std::vector<Ref<ComponentBase>> UnitComponentHolder::reorderScratch;
std::vector<Ref<Person>> UnitComponentHolder::crewScratch;
const StaticReset UnitComponentHolder::staticReset{[] {
    reorderScratch.clear();
    crewScratch.clear();
}};

void UnitComponentHolder::Describe(Fields& fields) {
    fields("CargoCapacity", CargoCapacity, NotNegative);
    fields("ScanRange", ScanRange);
    // Optional: a template may place a pilot aboard.
    fields("Pilot", pilot, Optional);
}

void UnitComponentHolder::Init() {
    if (hasInit)
        return;
    // Set before the work, so that a call arriving here during initialisation returns at once.
    hasInit = true;
    bays.reserve(ListCapacity);
    unitComponents.reserve(ListCapacity);
    engine = EngineWQD::GetInstance();
    SetUnit(GetComponent<Unit>().Get());
    if (unit && unit->GetUnitType() == UnitType::Ship)
        AutoAssignShipName();
    cargoBayComponent = GetComponent<CargoBayComponent>();
    // Linked before the bays initialise, so that anything they set off can already get from the
    // cargo bay to its holder.
    if (cargoBayComponent)
        cargoBayComponent->UnitComponents = Ref<UnitComponentHolder>(*this);
    for (const Ref<ComponentBay>& bay : FindComponentBays())
        bay->Init();
    unitTrader = GetComponent<CargoTrader>();
    if (unitTrader)
        unitTrader->Init();
    if (const Ref<UnitComponentTrader> componentTrader = GetComponent<UnitComponentTrader>())
        componentTrader->Init();
    if (const Ref<UnitCargoFactory> factory = GetComponent<UnitCargoFactory>())
        factory->Init();
    if (const Ref<UnitHangar> hangar = GetComponentInChildren<UnitHangar>(Inactive::Include))
        hangar->Init();
    // The data writes the pilot straight into the field, past `SetPilot`, so the change handler
    // has to be run here, with no previous pilot.
    if (pilot)
        OnPilotChanged(nullptr);
}

void UnitComponentHolder::SetUnit(Unit* value) {
    if (Ref<Unit>(value) == unit)
        return;
    // Stored before the unit is told, so that a call back with the same unit ends at the check
    // above.
    unit = value;
    if (!value)
        return;
    value->SetComponents(this);
    if (value->GetSector())
        OnUnitChangedScene(nullptr);
}

Ref<UnitClass> UnitComponentHolder::GetUnitClass() const {
    return unit ? unit->GetUnitClass() : Ref<UnitClass>();
}

std::vector<Ref<ComponentBay>> UnitComponentHolder::FindComponentBays() const {
    // Only direct children count; a bay nested deeper is not found.
    return GetGameObject().GetComponentsInDirectChildren<ComponentBay>();
}

void UnitComponentHolder::FindAndInitBays() {
    for (const Ref<ComponentBay>& bay : FindComponentBays())
        bay->Init();
}

void UnitComponentHolder::RegisterComponentBay(ComponentBay* bay) {
    if (!bay)
        throw std::invalid_argument("bay");
    if (!Contains(bays, *bay))
        bays.push_back(bay);
}

void UnitComponentHolder::DeregisterComponentBay(ComponentBay& bay) {
    Remove(bays, bay);
}

void UnitComponentHolder::RegisterComponent(ComponentBase* component) {
    if (!component)
        throw std::invalid_argument("component");
    // Returning here also spares the sort, so registering a component again changes neither the
    // order nor the numbers.
    if (Contains(unitComponents, *component))
        return;
    unitComponents.push_back(component);
    // The sort asks the component for its class, so the class must be bound before registration;
    // otherwise the component ranks as priority 0.
    OrderUnitComponentsByRechargePriority();
}

void UnitComponentHolder::DeregisterComponent(ComponentBase& component) {
    // The remaining numbers are not rewritten: taking the middle one out of 3, 2, 1 leaves 3 and
    // 1, still descending, until the next sort.
    Remove(unitComponents, component);
}

void UnitComponentHolder::InstallDefaultComponents() {
    // A copy: installing replaces components, never bays, but the walk must not depend on that.
    const std::vector<Ref<ComponentBay>> registered = bays;
    for (const Ref<ComponentBay>& bay : registered)
        if (bay)
            InstallBayDefaultComponent(*bay);
}

void UnitComponentHolder::InstallBayDefaultComponent(ComponentBay& bay) {
    bay.VerifyInitialComponent();
    bay.InstallInitialComponent();
    // Read back from the bay after installing, because a bay may end up with no component to
    // charge.
    if (const Ref<ComponentBase> installed = bay.GetInstalledComponent())
        installed->RechargeFull();
}

int UnitComponentHolder::CountComponentsOfType(const ComponentType& componentType) const {
    return static_cast<int>(std::count_if(unitComponents.begin(), unitComponents.end(), [&](const auto& component) {
        if (!component)
            return false;
        const Ref<ComponentClass> componentClass = component->GetComponentClass();
        // Kinds are compared as objects, so two kinds with equal names count separately.
        return componentClass && componentClass->componentType.Get() == &componentType;
    }));
}

bool UnitComponentHolder::SupportsAdditionalComponentOfType(const ComponentType& componentType) const {
    const int count = CountComponentsOfType(componentType);
    return count + 1 >= componentType.MinCount && count < componentType.MaxCount;
}

bool UnitComponentHolder::VerifyHasRequiredComponents() const {
    bool allPresent = true;
    // The engine holds the list of kinds, so without it there is nothing to check and the fit
    // passes.
    if (!engine)
        return allPresent;
    for (const Ref<ComponentType>& componentType : engine->ComponentsTypes) {
        if (!componentType)
            continue;
        // Walking the engine's kinds rather than the installed components also catches a kind with
        // a count of 0. The loop goes on after a failure so that each one is logged.
        const int count = CountComponentsOfType(*componentType);
        if (count >= componentType->MinCount && count <= componentType->MaxCount)
            continue;
        Log::Warning("{0}: unit does not have required count of component type \"{1}\". Current Count: {2}, Min: {3}, "
                     "Max: {4}",
                     ToString(), componentType->ToString(), count, componentType->MinCount, componentType->MaxCount);
        allPresent = false;
    }
    return allPresent;
}

bool UnitComponentHolder::CalculateIsModded() const {
    return std::any_of(bays.begin(), bays.end(), [](const Ref<ComponentBay>& bay) {
        if (!bay)
            return false;
        const Ref<ComponentClass> installedClass = bay->GetInstalledComponentClass();
        // A bay with a design counts as modified when it is empty or holds another class; a bay
        // without one counts as soon as anything is installed.
        if (bay->InitialComponentClass)
            return !bay->GetInstalledComponent() || installedClass != bay->InitialComponentClass;
        return static_cast<bool>(bay->GetInstalledComponent());
    });
}

void UnitComponentHolder::RefreshIsModded() {
    IsModified = CalculateIsModded();
}

std::string UnitComponentHolder::GetClassAndSeriesName(bool shortName, bool showModifications) const {
    const Ref<UnitClass> unitClass = GetUnitClass();
    std::string name = unitClass ? unitClass->GetClassAndSeriesName(shortName) : std::string();
    if (IsModified && showModifications)
        name += "+";
    return name;
}

Ref<ComponentBay> UnitComponentHolder::GetBayById(int id) const {
    for (const Ref<ComponentBay>& bay : bays)
        if (bay && bay->Id == id)
            return bay;
    return {};
}

Ref<ComponentBay> UnitComponentHolder::GetBayByName(std::string_view name) const {
    for (const Ref<ComponentBay>& bay : bays)
        if (bay && bay->GetObjectName() == name)
            return bay;
    return {};
}

void UnitComponentHolder::OnUnitActive() {
    // Walks a copy, so that a component attaching or detaching during its callback cannot
    // invalidate the loop. One removed midway still gets its call.
    const std::vector<Ref<ComponentBase>> components = unitComponents;
    for (const Ref<ComponentBase>& component : components)
        if (component)
            component->OnUnitActive();
}

void UnitComponentHolder::OnUnitInactive() {
    const std::vector<Ref<ComponentBase>> components = unitComponents;
    for (const Ref<ComponentBase>& component : components)
        if (component)
            component->OnUnitInactive();
}

void UnitComponentHolder::Validate() const {
    std::vector<int> reported;
    for (std::size_t i = 0; i < bays.size(); ++i) {
        if (!bays[i])
            continue;
        const int id = bays[i]->Id;
        // Gives one message per id: when three bays share id 7, the first logs it and the other
        // two stop here.
        if (std::find(reported.begin(), reported.end(), id) != reported.end())
            continue;
        // Later bays are enough to look at, since a match with an earlier one has already been
        // reported.
        const bool shared = std::any_of(bays.begin() + static_cast<std::ptrdiff_t>(i) + 1, bays.end(),
                                        [id](const Ref<ComponentBay>& other) { return other && other->Id == id; });
        if (!shared)
            continue;
        reported.push_back(id);
        Log::Error("Unit {0} has bays with a duplicate bay id: {1}", GetObjectName(), id);
    }
}

void UnitComponentHolder::CleanupUnit() {
    // `OnDestroy` runs this too, possibly after an explicit call, so both steps must bear being
    // repeated.
    SetDockedInHangarBay(nullptr);
    RemoveShipNameIndex();
}

void UnitComponentHolder::OnDestroy() {
    CleanupUnit();
}

// Kinds with priorities 5, 10, 5 end up as 10, 5, 5 and are numbered 3, 2, 1; the two equal ones
// keep their order. An empty entry ranks as 0 and still uses up a number. All holders share the
// scratch list, so nothing called during the sort may lead back here.
void UnitComponentHolder::OrderUnitComponentsByRechargePriority() {
    reorderScratch.clear();
    reorderScratch.reserve(ReorderScratchCapacity);
    reorderScratch.assign(unitComponents.begin(), unitComponents.end());
    std::stable_sort(reorderScratch.begin(), reorderScratch.end(),
                     [](const auto& a, const auto& b) { return typePriority(a) > typePriority(b); });
    unitComponents.assign(reorderScratch.begin(), reorderScratch.end());
    // Emptied at once so that the static list holds no components between calls; its capacity
    // stays for the next sort.
    reorderScratch.clear();
    const int count = static_cast<int>(unitComponents.size());
    for (int i = 0; i < count; ++i)
        if (unitComponents[i])
            unitComponents[i]->RechargePriority = count - i;
}

// A component without a class or kind gets 0, which places it after kinds with positive priorities
// and before negative ones.
int UnitComponentHolder::typePriority(const Ref<ComponentBase>& component) {
    if (!component)
        return 0;
    const Ref<ComponentClass> componentClass = component->GetComponentClass();
    if (!componentClass || !componentClass->componentType)
        return 0;
    return componentClass->componentType->RechargePriority;
}

} // namespace gatewake
