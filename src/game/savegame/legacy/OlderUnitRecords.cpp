/*
 * Rebuilds units from the older formats' records. ReadUnitUpToDamage creates the unit and fills it
 * in file order, handing the component record to the caller's function; ReadBayEntries and then
 * ReadStateAfterBays read the parts of that record. The bays come first because installing a
 * component charges it fully, and the later fields then set the saved charge and shields. Many
 * sections sit behind a flag. If a flagged section has no part to fill, the load either fails or
 * the values are read and dropped, but bytes are not left unread while the load goes on.
 */
#include "game/savegame/legacy/OlderUnitRecords.h"

#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/io/BinaryReaderExtensions.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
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
#include "platform/core/Log.h"
#include "platform/core/Vec3.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace gatewake::OlderUnitRecords {

namespace {

/// A bay id and a flag that no component follows.
constexpr std::size_t BayEntryBytes = 4 + 1;
/// A cargo class and a quantity.
constexpr std::size_t CargoItemBytes = 4 + 4;
/// A state, its elapsed time and a float that is no longer used.
constexpr std::size_t FactoryItemBytes = 4 + 4 + 4;

/// The class that a unit of a saved class id is made as: the advanced shipyard was folded into the shipyard.
int currentUnitClassId(int unitClassId) {
    // Without a controller, or with either shipyard class unset, the saved id is kept. If the
    // advanced shipyard had id 12 and the shipyard id 9, a saved 12 would give 9, and a saved 30
    // would stay 30.
    const Ref<GameController> controller = GameController::GetInstance();
    const UnitClasses* classes = controller ? controller->unitClasses.Get() : nullptr;
    if (classes && classes->AdvShipyard && classes->Shipyard && unitClassId == classes->AdvShipyard->UniqueID)
        return classes->Shipyard->UniqueID;
    return unitClassId;
}

// Used for messages only, where -1 stands for a holder without a unit.
int unitIdOf(const UnitComponentHolder& holder) {
    const Ref<Unit> unit = holder.GetUnit();
    return unit ? unit->UniqueId : -1;
}

// Names the holder in log messages, falling back to its game object when it belongs to no unit.
std::string describe(const UnitComponentHolder& holder) {
    const Ref<Unit> unit = holder.GetUnit();
    return unit ? unit->ToString() : holder.GetGameObject().GetName();
}

/// The motion of a unit of the active sector, which its in-sector form takes.
void readMotion(BinaryReader& reader, Unit& unit) {
    // The unit is made active before its active form is asked for below.
    unit.SetActiveInEngine(true);
    const Vec3 velocity = BinaryReaderExtensions::ReadVector3(reader);
    const float turn = reader.ReadFiniteFloat32();
    // Velocity and turn are already read here, so a unit without an active form returns with the
    // reader in step. The body and the ship are looked up separately: a unit may have one without
    // the other, and each takes only its own value.
    const Ref<ActiveUnit> activeUnit = unit.GetActiveUnit();
    if (!activeUnit)
        return;
    if (const Ref<Rigidbody> body = activeUnit->GetUnitRigidBody())
        body->SetVelocity(velocity);
    if (const Ref<ActiveUnitShip> ship = activeUnit->GetActiveUnitShip())
        ship->SetCurrentTurn(turn);
}

void readShields(BinaryReader& reader, UnitComponentHolder& holder) {
    ShieldComponent& shield = RequirePart(reader, holder.shieldComponent, unitIdOf(holder), "shield");
    // The file gives no count of facings, so FacingCount is part of the layout: changing it would
    // shift every field read after the shields.
    for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
        shield.SetShieldsPoints(facing, reader.ReadFiniteFloat32());
}

} // namespace

void ReadShipCargo(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    // A false flag means that neither count nor entries follow.
    if (!reader.ReadBool())
        return;
    CargoBayComponent& cargoBay = RequirePart(reader, holder.cargoBayComponent, unitIdOf(holder), "cargo");
    const int count = reader.ReadCount(CargoItemBytes);
    for (int i = 0; i < count; ++i) {
        const int cargoClassId = reader.ReadInt32();
        // Read before the class is looked up, so that dropping an entry of an unknown class leaves
        // the reader at the next one.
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

namespace {

/// The entries are applied by position to the items that the unit's template gives; those beyond are read and
/// dropped, so that the record stays in step.
void readFactoryItems(BinaryReader& reader, UnitComponentHolder& holder) {
    const int count = reader.ReadCount(FactoryItemBytes);
    const Ref<UnitCargoFactory> factory = holder.GetComponent<UnitCargoFactory>();
    const int items = factory ? static_cast<int>(factory->GetItems().size()) : 0;
    // A mismatch is logged but does not stop the load. With 3 entries saved and 2 items in the
    // template, entries 0 and 1 are applied and entry 2 is dropped; with 1 entry and 2 items, the
    // second item keeps its template state.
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
        // Without a factory the item count is 0, so every entry leaves here and the null factory
        // is never dereferenced.
        if (i >= items)
            continue;
        CargoFactoryItem& item = *factory->GetItems()[i];
        item.SetState(state);
        item.SetProductionElapsed(elapsed);
    }
    // Runs once, after the entries have been applied, and also when the counts did not match.
    if (factory)
        factory->Init();
}

void readThrottle(BinaryReader& reader, UnitComponentHolder& holder) {
    const float throttle = reader.ReadFiniteFloat32();
    // A missing engine costs only the throttle, whereas a missing shield or cloak behind its flag
    // ends the load.
    if (holder.EngineComponent)
        holder.EngineComponent->SetEngineThrottle(throttle);
    else
        Log::Error("Unable to apply throttle for unit {0}. No engine component", describe(holder));
}

} // namespace

Unit& ReadUnitUpToDamage(BinaryReader& reader, EngineWQD& engine,
                         const std::function<void(UnitComponentHolder&)>& readComponents,
                         WithoutComponentRecord withoutRecord) {
    const int id = reader.ReadInt32();
    // The class id is mapped before the unit is created, so the failure message below also shows
    // the mapped id and not always the one in the file.
    const int unitClassId = currentUnitClassId(reader.ReadInt32());
    const int sectorId = reader.ReadInt32();
    // The unit has to exist before the rest is read, since the values go straight into its parts.
    // The load cannot go on without it, because the class decides which parts there are.
    const Ref<Unit> unit = SaveGameUtilities::CreateUnit(engine, id, unitClassId, sectorId);
    if (!unit)
        reader.Fail(Format("unit {0} of the unknown unit class {1}", id, unitClassId));

    unit->GetTransform().SetPosition(BinaryReaderExtensions::ReadVector3(reader));
    unit->GetTransform().SetRotation(BinaryReaderExtensions::ReadQuaternion(reader));
    // May be null. The hull's values are read in any case and only their use is skipped, here and
    // at the end of the record.
    const Ref<DestructableUnit> hull = unit->GetDestructable();
    // Destroyed first, so that a hull saved at zero is not killed a second time.
    const bool isDestroyed = reader.ReadBool();
    if (hull)
        hull->SetIsDestroyed(isDestroyed);
    // The faction reference may come back empty, in which case the unit is given a null owner.
    unit->SetFaction(BinaryReaderExtensions::ReadFactionFromId(reader, engine).Get());
    const float health = reader.ReadFiniteFloat32();
    if (hull)
        hull->SetCurrentHealth(health);
    unit->RpProvision = reader.ReadInt32();
    unit->UnitName = reader.ReadString();

    // With a component record, the caller's function must consume exactly that record, as the next
    // flag is read right after it. Without one, the holder gets its default components only if the
    // caller asked for designed ones; otherwise it is left as created.
    if (reader.ReadBool())
        readComponents(RequirePart(reader, unit->GetComponents(), id, "component holder"));
    else if (const Ref<UnitComponentHolder> holder = unit->GetComponents();
             holder && withoutRecord == WithoutComponentRecord::DesignedComponents)
        holder->InstallDefaultComponents();
    if (reader.ReadBool())
        SaveGameReader160::ReadCargoComponent(reader, engine,
                                              RequirePart(reader, unit->GetComponent<Cargo>(), id, "loose cargo"));
    // An asteroid's flag has nothing after it.
    reader.ReadBool();
    if (reader.ReadBool()) {
        const Ref<UnitDebris> debris = unit->GetComponent<UnitDebris>();
        // Logged for the unit's name; RequirePart then ends the load, because a debris record has
        // nowhere to go.
        if (!debris)
            Log::Error("Cannot load unit debris component. Unit: {0} iD: {1} ", unit->GetGameObject().GetName(), id);
        SaveGameReader160::ReadDebrisComponent(reader, engine, RequirePart(reader, debris, id, "debris"));
    }
    // The trader is read into the unit itself and not through RequirePart, so no part is demanded
    // here.
    if (reader.ReadBool())
        SaveGameReader160::ReadShipTrader(reader, engine, *unit);
    // Only a unit with this flag set is made active and given a velocity and turn.
    if (reader.ReadBool())
        readMotion(reader, *unit);
    const float damageReceived = reader.ReadFiniteFloat32();
    if (hull)
        hull->SetTotalDamageReceived(damageReceived);
    return *unit;
}

// The recharge comes first, so the saved health and power setting have the last word over anything
// it does. When the bay gives back no component, nothing is changed and the caller gets false.
bool InstallSavedComponent(ComponentBay& bay, ComponentClass& componentClass, float health, bool userPowered) {
    const Ref<ComponentBase> installed = bay.InstallComponent(componentClass);
    if (!installed)
        return false;
    installed->RechargeFull();
    installed->SetHealthPoints(health);
    installed->SetUserPowered(userPowered);
    return true;
}

std::vector<int> ReadBayEntries(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    const int count = reader.ReadCount(BayEntryBytes);
    // Only logged, because entries are matched by bay id and not by position: bays that still
    // exist get their components even when others have come or gone.
    if (count != static_cast<int>(holder.GetBays().size()))
        Log::Error("Bay count on unit {0} has changed. May not be able to load components properly", describe(holder));
    std::vector<int> filledBays;
    filledBays.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int bayId = reader.ReadInt32();
        // An empty bay's entry ends here, after its id and flag, which is the five bytes that the
        // count is checked against.
        if (!reader.ReadBool())
            continue;
        // Class, health and power are all read before the bay and the class are tested, so that
        // either skip below leaves the reader at the next entry.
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
        // Only bays that took their component are listed. From entries for bay 1 with a known
        // class, bay 2 empty and bay 3 with an unknown class, the result is just 1. A refusal by
        // the bay is not logged.
        if (InstallSavedComponent(*bay, *componentClass, health, userPowered))
            filledBays.push_back(bayId);
    }
    return filledBays;
}

void ReadStateAfterBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    // The charge has no flag and is always in the record. It is set after the bays, since an
    // installed component starts out fully charged.
    const float charge = reader.ReadFiniteFloat32();
    if (holder.Capacitor)
        holder.Capacitor->SetCharge(charge);
    if (reader.ReadBool())
        readShields(reader, holder);
    // The flag is the whole cloak record: true means cloaked, with nothing after it, and false
    // leaves the cloak's state alone.
    if (reader.ReadBool())
        RequirePart(reader, holder.cloakComponent, unitIdOf(holder), "cloak").SetState(CloakState::Cloaked);
    // Called without a test because it reads its own flag.
    ReadShipCargo(reader, engine, holder);
    if (reader.ReadBool())
        readFactoryItems(reader, holder);
    if (reader.ReadBool())
        readThrottle(reader, holder);
    holder.IsUnderConstruction = reader.ReadBool();
    // Always present, like the flag before it, even for a unit that is finished.
    holder.SetConstructionProgress(reader.ReadFiniteFloat32());
    holder.RefreshIsModded();
    // Comes after the cargo, which was added regardless of capacity, so the size set here does not
    // limit what was restored.
    SaveGameUtilities::MatchCargoCapacityToPrefab(holder);
}

} // namespace gatewake::OlderUnitRecords
