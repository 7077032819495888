// The state that a unit's parts have gained since the unit was made, keyed by unit id, each writer beside its
// reader: capacitor charge, cloak, components switched off, engine throttle, cargo, shield facings, component health,
// the motion of the ships in the active sector and hull state. Most sections list only what is away from its resting
// value, so that a quiet universe saves small. They are read once every bay has its component.

#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentHolderExtensions.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Vec3.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace gatewake {

namespace {

// The fewest bytes that one entry of a section can take, handed to ReadCount when its count is
// read. An entry with an inner list is measured at its shortest, with that list empty. A field
// added to a record changes the size here as well as the writer and the reader.
constexpr std::size_t IdBytes = 4;
/// An id and a float, or two ids.
constexpr std::size_t IdAndValueBytes = 4 + 4;
/// An id and a count, or a cargo class and a quantity, or a bay and a health.
constexpr std::size_t IdAndCountBytes = 4 + 4;
/// An id and no facings.
constexpr std::size_t ShieldEntryBytes = 4 + 1;
/// An id, a velocity and a turn.
constexpr std::size_t ActiveUnitBytes = 4 + 12 + 4;
/// An id, the destroyed flag, the damage and the health.
constexpr std::size_t DestructableBytes = 4 + 1 + 4 + 4;

// The text comes from the reader class, so these sections and ReadNamedUnits report a missing unit
// in the same words.
void logMissingUnit(int id) {
    Log::Write(LogLevel::Error, SaveGameReader160::MissingUnitMessage(id));
}

// Takes the unit first, although the message names the bay first. Both are plain ints, so a call
// with the two swapped would still compile.
void logMissingBay(int unitId, int bayId) {
    Log::Error("Cannot find bay ID:{0} on unit ID {1}", bayId, unitId);
}

void logMissingBayComponent(int unitId, int bayId) {
    Log::Error("Expecting to have component in bay ID:{0} on unit ID {1}", bayId, unitId);
}

/// The written units whose component holder passes the test, in the engine's order.
std::vector<Ref<Unit>> unitsWhoseHolder(const EngineWQD& engine,
                                        const std::function<bool(const UnitComponentHolder&)>& test) {
    std::vector<Ref<Unit>> units;
    // Starting from the writable units means that every id listed through this helper also has a
    // record in the units section, where the reader can find it again.
    for (const Ref<Unit>& unit : SaveGameWriter160::GetWritableUnits(engine)) {
        const Ref<UnitComponentHolder> holder = unit->GetComponents();
        // The holder is checked before the test runs, because the test gets a reference. The tests
        // therefore look only at the component they care about.
        if (IsSaved(holder.Get()) && test(*holder))
            units.push_back(unit);
    }
    return units;
}

/// The ships of the active sector, in its order; none without an active sector.
std::vector<Ref<Unit>> activeSectorShips(const EngineWQD& engine) {
    std::vector<Ref<Unit>> ships;
    const Ref<Sector> sector = engine.GetActiveSector();
    // No active sector and no ship list for the type both end as a null pointer here, so one check
    // covers both and the callers write a count of zero.
    const std::vector<Ref<Unit>>* listed = sector ? sector->GetUnitsByType(UnitType::Ship) : nullptr;
    if (!listed)
        return ships;
    for (const Ref<Unit>& ship : *listed)
        if (IsSaved(ship.Get()))
            ships.push_back(ship);
    // The sector lists its ships in the order they came, which a load makes the order of the file: by id, a game
    // saves as the same bytes before and after it is loaded.
    std::ranges::sort(ships, {}, [](const Ref<Unit>& ship) { return ship->UniqueId; });
    return ships;
}

/// The holder that an entry of a found unit must have to be applied; the file does not fit the game without it.
UnitComponentHolder& requireHolder(BinaryReader& reader, const Unit& unit, std::string_view section) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    // The code relies on Fail not returning: the holder is dereferenced right after it. A missing
    // holder thus ends the load, while a missing unit is in most sections only logged.
    if (!holder)
        reader.Fail(Format("{0} of unit {1}, which has no component holder", section, unit.UniqueId));
    return *holder;
}

/// The component in a bay that an entry names, or none after the message for a missing bay or an empty one.
Ref<ComponentBase> findBayComponent(const UnitComponentHolder& holder, int unitId, int bayId) {
    // Neither outcome stops the load. Both callers have read their whole entry before they come
    // here, so they can drop it and go on with the next one.
    const Ref<ComponentBay> bay = holder.GetBayById(bayId);
    if (!bay) {
        logMissingBay(unitId, bayId);
        return nullptr;
    }
    const Ref<ComponentBase> component = bay->GetInstalledComponent();
    if (!component)
        logMissingBayComponent(unitId, bayId);
    return component;
}

// Each unit passed in must have a holder, and that holder the component which the value function
// reads, since neither is checked here. The callers see to it with the filter that builds their
// list.
void writeIdAndFloat(BinaryWriter& writer, const std::vector<Ref<Unit>>& units,
                     const std::function<float(const UnitComponentHolder&)>& value) {
    // The count goes first, then 8 bytes for each unit: three units make 4 + 3 * 8 = 28 bytes. The
    // order of the fields must match readIdAndFloat.
    writer.WriteInt32(static_cast<int>(units.size()));
    for (const Ref<Unit>& unit : units) {
        writer.WriteInt32(unit->UniqueId);
        writer.WriteFloat32(value(*unit->GetComponents()));
    }
}

/// Reads the entries of a section of (unit id, float) and hands the value of each found unit on.
void readIdAndFloat(BinaryReader& reader, EngineWQD& engine, const std::function<void(Unit&, float)>& apply) {
    const int count = reader.ReadCount(IdAndValueBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        // The value is read before the unit is looked up, so that an entry for a missing unit is
        // still consumed in full and the next one starts at its id.
        const float value = reader.ReadFiniteFloat32();
        if (const Ref<Unit> unit = engine.GetUnitByid(id))
            apply(*unit, value);
        else
            logMissingUnit(id);
    }
}

} // namespace

// ---- Capacitor charges ----

void SaveGameWriter160::WriteUnitCapactorCharges(BinaryWriter& writer, EngineWQD& engine) {
    // A unit with no capacitor or a full one is left out, and the reader touches only listed
    // units. The null check here is also what lets the value function below use the capacitor
    // without one.
    const std::vector<Ref<Unit>> units = unitsWhoseHolder(engine, [](const UnitComponentHolder& holder) {
        return holder.Capacitor && !holder.Capacitor->IsFullyCharged();
    });
    writeIdAndFloat(writer, units,
                    [](const UnitComponentHolder& holder) { return holder.Capacitor->GetChargeNormalized(); });
}

void SaveGameReader160::ReadUnitCapacitorCharges(BinaryReader& reader, EngineWQD& engine) {
    readIdAndFloat(reader, engine, [](Unit& unit, float charge) {
        const Ref<UnitComponentHolder> holder = unit.GetComponents();
        // A unit that is found but has no capacitor costs only its own entry: the float is already
        // read, so the message is enough and the section goes on.
        if (holder && holder->Capacitor)
            holder->Capacitor->SetChargeNormalized(charge);
        else
            Log::Error("Expecting to have capacitor component on unit ID {0}", unit.UniqueId);
    });
}

// ---- Cloak states ----

void SaveGameWriter160::WriteUnitCloakStates(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Unit>> units = unitsWhoseHolder(engine, [](const UnitComponentHolder& holder) {
        // Only the fully cloaked state is recorded; a unit in any other state is left out like one
        // without a cloak. Being on the list is the whole record, so an entry is just the id.
        return holder.cloakComponent && holder.cloakComponent->GetState() == CloakState::Cloaked;
    });
    writer.WriteInt32(static_cast<int>(units.size()));
    for (const Ref<Unit>& unit : units)
        writer.WriteInt32(unit->UniqueId);
}

void SaveGameReader160::ReadUnitCloakStates(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(IdBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const Ref<Unit> unit = engine.GetUnitByid(id);
        if (!unit) {
            logMissingUnit(id);
            continue;
        }
        const Ref<UnitComponentHolder> holder = unit->GetComponents();
        if (holder && holder->cloakComponent)
            holder->cloakComponent->SetState(CloakState::Cloaked);
        else
            Log::Error("Expecting to have cloak component on unit ID {0}", id);
    }
}

// ---- Powered-down components ----

void SaveGameWriter160::WritePoweredDownComponents(BinaryWriter& writer, EngineWQD& engine) {
    // The number of entries is known only after all components have been walked, so a zero holds
    // its place and is patched at the end. Nothing may be written to this section before that
    // position is taken.
    const std::size_t countPosition = writer.GetPosition();
    writer.WriteInt32(0);
    int count = 0;
    // The test accepts every holder; the helper is used here only for its selection of writable
    // units that have one.
    for (const Ref<Unit>& unit : unitsWhoseHolder(engine, [](const UnitComponentHolder&) { return true; })) {
        for (const Ref<ComponentBase>& component : unit->GetComponents()->GetUnitComponents()) {
            // A component is listed when its user switch is off, whatever else may keep it from
            // running.
            if (!component || component->GetUserPowered())
                continue;
            const Ref<ComponentBay> bay = component->GetBay();
            writer.WriteInt32(unit->UniqueId);
            // A component without a bay is written with -1, which keeps each entry at two ints and
            // in step with the count.
            writer.WriteInt32(bay ? bay->Id : -1);
            ++count;
        }
    }
    // The count is of components, not of units: one unit with two switched off and another with
    // one give 3, followed by three entries of 8 bytes that repeat the first unit's id.
    writer.PatchInt32(countPosition, count);
}

void SaveGameReader160::ReadPoweredDownComponents(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(IdAndValueBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const int bayId = reader.ReadInt32();
        const Ref<Unit> unit = engine.GetUnitByid(id);
        if (!unit) {
            logMissingUnit(id);
            continue;
        }
        // A missing unit was skipped above, but a unit without a holder ends the load. An unknown
        // or empty bay is again only logged, by findBayComponent.
        const UnitComponentHolder& holder = requireHolder(reader, *unit, "a switched-off component");
        if (const Ref<ComponentBase> component = findBayComponent(holder, id, bayId))
            component->SetUserPowered(false);
    }
}

// ---- Engine throttles ----

void SaveGameWriter160::WriteUnitEngineThrottles(BinaryWriter& writer, EngineWQD& engine) {
    // Throttles are kept only for ships of the active sector, not for all writable units. The list
    // comes in id order from activeSectorShips, as it does for WriteActiveUnits.
    std::vector<Ref<Unit>> ships;
    for (const Ref<Unit>& ship : activeSectorShips(engine)) {
        const Ref<UnitComponentHolder> holder = ship->GetComponents();
        // Zero is the resting value and is left out; a negative throttle counts as set and is
        // written. The engine check also covers the dereference in the value function below.
        if (holder && holder->EngineComponent && holder->EngineComponent->GetEngineThrottle() != 0)
            ships.push_back(ship);
    }
    writeIdAndFloat(writer, ships,
                    [](const UnitComponentHolder& holder) { return holder.EngineComponent->GetEngineThrottle(); });
}

void SaveGameReader160::ReadUnitEngineThrottles(BinaryReader& reader, EngineWQD& engine) {
    readIdAndFloat(reader, engine, [](Unit& unit, float throttle) {
        const Ref<UnitComponentHolder> holder = unit.GetComponents();
        if (holder && holder->EngineComponent)
            holder->EngineComponent->SetEngineThrottle(throttle);
        else
            Log::Error("Unable to apply throttle for unit {0}. No engine component", unit.ToString());
    });
}

// ---- Unit cargos ----

void SaveGameWriter160::WriteUnitCargos(BinaryWriter& writer, EngineWQD& engine) {
    // Empty bays are left out, so a listed unit normally has at least one item, though the format
    // allows a count of zero.
    const std::vector<Ref<Unit>> units = unitsWhoseHolder(engine, [](const UnitComponentHolder& holder) {
        return holder.cargoBayComponent && holder.cargoBayComponent->HasCargo();
    });
    writer.WriteInt32(static_cast<int>(units.size()));
    for (const Ref<Unit>& unit : units) {
        writer.WriteInt32(unit->UniqueId);
        const std::vector<CargoBayItem> items = unit->GetComponents()->cargoBayComponent->GetCargoItems();
        // The inner count lets the reader find the next unit. A unit with two items takes 4 + 4 +
        // 2 * 8 = 24 bytes: its id, the count, and a class id and quantity for each item.
        writer.WriteInt32(static_cast<int>(items.size()));
        for (const CargoBayItem& item : items) {
            BinaryWriterExtensions::WriteCargoClassId(writer, item.cargoClass.Get());
            writer.WriteInt32(item.Quantity);
        }
    }
}

void SaveGameReader160::ReadUnitCargos(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(IdAndCountBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const Ref<Unit> unit = engine.GetUnitByid(id);
        // Unlike the sections above, this one does not skip a missing unit: the load ends here,
        // and so it does for a unit without a holder or a cargo bay.
        if (!unit)
            reader.Fail(Format("cargo of unit {0}, which is not there", id));
        const Ref<CargoBayComponent> cargoBay = requireHolder(reader, *unit, "cargo").cargoBayComponent;
        if (!cargoBay)
            reader.Fail(Format("cargo of unit {0}, which has no cargo bay", id));
        const int items = reader.ReadCount(IdAndCountBytes);
        for (int item = 0; item < items; ++item) {
            const int cargoClassId = reader.ReadInt32();
            const int quantity = reader.ReadInt32();
            // Class id and quantity are both read by now, so an unknown class loses only this item
            // and the next one is read from the right place.
            const Ref<CargoClass> cargoClass = engine.GetCargoClassById(cargoClassId);
            if (!cargoClass) {
                // Cargo of no class has no volume or price to hold it by.
                Log::Error("SaveGameReader: Cannot find cargo class ID: {0} in the cargo of unit ID {1}", cargoClassId,
                           id);
                continue;
            }
            // Restored as it was, even beyond what the bay now holds.
            cargoBay->AddToCargo(*cargoClass, quantity, true);
        }
    }
}

// ---- Damaged shields ----

void SaveGameWriter160::WriteDamagedUnitShields(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Unit>> units = unitsWhoseHolder(engine, [](const UnitComponentHolder& holder) {
        return holder.shieldComponent && !holder.shieldComponent->IsFullyCharged();
    });
    writer.WriteInt32(static_cast<int>(units.size()));
    for (const Ref<Unit>& unit : units) {
        const ShieldComponent& shield = *unit->GetComponents()->shieldComponent;
        std::vector<int> damaged;
        // Only damaged facings are stored, each with its own index, so the reader does not depend
        // on their order or number. Two damaged facings make an entry of 4 + 1 + 2 * (1 + 4) = 15
        // bytes.
        for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
            if (shield.IsShieldDamaged(facing))
                damaged.push_back(facing);
        writer.WriteInt32(unit->UniqueId);
        // The number of facings and each index are stored as single bytes, which holds only while
        // FacingCount is no more than 255.
        writer.WriteByte(static_cast<std::uint8_t>(damaged.size()));
        for (const int facing : damaged) {
            writer.WriteByte(static_cast<std::uint8_t>(facing));
            writer.WriteFloat32(shield.GetShieldPointNormalized(facing));
        }
    }
}

void SaveGameReader160::ReadDamagedUnitShields(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(ShieldEntryBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const int facings = reader.ReadByte();
        const Ref<Unit> unit = engine.GetUnitByid(id);
        // From here on a null shield can only mean that the unit is missing, because a unit that
        // is there without a shield fails just below.
        const Ref<ShieldComponent> shield = unit ? requireHolder(reader, *unit, "shields").shieldComponent : nullptr;
        if (unit && !shield)
            reader.Fail(Format("shields of unit {0}, which has no shield", id));
        // The facings are read for a missing unit too. Its entry has no fixed length, so leaving
        // early would make the next id be read from the middle of this one.
        for (int entry = 0; entry < facings; ++entry) {
            const int facing = reader.ReadByte();
            // An index outside the shield's facings ends the load before it can reach the setter,
            // even when the unit itself is missing.
            if (facing >= ShieldClass::FacingCount)
                reader.Fail(Format("shield facing {0} of unit {1}", facing, id));
            const float points = reader.ReadFiniteFloat32();
            if (shield)
                shield->SetNormalizedShieldPoints(facing, points);
            else
                logMissingUnit(id);
        }
    }
}

// ---- Damaged components ----

void SaveGameWriter160::WriteDamagedComponents(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Unit>> units = unitsWhoseHolder(engine, &UnitComponentHolderExtensions::AnyComponentDamaged);
    writer.WriteInt32(static_cast<int>(units.size()));
    for (const Ref<Unit>& unit : units) {
        // In the order of the bays, which is the template's: the order in which components were registered is their
        // history (a bought one comes last), which a load does not repeat, and equal games must give equal files.
        std::vector<Ref<ComponentBay>> damaged;
        // A null bay and an empty one both give a null component and are passed over. The loop
        // below can therefore use the installed component of each listed bay without checking
        // again.
        for (const Ref<ComponentBay>& bay : unit->GetComponents()->GetBays())
            if (const Ref<ComponentBase> component = bay ? bay->GetInstalledComponent() : nullptr;
                component && component->IsDamaged())
                damaged.push_back(bay);
        writer.WriteInt32(unit->UniqueId);
        writer.WriteInt32(static_cast<int>(damaged.size()));
        for (const Ref<ComponentBay>& bay : damaged) {
            // The bay id is the key by which the reader finds the component, so it must mean the
            // same bay when the unit is made again.
            writer.WriteInt32(bay->Id);
            writer.WriteFloat32(bay->GetInstalledComponent()->GetHealthNormalized());
        }
    }
}

void SaveGameReader160::ReadDamagedComponents(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(IdAndCountBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const Ref<Unit> unit = engine.GetUnitByid(id);
        // Null exactly when the unit is missing; a unit that is there without a holder has already
        // failed the load.
        const UnitComponentHolder* holder = unit ? &requireHolder(reader, *unit, "damaged components") : nullptr;
        const int items = reader.ReadCount(IdAndValueBytes);
        for (int item = 0; item < items; ++item) {
            const int bayId = reader.ReadInt32();
            const float health = reader.ReadFiniteFloat32();
            // Skips only after both fields are read. For a missing unit with two items the loop
            // still consumes 2 * 8 = 16 bytes and applies nothing.
            if (!holder)
                continue;
            if (const Ref<ComponentBase> component = findBayComponent(*holder, id, bayId))
                component->SetHealthNormalized(health);
        }
        // Logged after the items, outside their loop, so a missing unit is reported once however
        // many components it lists.
        if (!unit)
            logMissingUnit(id);
    }
}

// ---- Active units ----

void SaveGameWriter160::WriteActiveUnits(BinaryWriter& writer, EngineWQD& engine) {
    // Collected before anything is written, because ships without an active unit are left out and
    // the count must match the records that follow.
    std::vector<Ref<ActiveUnit>> activeUnits;
    for (const Ref<Unit>& ship : activeSectorShips(engine))
        if (const Ref<ActiveUnit> activeUnit = ship->GetActiveUnit())
            activeUnits.push_back(activeUnit);
    writer.WriteInt32(static_cast<int>(activeUnits.size()));
    for (const Ref<ActiveUnit>& activeUnit : activeUnits) {
        const Ref<Rigidbody> body = activeUnit->GetUnitRigidBody();
        const Ref<ActiveUnitShip> ship = activeUnit->GetActiveUnitShip();
        writer.WriteInt32(activeUnit->GetUnit()->UniqueId);
        // A missing body or ship part is written as zero rather than left out, so that every
        // record has the same 20 bytes: id, three floats of velocity and the turn.
        BinaryWriterExtensions::Write(writer, body ? body->GetVelocity() : Vec3::Zero);
        writer.WriteFloat32(ship ? ship->GetCurrentTurn() : 0);
    }
}

void SaveGameReader160::ReadActiveUnits(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(ActiveUnitBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const Vec3 velocity = BinaryReaderExtensions::ReadVector3(reader);
        const float turn = reader.ReadFiniteFloat32();
        const Ref<Unit> unit = engine.GetUnitByid(id);
        if (!unit) {
            // Here the message for a missing unit depends on the log setting, while the other
            // sections write theirs regardless. The record is already consumed, so the entry is
            // skipped either way.
            if (LogWrapper::LogMsgs())
                logMissingUnit(id);
            continue;
        }
        // The unit is activated before its active unit is asked for; the motion is set on that
        // object, not on the unit. If there is still none, velocity and turn are dropped without a
        // message.
        unit->SetActiveInEngine(true);
        const Ref<ActiveUnit> activeUnit = unit->GetActiveUnit();
        if (!activeUnit)
            continue;
        // Body and ship part are checked separately, as in the writer, so a unit with only one of
        // them still gets the value that belongs to it.
        if (const Ref<Rigidbody> body = activeUnit->GetUnitRigidBody())
            body->SetVelocity(velocity);
        if (const Ref<ActiveUnitShip> ship = activeUnit->GetActiveUnitShip())
            ship->SetCurrentTurn(turn);
    }
}

// ---- Destructable units ----

void SaveGameWriter160::WriteDestructableUnits(BinaryWriter& writer, EngineWQD& engine) {
    // Every writable unit with a hull is listed, undamaged ones too, so this section grows with
    // the number of units and not with the damage done.
    std::vector<Ref<Unit>> units;
    for (const Ref<Unit>& unit : GetWritableUnits(engine))
        if (unit->GetDestructable())
            units.push_back(unit);
    writer.WriteInt32(static_cast<int>(units.size()));
    for (const Ref<Unit>& unit : units) {
        const DestructableUnit& hull = *unit->GetDestructable();
        writer.WriteInt32(unit->UniqueId);
        // The flag is asked of the unit but set on the hull when it is read back. Damage and
        // health are stored side by side, and neither is worked out from the other on load.
        writer.WriteBool(unit->IsDestroyed());
        writer.WriteFloat32(hull.GetTotalDamageReceived());
        writer.WriteFloat32(hull.GetCurrentHealth());
    }
}

void SaveGameReader160::ReadDestructableUnits(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(DestructableBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const bool isDestroyed = reader.ReadBool();
        const float damageReceived = reader.ReadFiniteFloat32();
        const float health = reader.ReadFiniteFloat32();
        const Ref<Unit> unit = engine.GetUnitByid(id);
        if (!unit) {
            logMissingUnit(id);
            continue;
        }
        const Ref<DestructableUnit> hull = unit->GetDestructable();
        // A unit that no longer has a hull loses its record silently; all four fields are already
        // read, so the next record is not affected.
        if (!hull)
            continue;
        // Destroyed first, so that a hull saved at zero is not killed a second time.
        hull->SetIsDestroyed(isDestroyed);
        hull->SetTotalDamageReceived(damageReceived);
        hull->SetCurrentHealth(health);
    }
}

} // namespace gatewake
