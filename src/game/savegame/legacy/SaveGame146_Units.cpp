// The units of a game saved before 1.5.5, each in one record with all of its state: placement, owner and hull, its
// component holder with every bay and what is installed in it, charge, shields, cloak, cargo, factory progress,
// throttle and construction, the parts of loose cargo, wrecks, ship dealers and shots, and its motion. Values are
// absolute here, where the current format keeps them as shares of their maximum.

#include "game/savegame/legacy/OlderUnitRecords.h"
#include "game/savegame/legacy/SaveGameReader146.h"

#include "game/combat/projectiles/Projectile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

/// The smallest unit record: ids, pose, hull, owner, points, an empty name and its flags, the total damage.
constexpr std::size_t UnitBytes = 4 + 4 + 4 + 12 + 16 + 1 + 4 + 4 + 4 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 4;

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
    Unit& unit = OlderUnitRecords::ReadUnitUpToDamage(
        reader, engine, [&](UnitComponentHolder& holder) { ReadUnitComponents(reader, engine, holder); },
        OlderUnitRecords::WithoutComponentRecord::NoComponents);
    ReadUnitFlight(reader, engine, unit);
}

void SaveGameReader146::ReadUnitFlight(BinaryReader& reader, EngineWQD& engine, Unit& unit) {
    // The format has this field only for units of a shot's class.
    if (unit.GetUnitType() != UnitType::Projectile || !reader.ReadBool())
        return;
    ReadUnitProjectile(reader, engine,
                       OlderUnitRecords::RequirePart(reader, unit.GetComponent<Projectile>(), unit.UniqueId, "shot"));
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
    OlderUnitRecords::ReadStateAfterBays(reader, engine, holder);
}

void SaveGameReader146::ReadShipBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    OlderUnitRecords::ReadBayEntries(reader, engine, holder);
}

} // namespace gatewake
