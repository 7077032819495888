/*
 * Counts a hold's cargo by class and keeps the volume in use beside it, so that space questions
 * need no walk over the contents. Apart from RemoveAllCargo, changes run through the
 * three-argument AddToCargo, which checks the space, updates the entry, recalculates the load,
 * raises the event and stamps the time, in that order. Ejecting takes cargo out the same way and
 * may then drop a pod into space. Capacity and unit come from the holder, without which the
 * capacity is 0.
 */
#include "game/universe/components/cargo/CargoBayComponent.h"

#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/maths/Maths.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(CargoBayComponent);

namespace {

/// How many units of a volume fit into a space: saturated, never negative, unlimited without volume.
int unitsFitting(float space, float volume) {
    if (volume <= 0)
        return CargoBayComponent::UnlimitedSpace;
    // Without the lower bound an overfull hold would give a negative count: space -5 and volume 2
    // make -2.5, returned as 0.
    return std::max(0, ToInt(static_cast<double>(space) / volume));
}

} // namespace

// Contents and space.

int CargoBayComponent::GetCountOf(const CargoClass& cargoClass) const {
    // The map's keys refer to non-const classes, so the const is cast away for the lookup alone.
    return cargos.GetOr(Ref<CargoClass>(const_cast<CargoClass*>(&cargoClass)), 0);
}

bool CargoBayComponent::HasCargo() const {
    return !cargos.IsEmpty();
}

bool CargoBayComponent::HasCargo(const CargoClass& cargoClass) const {
    return GetCountOf(cargoClass) > 0;
}

bool CargoBayComponent::HasCargo(const CargoClass& cargoClass, int amount) const {
    return GetCountOf(cargoClass) >= amount;
}

bool CargoBayComponent::IsEmpty() const {
    return cargos.IsEmpty();
}

int CargoBayComponent::GetDistintCount() const {
    return cargos.Count();
}

float CargoBayComponent::GetCapacity() const {
    return UnitComponents ? UnitComponents->CargoCapacity : 0;
}

float CargoBayComponent::GetFreeSpace() const {
    return GetCapacity() - load;
}

// A fraction: load 30 of capacity 120 gives 0.25, and an overfull hold gives more than 1.
float CargoBayComponent::GetUsagePercent() const {
    return load / GetCapacity();
}

float CargoBayComponent::GetNormalizedCapacity() const {
    return load / GetCapacity();
}

float CargoBayComponent::GetFreeSpacePercentage() const {
    return GetFreeSpace() / load;
}

bool CargoBayComponent::IsFull() const {
    return GetFreeSpace() == 0;
}

int CargoBayComponent::GetFreeSpaceFor(const CargoClass& cargoClass) const {
    return unitsFitting(GetFreeSpace(), cargoClass.Volume);
}

// Capacity 100 at 0.5 with load 30 leaves 20, which is room for 5 units of volume 4.
int CargoBayComponent::GetFreeSpaceFor(const CargoClass& cargoClass, float cargoCapacityMultiplier) const {
    return unitsFitting(GetCapacity() * cargoCapacityMultiplier - load, cargoClass.Volume);
}

// A removal is allowed even if the hold stays overfull: with capacity 100 and load 130, -10 passes
// and +1 fails. Removing more than the load fails.
bool CargoBayComponent::CanChangeCargo(float additionalVolume) const {
    const float changed = load + additionalVolume;
    if (changed < 0)
        return false;
    return changed <= GetCapacity() || additionalVolume < 0;
}

bool CargoBayComponent::CanChangeCargo(const CargoClass& cargoClass, int quantityChange) const {
    // Widened before the sign is turned, because the smallest int has no positive counterpart in
    // int.
    if (quantityChange < 0)
        return GetCountOf(cargoClass) >= -static_cast<std::int64_t>(quantityChange);
    return GetFreeSpaceFor(cargoClass) >= quantityChange;
}

Ref<Unit> CargoBayComponent::GetUnit() const {
    return UnitComponents ? UnitComponents->GetUnit() : Ref<Unit>();
}

// What is held.

std::vector<Ref<CargoClass>> CargoBayComponent::GetCargoClasses() const {
    std::vector<Ref<CargoClass>> classes;
    classes.reserve(cargos.Count());
    for (const auto& [cargoClass, quantity] : cargos)
        classes.push_back(cargoClass);
    return classes;
}

std::vector<CargoBayItem> CargoBayComponent::GetCargoItems() const {
    std::vector<CargoBayItem> items;
    items.reserve(cargos.Count());
    for (const auto& [cargoClass, quantity] : cargos)
        items.emplace_back(cargoClass, quantity);
    return items;
}

// Changes.

bool CargoBayComponent::AddToCargo(CargoClass& cargoType, int delta, bool ignoreCapacity) {
    // Nothing changes, so no event is raised and the time stays.
    if (delta == 0)
        return true;
    const int held = GetCountOf(cargoType);
    // With 3 held, a delta of -5 becomes -3, so the count can't fall below 0.
    if (delta < 0 && held < -static_cast<std::int64_t>(delta))
        delta = -held;
    const float volumeChange = static_cast<float>(delta) * cargoType.Volume;
    // Also tested in whole units, as `GetFreeSpaceFor` counts them, so that what it promises is always accepted even
    // where the volumes round the other way.
    const bool fits =
        volumeChange <= 0 || ignoreCapacity || volumeChange <= GetFreeSpace() || delta <= GetFreeSpaceFor(cargoType);
    if (!fits) {
        if (LogWrapper::LogMsgs())
            Log::Warning("Failed to cargo of unit {0}. Usage would exceed available space", FormatValue(GetUnit()));
        return false;
    }
    // Adding 10 to 2147483640 stops at 2147483647, and the event below then reports 7, not 10.
    const int changed = SaturateToInt(static_cast<std::int64_t>(held) + delta);
    const Ref<CargoClass> key(&cargoType);
    // Removing the entry at 0 keeps the map free of empty classes, which HasCargo and IsEmpty rely
    // on.
    if (changed < 1)
        cargos.Remove(key);
    else
        cargos[key] = changed;
    recalculateLoad();
    CargoAddRemove.Raise(*this, cargoType, std::max(changed, 0) - held);
    LastChangedTime = Time::Now();
    return true;
}

bool CargoBayComponent::AddToCargo(CargoClass& cargoType, int amount) {
    return AddToCargo(cargoType, amount, false);
}

bool CargoBayComponent::AddToCargo(const CargoBayItem& item) {
    return AddToCargo(*item.cargoClass, item.Quantity, false);
}

// Goes through AddToCargo for its checks and event. Count -2 with 3 held gives delta -5, which is
// cut to -3 and removes the entry.
void CargoBayComponent::SetCount(CargoClass& cargoType, int count) {
    AddToCargo(cargoType, SaturateToInt(static_cast<std::int64_t>(count) - GetCountOf(cargoType)));
}

void CargoBayComponent::GiveMinCargo(CargoClass& cargoClass, int minAmount) {
    const int held = GetCountOf(cargoClass);
    if (held < minAmount)
        AddToCargo(cargoClass, minAmount - held, true);
}

void CargoBayComponent::RemoveAllCargo() {
    cargos.Clear();
    load = 0;
}

void CargoBayComponent::RemoveAllEquipment() {
    // Collected first, since SetCount removes entries from the map and would disturb a walk over
    // it.
    std::vector<Ref<CargoClass>> equipment;
    for (const auto& [cargoClass, quantity] : cargos)
        if (cargoClass->IsEquipment)
            equipment.push_back(cargoClass);
    for (const Ref<CargoClass>& cargoClass : equipment)
        SetCount(*cargoClass, 0);
}

// The cargo leaves the hold before the pod is made, and also when the unit is docked or absent and
// no pod follows. A quantity of 0 or less ejects nothing.
void CargoBayComponent::EjectCargo(CargoClass& cargoClass, int quantity, bool playFx) {
    const int ejected = std::min(GetCountOf(cargoClass), quantity);
    const Ref<Unit> unit = GetUnit();
    if (ejected > 0) {
        AddToCargo(cargoClass, -ejected, false);
        if (unit && !unit->IsDocked())
            CreateEjectedCargoItem(cargoClass, ejected);
    }
    if (playFx)
        playEjectSound();
}

// Only makes the pod; taking the cargo out of the hold is left to the caller. The unit must exist,
// as it is used without a test.
Ref<Cargo> CargoBayComponent::CreateEjectedCargoItem(CargoClass& cargoClass, int quantity) {
    Unit& unit = *GetUnit();
    const Vec3 back = -unit.GetTransform().GetForward();
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const float radius = unitClass ? unitClass->GetShieldRingRadius() : 0.0f;
    const Vec3 scatter = Maths::RandomXZDirection() * (Random::Shared().Value() * ejectScatter);
    // With a ring radius of 10 the pod appears 12 units behind the unit, shifted by the scatter of
    // up to 2; without a unit class the radius is 0 and only the scatter separates them.
    const Vec3 position = unit.GetTransform().GetPosition() + back * (radius * ejectDistanceRadii) + scatter;
    const Ref<Cargo> pod = unit.CreateCargoItem(&cargoClass, quantity, position);
    const Ref<Unit> podUnit = pod ? pod->GetComponent<Unit>() : Ref<Unit>();
    if (!podUnit)
        return pod;
    podUnit->SetFaction(unit.GetFaction().Get());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return pod;
    const GameSettings& settings = engine->GetGameSettings();
    if (unit.IsActiveInEngine() && podUnit->GetRBody())
        podUnit->GetRBody()->AddForce(back * settings.EjectCargoForce);
    // The expiry is a point on the scenario clock, not a duration: ejected at 500 with a lifetime
    // of 60, the pod gets 560.
    if (podUnit->IsOwnedByPlayer())
        pod->SetExpiryTime(engine->ScenarioElapsedTime + settings.CargoPlayerEjectedLifetime);
    return pod;
}

void CargoBayComponent::playEjectSound() {
    const Ref<Unit> unit = GetUnit();
    if (!unit || !unit->IsInActiveScene())
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !engine->EjectCargoAudioSourcePrefab)
        return;
    // A fresh copy rather than a pooled source: the sound plays from the hold itself.
    const Ref<AudioSource> sound = Instantiate(engine->EjectCargoAudioSourcePrefab);
    sound->GetTransform().SetPosition(GetTransform().GetPosition());
    sound->Play();
}

// Valuation.

std::int64_t CargoBayComponent::CalculateCargoValue() const {
    std::int64_t value = 0;
    for (const auto& [cargoClass, quantity] : cargos)
        if (!cargoClass->IsReserved)
            value += static_cast<std::int64_t>(cargoClass->BasePrice) * quantity;
    return value;
}

bool CargoBayComponent::HasTradableCargos() const {
    for (const auto& [cargoClass, quantity] : cargos)
        if (cargoClass->IsTraded && quantity > 0)
            return true;
    return false;
}

float CargoBayComponent::GetEquipmentUsage() const {
    float usage = 0;
    for (const auto& [cargoClass, quantity] : cargos)
        if (cargoClass->IsEquipment)
            usage += static_cast<float>(quantity) * cargoClass->Volume;
    return usage;
}

// Summed in double and narrowed once at the end. Quantities are at least 1, so only a class with
// negative volume could bring the sum below 0.
void CargoBayComponent::recalculateLoad() {
    double sum = 0;
    for (const auto& [cargoClass, quantity] : cargos)
        sum += static_cast<double>(quantity) * cargoClass->Volume;
    load = std::max(0.0f, static_cast<float>(sum));
}

} // namespace gatewake
