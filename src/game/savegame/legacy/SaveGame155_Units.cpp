// The units of the older format, each with its components, cargo, factory, motion and hull inline, and the passenger
// groups, whose record lacks the cached fare. The jump gates, hangars and traders that follow read as in the current
// format.

#include "game/savegame/legacy/OlderUnitRecords.h"
#include "game/savegame/legacy/SaveGameReader155.h"

#include "game/combat/projectiles/Projectile.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/worldgen/ShipNames.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

namespace gatewake {

namespace {

/// The smallest unit record: ids, pose, the destroyed flag, faction, health, provision, an empty name, six absent
/// parts and the damage received.
constexpr std::size_t UnitBytes = 4 + 4 + 4 + 12 + 16 + 1 + 4 + 4 + 4 + 1 + 6 * 1 + 4;
/// An id, three unit ids, the passengers and the expiry.
constexpr std::size_t PassengerGroupBytes = 4 + 4 + 4 + 4 + 4 + 8;

/// A name index counts lines of the ship-name list, which may be shorter in this game than in the one that saved it:
/// beyond its end the ship keeps the name that it was given when it was made.
void assignShipName(EngineWQD& engine, UnitComponentHolder& holder, int index) {
    ShipNames* shipNames = engine.shipNames.Get();
    if (shipNames && index < shipNames->GetCount()) {
        holder.AssignShipName(*shipNames, index);
        return;
    }
    const Ref<Unit> unit = holder.GetUnit();
    Log::Warning("SaveGameReader: ship name {0} of unit {1} is not in the ship-name list; the ship keeps its name",
                 index, unit ? unit->UniqueId : -1);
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
    Unit& unit = OlderUnitRecords::ReadUnitUpToDamage(
        reader, engine, [&](UnitComponentHolder& holder) { ReadUnitComponents(reader, engine, holder); },
        OlderUnitRecords::WithoutComponentRecord::DesignedComponents);
    if (unit.GetUnitType() == UnitType::Projectile && reader.ReadBool())
        ReadUnitProjectile(
            reader, engine,
            OlderUnitRecords::RequirePart(reader, unit.GetComponent<Projectile>(), unit.UniqueId, "projectile"));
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
    OlderUnitRecords::ReadStateAfterBays(reader, engine, holder);
}

void SaveGameReader155::ReadShipBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    const std::vector<int> filledBays = OlderUnitRecords::ReadBayEntries(reader, engine, holder);
    // A bay that the file leaves without a component keeps the one that the unit's template gives it.
    for (const Ref<ComponentBay>& bay : holder.GetBays())
        if (bay && std::ranges::find(filledBays, bay->Id) == filledBays.end())
            holder.InstallBayDefaultComponent(*bay);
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
