/*
 * Runs the recipes of a factory profile against the cargo bay of the same unit and reports how
 * much cargo they take and give. Init must come first: it finds the unit's component holder, which
 * leads to the bay, and builds one item per recipe. Tick then hands the elapsed time to the items,
 * which do the production themselves. The quantity queries sum over the same items and remember
 * their answers per cargo class.
 */
#include "game/economy/factories/UnitCargoFactory.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(UnitCargoFactory);

namespace {

// Entries match by class object, and repeated entries add up: 3 and 2 of the same class give 5.
template <class Part>
int quantityOf(const std::vector<Part>& parts, const CargoClass& cargoClass) {
    int quantity = 0;
    for (const Part& part : parts)
        if (part.cargoClass.Get() == &cargoClass)
            quantity += part.Quantity;
    return quantity;
}

/// The class's quantity on one side of every item's recipe, summed once for each class and kept in the cache.
template <class Part>
int cachedQuantityOf(OrderedMap<int, int>& cache, const std::vector<std::unique_ptr<CargoFactoryItem>>& items,
                     std::vector<Part> CargoFactoryProfileItem::* side, const CargoClass& cargoClass) {
    // Find yields a pointer, so a stored 0 is a hit too and a class that no recipe uses is summed
    // only once.
    if (const int* cached = cache.Find(cargoClass.UniqueId))
        return *cached;
    int quantity = 0;
    for (const std::unique_ptr<CargoFactoryItem>& item : items)
        if (item && item->GetProfile())
            quantity += quantityOf(item->GetProfile()->*side, cargoClass);
    // The total stays for the factory's lifetime. A query made before Init has filled the items
    // would store 0 for good.
    cache[cargoClass.UniqueId] = quantity;
    return quantity;
}

// Entries without a class take no room; 4 units of volume 2.5 take 10.
template <class Part>
float volumeOf(const std::vector<Part>& parts) {
    float volume = 0;
    for (const Part& part : parts)
        if (part.cargoClass)
            volume += static_cast<float>(part.Quantity) * part.cargoClass->Volume;
    return volume;
}

} // namespace

void UnitCargoFactory::Describe(Fields& fields) {
    fields("CargoFactoryProfile", cargoFactoryProfile, Optional);
}

void UnitCargoFactory::Init() {
    if (hasInit)
        return;
    // Set before the work starts, so a repeated call cannot append the recipes a second time.
    hasInit = true;
    unitComponents = GetComponent<UnitComponentHolder>();
    if (unitComponents)
        unitComponents->FactoryComponent = Ref<UnitCargoFactory>(*this);
    // Items keep pointing at their recipe inside the profile's vector, so that vector must not
    // grow or shrink while they exist.
    if (cargoFactoryProfile)
        for (const CargoFactoryProfileItem& recipe : cargoFactoryProfile->GetItems())
            items.push_back(std::make_unique<CargoFactoryItem>(recipe, *this));
    // These totals need the finished item list and are not refreshed afterwards, not even by
    // TrimInvalidUnits.
    totalInputVolume = GetTotalInputVolume();
    totalOutputVolume = GetTotalOutputVolume();
}

// The holder is cleared only if it still names this factory, so another one registered since then
// stays in place.
void UnitCargoFactory::OnDestroy() {
    if (unitComponents && unitComponents->FactoryComponent.Get() == this)
        unitComponents->FactoryComponent = nullptr;
}

// Without a holder or a bay no item is stepped, so production stands still and the time is not
// made up later.
void UnitCargoFactory::Tick(float elapsedTime) {
    if (!unitComponents || !unitComponents->cargoBayComponent)
        return;
    for (const std::unique_ptr<CargoFactoryItem>& item : items)
        if (item)
            item->Update(elapsedTime);
}

int UnitCargoFactory::GetInputQuantity(const CargoClass& cargoClass) {
    return cachedQuantityOf(inputQuantityCache, items, &CargoFactoryProfileItem::Inputs, cargoClass);
}

int UnitCargoFactory::GetOutputQuantity(const CargoClass& cargoClass) {
    return cachedQuantityOf(outputQuantityCache, items, &CargoFactoryProfileItem::Outputs, cargoClass);
}

float UnitCargoFactory::GetInputVolume(const CargoClass& cargoClass) {
    return static_cast<float>(GetInputQuantity(cargoClass)) * cargoClass.Volume;
}

float UnitCargoFactory::GetOutputVolume(const CargoClass& cargoClass) {
    return static_cast<float>(GetOutputQuantity(cargoClass)) * cargoClass.Volume;
}

float UnitCargoFactory::GetTotalInputVolume() const {
    float volume = 0;
    for (const std::unique_ptr<CargoFactoryItem>& item : items)
        if (item && item->GetProfile())
            volume += volumeOf(item->GetProfile()->Inputs);
    return volume;
}

float UnitCargoFactory::GetTotalOutputVolume() const {
    float volume = 0;
    for (const std::unique_ptr<CargoFactoryItem>& item : items)
        if (item && item->GetProfile())
            volume += volumeOf(item->GetProfile()->Outputs);
    return volume;
}

// Relies on the input volume kept by Init, so the answer is false before that. A single item with
// a real output is enough to rule the factory out; an output entry without a class or with a
// quantity of 0 is not.
bool UnitCargoFactory::IsConsumer() const {
    if (!(totalInputVolume > 0))
        return false;
    return std::none_of(items.begin(), items.end(),
                        [](const std::unique_ptr<CargoFactoryItem>& item) { return item && item->HasOutputs(); });
}

// Later items move down: dropping index 1 of three puts the old index 2 at 1. Code that pairs
// items with recipes or saved state by index must not assume the old positions afterwards.
void UnitCargoFactory::TrimInvalidUnits() {
    std::erase_if(items, [](const std::unique_ptr<CargoFactoryItem>& item) { return !item || !item->HasItems(); });
}

Ref<Unit> UnitCargoFactory::GetUnit() const {
    return unitComponents ? unitComponents->GetUnit() : Ref<Unit>();
}

} // namespace gatewake
