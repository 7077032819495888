#pragma once

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace gatewake {

class Cargo;
class CargoBayItem;
class CargoClass;
class Unit;
class UnitComponentHolder;

/// A unit's cargo hold: the quantity of each cargo class aboard and the volume they fill, against the capacity of the
/// holder beside it. Every change made through `AddToCargo` is announced. It is not a ship component: it has no bay,
/// health or energy.
class CargoBayComponent : public Component {
public:
    /// Bound by the holder when it initialises.
    Ref<UnitComponentHolder> UnitComponents;
    /// Engine clock, seconds: when the contents last changed.
    double LastChangedTime = 0;

    /// Raised after the contents and the load changed, before `LastChangedTime` is stamped: the bay, the class and the
    /// change in quantity. Emptying the whole hold raises nothing.
    Event<CargoBayComponent&, CargoClass&, int> CargoAddRemove;

    /// Room without limit, for classes that take no volume.
    static constexpr int UnlimitedSpace = 2147483647;

    // Contents and space. Volumes are in the cargo classes' units.

    /// 0 when absent.
    int GetCountOf(const CargoClass& cargoClass) const;
    bool HasCargo() const;
    bool HasCargo(const CargoClass& cargoClass) const;
    bool HasCargo(const CargoClass& cargoClass, int amount) const;
    bool IsEmpty() const;
    /// The number of classes held.
    int GetDistintCount() const;
    /// The holder's `CargoCapacity`.
    float GetCapacity() const;
    float GetUsage() const { return load; }
    /// Negative after additions that ignored the capacity.
    float GetFreeSpace() const;
    float GetUsagePercent() const;
    float GetNormalizedCapacity() const;
    /// Free space over the load, not over the capacity: callers only ask whether it is above 0.
    float GetFreeSpacePercentage() const;
    /// Free space is exactly 0.
    bool IsFull() const;
    /// How many more units fit; `UnlimitedSpace` for a class without volume.
    int GetFreeSpaceFor(const CargoClass& cargoClass) const;
    /// Planned against a share of the capacity.
    int GetFreeSpaceFor(const CargoClass& cargoClass, float cargoCapacityMultiplier) const;
    bool CanChangeCargo(float additionalVolume) const;
    bool CanChangeCargo(const CargoClass& cargoClass, int quantityChange) const;
    /// None without a holder.
    Ref<Unit> GetUnit() const;

    // What is held, in the hold's own stable order; save files follow it.

    /// Only classes with a quantity of at least 1.
    const OrderedMap<Ref<CargoClass>, int>& GetCargos() const { return cargos; }
    std::vector<Ref<CargoClass>> GetCargoClasses() const;
    std::vector<CargoBayItem> GetCargoItems() const;

    // Changes.

    /// A removal takes at most what is held and always succeeds; an addition beyond the free space fails and changes
    /// nothing unless `ignoreCapacity`.
    bool AddToCargo(CargoClass& cargoType, int delta, bool ignoreCapacity);
    bool AddToCargo(CargoClass& cargoType, int amount);
    bool AddToCargo(const CargoBayItem& item);
    /// Respects the capacity, so raising a count may fail and leave it as it was.
    void SetCount(CargoClass& cargoType, int count);
    /// Tops up to `minAmount`, ignoring the capacity.
    void GiveMinCargo(CargoClass& cargoClass, int minAmount);
    /// Raises no event and leaves `LastChangedTime` alone.
    void RemoveAllCargo();
    void RemoveAllEquipment();
    /// Drops up to `quantity` in a pod behind the unit; a docked unit drops no pod.
    void EjectCargo(CargoClass& cargoClass, int quantity, bool playFx);
    /// The pod, in the unit's sector and of its faction.
    Ref<Cargo> CreateEjectedCargoItem(CargoClass& cargoClass, int quantity);

    // Valuation.

    /// Credits: reserved classes are left out.
    std::int64_t CalculateCargoValue() const;
    bool HasTradableCargos() const;
    float GetEquipmentUsage() const;

private:
    /// An ejected pod appears this many display radii behind the unit...
    static constexpr float ejectDistanceRadii = 1.2f;
    /// ...scattered by up to this much in the flight plane, in world units.
    static constexpr float ejectScatter = 2;

    /// Sums the entries afresh, so that no rounding residue builds up as cargo comes and goes.
    void recalculateLoad();
    /// Unless the unit lies outside the active sector or the engine has no such sound.
    void playEjectSound();

    OrderedMap<Ref<CargoClass>, int> cargos;
    /// The volume in use, never below 0: always the sum of quantity times volume over the entries.
    float load = 0;
};

} // namespace gatewake
