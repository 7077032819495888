// The units of a game saved before 1.5.5, each in one record with all of its state: placement, owner and hull, its
// component holder with every bay and what is installed in it, charge, shields, cloak, cargo, factory progress,
// throttle and construction, the parts of loose cargo, wrecks, ship dealers and shots, and its motion. Values are
// absolute here, where the current format keeps them as shares of their maximum.

#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/SaveGameReader146.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/UnitCargoLoadoutAuto.h"
#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/UnitClasses.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitDebris.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Vec3.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace gatewake {

namespace {

/// The smallest unit record: ids, pose, hull, owner, points, an empty name and its flags, the total damage.
constexpr std::size_t UnitBytes = 4 + 4 + 4 + 12 + 16 + 1 + 4 + 4 + 4 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 4;
/// A bay id and a clear flag.
constexpr std::size_t BayBytes = 4 + 1;
/// A cargo class and a quantity.
constexpr std::size_t CargoItemBytes = 4 + 4;
/// A state, its elapsed time and a float that is no longer used.
constexpr std::size_t FactoryItemBytes = 4 + 4 + 4;

/// The class that a unit of a saved class id is made as: the advanced shipyard was folded into the shipyard.
int currentUnitClassId(int unitClassId) {
    const Ref<GameController> controller = GameController::GetInstance();
    const UnitClasses* classes = controller ? controller->unitClasses.Get() : nullptr;
    if (classes && classes->AdvShipyard && classes->Shipyard && unitClassId == classes->AdvShipyard->UniqueID)
        return classes->Shipyard->UniqueID;
    return unitClassId;
}

/// The part of the unit that a flagged part of its record fills; a record that its class has no room for cannot be
/// read on.
template <class Part>
Part& requirePart(BinaryReader& reader, const Ref<Part>& part, int unitId, std::string_view what) {
    if (!part)
        reader.Fail(Format("{0} for unit {1}, whose class has none", what, unitId));
    return *part;
}

int unitIdOf(const UnitComponentHolder& holder) {
    const Ref<Unit> unit = holder.GetUnit();
    return unit ? unit->UniqueId : -1;
}

std::string describe(const UnitComponentHolder& holder) {
    const Ref<Unit> unit = holder.GetUnit();
    return unit ? unit->ToString() : holder.GetGameObject().GetName();
}

void readMotion(BinaryReader& reader, Unit& unit) {
    unit.SetActiveInEngine(true);
    const Vec3 velocity = BinaryReaderExtensions::ReadVector3(reader);
    const float turn = reader.ReadFiniteFloat32();
    const Ref<ActiveUnit> activeUnit = unit.GetActiveUnit();
    if (!activeUnit)
        return;
    if (const Ref<Rigidbody> body = activeUnit->GetUnitRigidBody())
        body->SetVelocity(velocity);
    if (const Ref<ActiveUnitShip> ship = activeUnit->GetActiveUnitShip())
        ship->SetCurrentTurn(turn);
}

/// The entries are applied by position to the items that the unit's template gives; those beyond are read and
/// dropped, so that the record stays in step.
void readFactoryItems(BinaryReader& reader, UnitComponentHolder& holder) {
    const int count = reader.ReadCount(FactoryItemBytes);
    const Ref<UnitCargoFactory> factory = holder.GetComponent<UnitCargoFactory>();
    if (!factory || static_cast<int>(factory->GetItems().size()) != count) {
        const Ref<Unit> unit = holder.GetUnit();
        const Ref<Sector> sector = unit ? unit->GetSector() : nullptr;
        Log::Error("Factory items for unit \"{0}\" in scene {1} id: {2} have been changed from prefab. This is not "
                   "supported",
                   holder.GetGameObject().GetName(), sector ? sector->Name : std::string(), unit ? unit->UniqueId : -1);
    }
    for (int i = 0; i < count; ++i) {
        const CargoFactoryItemState state = ReadEnumCode<CargoFactoryItemState>(reader, "factory item state");
        const float elapsed = reader.ReadFiniteFloat32();
        reader.ReadFloat32();
        if (!factory || i >= static_cast<int>(factory->GetItems().size()))
            continue;
        CargoFactoryItem& item = *factory->GetItems()[i];
        item.SetState(state);
        item.SetProductionElapsed(elapsed);
    }
    if (factory)
        factory->Init();
}

void readShields(BinaryReader& reader, UnitComponentHolder& holder) {
    ShieldComponent& shield = requirePart(reader, holder.shieldComponent, unitIdOf(holder), "shield facings");
    for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
        shield.SetShieldsPoints(facing, reader.ReadFiniteFloat32());
}

void readThrottle(BinaryReader& reader, UnitComponentHolder& holder) {
    const float throttle = reader.ReadFiniteFloat32();
    if (holder.EngineComponent)
        holder.EngineComponent->SetEngineThrottle(throttle);
    else
        Log::Error("Unable to apply throttle for unit {0}. No engine component", describe(holder));
}

} // namespace

// ---- Units ----

void SaveGameReader146::ReadAllUnits(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(UnitBytes);
    Log::Info("EngineIO Reading {0} units", count);
    for (int i = 0; i < count; ++i)
        ReadUnit(reader, engine);
    Log::Info("EngineIO Finished reading units: ");
}

void SaveGameReader146::ReadUnit(BinaryReader& reader, EngineWQD& engine) {
    const int id = reader.ReadInt32();
    const int unitClassId = currentUnitClassId(reader.ReadInt32());
    const int sectorId = reader.ReadInt32();
    const Ref<Unit> unit = SaveGameUtilities::CreateUnit(engine, id, unitClassId, sectorId);
    if (!unit)
        reader.Fail(Format("unit {0} of the unknown unit class {1}", id, unitClassId));
    // The unit comes back with the cargo it was saved with: its loadout must not add its own again.
    if (const Ref<UnitCargoLoadoutAuto> loadout = unit->GetComponent<UnitCargoLoadoutAuto>())
        loadout->NotifyRestoredFromSave();

    unit->GetTransform().SetPosition(BinaryReaderExtensions::ReadVector3(reader));
    unit->GetTransform().SetRotation(BinaryReaderExtensions::ReadQuaternion(reader));
    const Ref<DestructableUnit> hull = unit->GetDestructable();
    // Destroyed first, so that a hull saved at zero is not killed a second time.
    const bool isDestroyed = reader.ReadBool();
    if (hull)
        hull->SetIsDestroyed(isDestroyed);
    unit->SetFaction(BinaryReaderExtensions::ReadFactionFromId(reader, engine).Get());
    const float health = reader.ReadFiniteFloat32();
    if (hull)
        hull->SetCurrentHealth(health);
    unit->RpProvision = reader.ReadInt32();
    unit->UnitName = reader.ReadString();

    if (reader.ReadBool())
        ReadUnitComponents(reader, engine, requirePart(reader, unit->GetComponents(), id, "components"));
    if (reader.ReadBool())
        ReadCargoComponent(reader, engine, requirePart(reader, unit->GetComponent<Cargo>(), id, "loose cargo"));
    // An asteroid's flag has nothing after it.
    reader.ReadBool();
    if (reader.ReadBool()) {
        const Ref<UnitDebris> debris = unit->GetComponent<UnitDebris>();
        if (!debris)
            Log::Error("Cannot load unit debris component. Unit: {0} iD: {1} ", unit->GetGameObject().GetName(), id);
        ReadDebrisComponent(reader, engine, requirePart(reader, debris, id, "debris"));
    }
    if (reader.ReadBool())
        ReadShipTrader(reader, engine, *unit);
    if (reader.ReadBool())
        readMotion(reader, *unit);
    const float damageReceived = reader.ReadFiniteFloat32();
    if (hull)
        hull->SetTotalDamageReceived(damageReceived);
    ReadUnitFlight(reader, engine, *unit);
}

void SaveGameReader146::ReadUnitFlight(BinaryReader& reader, EngineWQD& engine, Unit& unit) {
    // The format has this field only for units of a shot's class.
    if (unit.GetUnitType() != UnitType::Projectile || !reader.ReadBool())
        return;
    ReadUnitProjectile(reader, engine, requirePart(reader, unit.GetComponent<Projectile>(), unit.UniqueId, "a shot"));
}

// ---- Component holders ----

void SaveGameReader146::ReadUnitComponents(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    const int nameIndex = reader.ReadInt32();
    if (nameIndex < 0)
        holder.SetShipName(reader.ReadString());
    else
        AssignListedShipName(reader, engine, holder, nameIndex);
    holder.CargoCapacity = reader.ReadFiniteFloat32();
    reader.ReadBool();
    ReadShipBays(reader, engine, holder);

    // Applied to the components just installed.
    const float charge = reader.ReadFiniteFloat32();
    if (holder.Capacitor)
        holder.Capacitor->SetCharge(charge);
    if (reader.ReadBool())
        readShields(reader, holder);
    if (reader.ReadBool())
        requirePart(reader, holder.cloakComponent, unitIdOf(holder), "a cloak state").SetState(CloakState::Cloaked);
    if (reader.ReadBool())
        ReadShipCargo(reader, engine, holder);
    if (reader.ReadBool())
        readFactoryItems(reader, holder);
    if (reader.ReadBool())
        readThrottle(reader, holder);
    holder.IsUnderConstruction = reader.ReadBool();
    holder.SetConstructionProgress(reader.ReadFiniteFloat32());
    holder.RefreshIsModded();
    SaveGameUtilities::MatchCargoCapacityToPrefab(holder);
}

void SaveGameReader146::ReadShipBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    const int count = reader.ReadCount(BayBytes);
    if (count != static_cast<int>(holder.GetBays().size()))
        Log::Error("Bay count on unit {0} has changed. May not be able to load components properly", describe(holder));
    for (int i = 0; i < count; ++i) {
        const int bayId = reader.ReadInt32();
        if (!reader.ReadBool())
            continue;
        const Ref<ComponentClass> componentClass = BinaryReaderExtensions::ReadComponentClassFromId(reader, engine);
        const float health = reader.ReadFiniteFloat32();
        const bool userPowered = reader.ReadBool();
        const Ref<ComponentBay> bay = holder.GetBayById(bayId);
        if (!bay) {
            Log::Error("Failed to find bay on unit {0} with id {1}. Cannot install component", describe(holder), bayId);
            continue;
        }
        if (!componentClass) {
            Log::Error("Failed to find component for unit \"{0}\" on bay id {1}. Cannot install component",
                       describe(holder), bayId);
            continue;
        }
        // Charged like a designed component; the fields after the bays set what was saved away from full.
        if (const Ref<ComponentBase> installed = bay->InstallComponent(*componentClass)) {
            installed->RechargeFull();
            installed->SetHealthPoints(health);
            installed->SetUserPowered(userPowered);
        }
    }
}

void SaveGameReader146::ReadShipCargo(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    CargoBayComponent& cargoBay = requirePart(reader, holder.cargoBayComponent, unitIdOf(holder), "cargo");
    const int count = reader.ReadCount(CargoItemBytes);
    for (int i = 0; i < count; ++i) {
        const int cargoClassId = reader.ReadInt32();
        const int quantity = reader.ReadInt32();
        const Ref<CargoClass> cargoClass = engine.GetCargoClassById(cargoClassId);
        if (!cargoClass) {
            // Cargo of no class has no volume or price to hold it by.
            Log::Error("SaveGameReader: Cannot find cargo class ID: {0} in the cargo of {1}", cargoClassId,
                       describe(holder));
            continue;
        }
        // Restored as it was, even beyond what the bay now holds.
        cargoBay.AddToCargo(*cargoClass, quantity, true);
    }
}

} // namespace gatewake
