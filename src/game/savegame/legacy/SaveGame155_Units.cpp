// The units of the older format, each with its components, cargo, factory, motion and hull inline, and the passenger
// groups, whose record lacks the cached fare. The jump gates, hangars and traders that follow read as in the current
// format.

#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/SaveGameReader155.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/UnitCargoLoadoutAuto.h"
#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/economy/passengers/PassengerGroup.h"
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
#include "game/util/scene/VarnObjectHelper.h"
#include "game/worldgen/ShipNames.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Vec3.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <vector>

namespace gatewake {

namespace {

/// The smallest unit record: ids, pose, the destroyed flag, faction, health, provision, an empty name, six absent
/// parts and the damage received.
constexpr std::size_t UnitBytes = 4 + 4 + 4 + 12 + 16 + 1 + 4 + 4 + 4 + 1 + 6 * 1 + 4;
/// A bay id and an empty bay.
constexpr std::size_t BayEntryBytes = 4 + 1;
/// A cargo class id and a quantity.
constexpr std::size_t CargoItemBytes = 4 + 4;
/// A state, the production elapsed and a value that is no longer used.
constexpr std::size_t FactoryItemBytes = 4 + 4 + 4;
/// An id, three unit ids, the passengers and the expiry.
constexpr std::size_t PassengerGroupBytes = 4 + 4 + 4 + 4 + 4 + 8;

/// A station saved as an advanced shipyard comes back as a plain one, which took its place.
int currentUnitClassId(int unitClassId) {
    const Ref<GameController> controller = GameController::GetInstance();
    const UnitClasses* classes = controller ? controller->unitClasses.Get() : nullptr;
    if (!classes || !classes->AdvShipyard || !classes->Shipyard)
        return unitClassId;
    return unitClassId == classes->AdvShipyard->UniqueID ? classes->Shipyard->UniqueID : unitClassId;
}

/// The part of the unit that a flagged record fills; a record that its class has no room for cannot be read on.
template <class Part>
Part& requirePart(BinaryReader& reader, const Ref<Part>& part, int unitId, std::string_view what) {
    if (!part)
        reader.Fail(Format("a {0} record for unit {1}, which has no {0}", what, unitId));
    return *part;
}

int unitIdOf(const UnitComponentHolder& holder) {
    const Ref<Unit> unit = holder.GetUnit();
    return unit ? unit->UniqueId : -1;
}

/// A name index counts lines of the ship-name list, which may be shorter in this game than in the one that saved it:
/// beyond its end the ship keeps the name that it was given when it was made.
void assignShipName(EngineWQD& engine, UnitComponentHolder& holder, int index) {
    ShipNames* shipNames = engine.shipNames.Get();
    if (shipNames && index < shipNames->GetCount()) {
        holder.AssignShipName(*shipNames, index);
        return;
    }
    Log::Warning("SaveGameReader: ship name {0} of unit {1} is not in the ship-name list; the ship keeps its name",
                 index, unitIdOf(holder));
}

void readShieldPoints(BinaryReader& reader, UnitComponentHolder& holder) {
    ShieldComponent& shield = requirePart(reader, holder.shieldComponent, unitIdOf(holder), "shield");
    for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
        shield.SetShieldsPoints(facing, reader.ReadFiniteFloat32());
}

void readThrottle(BinaryReader& reader, UnitComponentHolder& holder) {
    const float throttle = reader.ReadFiniteFloat32();
    if (holder.EngineComponent)
        holder.EngineComponent->SetEngineThrottle(throttle);
    else
        Log::Error("Unable to apply throttle for unit {0}. No engine component", holder.GetGameObject().GetName());
}

/// The motion of a unit of the active sector, which its in-sector form takes.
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

} // namespace

// ---- Units ----

void SaveGameReader155::ReadAllUnits(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(UnitBytes);
    Log::Info("EngineIO Reading {0} units", count);
    for (int i = 0; i < count; ++i)
        ReadUnit(reader, engine);
    Log::Info("EngineIO Finished reading units: ");
}

void SaveGameReader155::ReadUnit(BinaryReader& reader, EngineWQD& engine) {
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
        ReadUnitComponents(reader, engine, requirePart(reader, unit->GetComponents(), id, "component holder"));
    else if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
        holder->InstallDefaultComponents();
    if (reader.ReadBool())
        ReadCargoComponent(reader, engine, requirePart(reader, unit->GetComponent<Cargo>(), id, "loose cargo"));
    // An asteroid's record is empty.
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
    if (unit->GetUnitType() == UnitType::Projectile && reader.ReadBool())
        ReadUnitProjectile(reader, engine, requirePart(reader, unit->GetComponent<Projectile>(), id, "projectile"));
}

// ---- Components ----

void SaveGameReader155::ReadUnitComponents(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    const int nameIndex = reader.ReadInt32();
    if (nameIndex < 0)
        holder.SetShipName(reader.ReadString());
    else
        assignShipName(engine, holder, nameIndex);
    holder.CargoCapacity = reader.ReadFiniteFloat32();
    reader.ReadBool();
    ReadShipBays(reader, engine, holder);
    const float charge = reader.ReadFiniteFloat32();
    if (holder.Capacitor)
        holder.Capacitor->SetCharge(charge);
    if (reader.ReadBool())
        readShieldPoints(reader, holder);
    if (reader.ReadBool())
        requirePart(reader, holder.cloakComponent, unitIdOf(holder), "cloak").SetState(CloakState::Cloaked);
    ReadShipCargo(reader, engine, holder);
    if (reader.ReadBool())
        ReadFactoryItems(reader, holder);
    if (reader.ReadBool())
        readThrottle(reader, holder);
    holder.IsUnderConstruction = reader.ReadBool();
    holder.SetConstructionProgress(reader.ReadFiniteFloat32());
    holder.RefreshIsModded();
    SaveGameUtilities::MatchCargoCapacityToPrefab(holder);
}

void SaveGameReader155::ReadShipBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    const int count = reader.ReadCount(BayEntryBytes);
    if (count != static_cast<int>(holder.GetBays().size()))
        Log::Error("Bay count on unit {0} has changed. May not be able to load components properly",
                   holder.GetGameObject().GetName());
    std::vector<int> filledBays;
    filledBays.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int bayId = reader.ReadInt32();
        if (!reader.ReadBool())
            continue;
        const Ref<ComponentClass> componentClass = BinaryReaderExtensions::ReadComponentClassFromId(reader, engine);
        const float health = reader.ReadFiniteFloat32();
        const bool userPowered = reader.ReadBool();
        const Ref<ComponentBay> bay = holder.GetBayById(bayId);
        if (!bay) {
            Log::Error("Failed to find bay on unit {0} with id {1}. Cannot install component",
                       holder.GetGameObject().GetName(), bayId);
            continue;
        }
        if (!componentClass) {
            Log::Error("Failed to find component for unit \"{0}\" on bay id {1}. Cannot install component",
                       holder.GetGameObject().GetName(), bayId);
            continue;
        }
        const Ref<ComponentBase> component = bay->InstallComponent(*componentClass);
        if (!component)
            continue;
        filledBays.push_back(bayId);
        // Charged as a new component; the capacitor's and the shields' saved values follow.
        component->RechargeFull();
        component->SetHealthPoints(health);
        component->SetUserPowered(userPowered);
    }
    // A bay that the file leaves without a component keeps the one that the unit's template gives it.
    for (const Ref<ComponentBay>& bay : holder.GetBays())
        if (bay && std::ranges::find(filledBays, bay->Id) == filledBays.end())
            holder.InstallBayDefaultComponent(*bay);
}

void SaveGameReader155::ReadShipCargo(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    if (!reader.ReadBool())
        return;
    CargoBayComponent& cargoBay = requirePart(reader, holder.cargoBayComponent, unitIdOf(holder), "cargo bay");
    const int count = reader.ReadCount(CargoItemBytes);
    for (int i = 0; i < count; ++i) {
        const int cargoClassId = reader.ReadInt32();
        const int quantity = reader.ReadInt32();
        const Ref<CargoClass> cargoClass = engine.GetCargoClassById(cargoClassId);
        if (!cargoClass) {
            // Cargo of no class has no volume or price to hold it by.
            Log::Error("SaveGameReader: Cannot find cargo class ID: {0} in the cargo of unit ID {1}", cargoClassId,
                       unitIdOf(holder));
            continue;
        }
        // Restored as it was, even beyond what the bay now holds.
        cargoBay.AddToCargo(*cargoClass, quantity, true);
    }
}

void SaveGameReader155::ReadFactoryItems(BinaryReader& reader, UnitComponentHolder& holder) {
    const int count = reader.ReadCount(FactoryItemBytes);
    const Ref<UnitCargoFactory> factory = holder.GetComponent<UnitCargoFactory>();
    const int items = factory ? static_cast<int>(factory->GetItems().size()) : 0;
    if (!factory || items != count) {
        const Ref<Unit> unit = holder.GetUnit();
        const Ref<Sector> sector = unit ? unit->GetSector() : nullptr;
        Log::Error("Factory items for unit \"{0}\" in scene {1} id: {2} have been changed from prefab. This is not "
                   "supported",
                   holder.GetGameObject().GetName(), sector ? sector->Name : std::string(), unitIdOf(holder));
    }
    for (int i = 0; i < count; ++i) {
        const CargoFactoryItemState state = ReadEnumCode<CargoFactoryItemState>(reader, "factory item state");
        const float elapsed = reader.ReadFiniteFloat32();
        reader.ReadFloat32();
        if (i >= items)
            continue;
        CargoFactoryItem& item = *factory->GetItems()[i];
        item.SetState(state);
        item.SetProductionElapsed(elapsed);
    }
    if (factory)
        factory->Init();
}

// ---- Passenger groups ----

void SaveGameReader155::ReadPassengerGroups(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(PassengerGroupBytes);
    for (int i = 0; i < count; ++i)
        ReadPassengerGroup(reader, engine, *VarnObjectHelper::NewGameObject<PassengerGroup>());
}

void SaveGameReader155::ReadPassengerGroup(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group) {
    ReadPassengerGroupUpToExpiry(reader, engine, group);
}

} // namespace gatewake
