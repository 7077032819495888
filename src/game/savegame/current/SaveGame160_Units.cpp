// The units of the universe and their individual names: every unit is made again from its class, placed and given its
// owner, with the few parts that are not component state (a loose pod's cargo, a wreck's scrap, a station's own ship
// dealer, a shot in flight), each writer beside its reader. Everything else of a unit follows in sections keyed by
// its id, so these two sections come before all of them.

#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/combat/damage/DamageType.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitDebris.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace gatewake {

namespace {

/// The smallest unit record: ids, pose, faction, points and three absent parts.
constexpr std::size_t UnitBytes = 4 + 4 + 4 + 12 + 16 + 4 + 4 + 1 + 1 + 1;
/// An id and the empty name.
constexpr std::size_t NamedUnitBytes = 4 + 1;
/// A price factor and a unit class id.
constexpr std::size_t ShipTradeItemBytes = 4 + 4;

bool isProjectile(const Unit& unit) {
    return unit.GetUnitType() == UnitType::Projectile;
}

/// A loaded unit is made again from its class's template. A unit placed by hand in a scene may have a class without
/// one, which could not make it: one such record would leave the whole file unreadable.
bool canBeMadeAgain(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass && unitClass->UnitPrefab;
}

/// Shots are kept only where the player can see them fly; elsewhere they would not hit anything before they ran out.
bool shouldWriteUnit(const Unit& unit) {
    return canBeMadeAgain(unit) && (!isProjectile(unit) || unit.IsInActiveScene());
}

/// A unit that a record names, with the same message as the id reader for one that is not there.
Ref<Unit> findUnit(const EngineWQD& engine, int id) {
    if (id < 0)
        return nullptr;
    const Ref<Unit> unit = engine.GetUnitByid(id);
    if (!unit)
        Log::Error("Unit ID {0} does not exist", id);
    return unit;
}

/// The id of a unit that the units section holds; -1 for one that it leaves out.
void writeSavedUnitId(BinaryWriter& writer, const Unit* unit) {
    BinaryWriterExtensions::WriteUnitId(writer, IsSaved(unit) && shouldWriteUnit(*unit) ? unit : nullptr);
}

// ---- Loose cargo ----

void writeCargo(BinaryWriter& writer, const Cargo& cargo) {
    BinaryWriterExtensions::WriteCargoClassId(writer, cargo.GetCargoClass().Get());
    writer.WriteInt32(cargo.Quantity);
    writer.WriteBool(cargo.Expires);
    writer.WriteFloat64(cargo.GetExpiryTime());
}

// ---- Debris ----

void writeDebris(BinaryWriter& writer, const UnitDebris& debris) {
    writer.WriteInt32(debris.ScrapQuantity);
    writer.WriteBool(debris.Expires);
    writer.WriteFloat64(debris.GetExpiryTime());
    BinaryWriterExtensions::WriteUnitClassId(writer, debris.RelatedUnitClass.Get());
}

// ---- A station's own ship dealer ----

void writeShipTrader(BinaryWriter& writer, const UnitShipTrader& shipTrader) {
    writer.WriteInt32(static_cast<int>(shipTrader.ShipTradeItems.size()));
    for (const UnitShipTraderItem& item : shipTrader.ShipTradeItems) {
        writer.WriteFloat32(item.SellMultiplier);
        BinaryWriterExtensions::WriteUnitClassId(writer, item.unitClass.Get());
    }
}

// ---- A shot in flight ----

void writeProjectile(BinaryWriter& writer, const Projectile& projectile) {
    writeSavedUnitId(writer, projectile.GetSourceUnit().Get());
    writeSavedUnitId(writer, projectile.GetTarget().Get());
    writer.WriteFloat64(projectile.GetFireTime());
    writer.WriteFloat32(projectile.GetRemainingMovement());
    BinaryWriterExtensions::WriteDamageType(writer, projectile.GetDamage());
}

// ---- The unit record ----

void writeUnit(BinaryWriter& writer, const Unit& unit) {
    writer.WriteInt32(unit.UniqueId);
    BinaryWriterExtensions::WriteUnitClassId(writer, unit.GetUnitClass().Get());
    BinaryWriterExtensions::WriteSceneId(writer, unit.GetSector().Get());
    BinaryWriterExtensions::Write(writer, unit.GetTransform().GetPosition());
    BinaryWriterExtensions::Write(writer, unit.GetTransform().GetRotation());
    BinaryWriterExtensions::WriteFactionId(writer,
                                           IsSaved(unit.GetFaction().Get()) ? unit.GetFaction().Get() : nullptr);
    writer.WriteInt32(unit.RpProvision);

    const Ref<Cargo> cargo = unit.GetComponent<Cargo>();
    writer.WriteBool(static_cast<bool>(cargo));
    if (cargo)
        writeCargo(writer, *cargo);
    const Ref<UnitDebris> debris = unit.GetComponent<UnitDebris>();
    writer.WriteBool(static_cast<bool>(debris));
    if (debris)
        writeDebris(writer, *debris);
    // Only a dealer list of the unit's own: one that comes from its class is the class's.
    const Ref<UnitShipTrader> shipTrader = unit.GetComponent<UnitShipTrader>();
    writer.WriteBool(static_cast<bool>(shipTrader));
    if (shipTrader)
        writeShipTrader(writer, *shipTrader);
    // The format has this field only for units of a projectile class.
    if (!isProjectile(unit))
        return;
    const Ref<Projectile> projectile = unit.GetComponent<Projectile>();
    writer.WriteBool(static_cast<bool>(projectile));
    if (projectile)
        writeProjectile(writer, *projectile);
}

/// The part of the unit that a flagged record fills; a record that its class no longer has room for cannot be read
/// on.
template <class Part>
Part& requirePart(BinaryReader& reader, const Unit& unit, std::string_view what) {
    const Ref<Part> part = unit.GetComponent<Part>();
    if (!part)
        reader.Fail(Format("a {0} record for unit {1}, whose class has no {0}", what, unit.UniqueId));
    return *part;
}

void readUnit(BinaryReader& reader, EngineWQD& engine, SaveGameReader160& gameReader) {
    const int id = reader.ReadInt32();
    const int unitClassId = reader.ReadInt32();
    const int sectorId = reader.ReadInt32();
    const Ref<Unit> unit = SaveGameUtilities::CreateUnit(engine, id, unitClassId, sectorId);
    if (!unit)
        reader.Fail(Format("unit {0} of the unknown unit class {1}", id, unitClassId));

    unit->GetTransform().SetPosition(BinaryReaderExtensions::ReadVector3(reader));
    unit->GetTransform().SetRotation(BinaryReaderExtensions::ReadQuaternion(reader));
    unit->SetFaction(BinaryReaderExtensions::ReadFactionFromId(reader, engine).Get());
    unit->RpProvision = reader.ReadInt32();

    if (reader.ReadBool())
        SaveGameReader160::ReadCargoComponent(reader, engine, requirePart<Cargo>(reader, *unit, "loose cargo"));
    if (reader.ReadBool()) {
        const Ref<UnitDebris> debris = unit->GetComponent<UnitDebris>();
        if (!debris) {
            Log::Error("Cannot load unit debris component. Unit: {0} iD: {1} ", unit->GetGameObject().GetName(), id);
            reader.Fail(Format("a debris record for unit {0}, whose class has no debris", id));
        }
        SaveGameReader160::ReadDebrisComponent(reader, engine, *debris);
    }
    if (reader.ReadBool())
        SaveGameReader160::ReadShipTrader(reader, engine, *unit);
    if (isProjectile(*unit) && reader.ReadBool())
        gameReader.ReadUnitProjectile(reader, engine, requirePart<Projectile>(reader, *unit, "projectile"));
}

} // namespace

// ---- The parts of a unit record ----

void SaveGameReader160::ReadCargoComponent(BinaryReader& reader, EngineWQD& engine, Cargo& cargo) {
    cargo.SetCargoClass(BinaryReaderExtensions::ReadCargoClassFromId(reader, engine).Get());
    cargo.Quantity = reader.ReadInt32();
    cargo.Expires = reader.ReadBool();
    cargo.SetExpiryTime(reader.ReadFiniteFloat64());
}

void SaveGameReader160::ReadDebrisComponent(BinaryReader& reader, EngineWQD& engine, UnitDebris& debris) {
    debris.ScrapQuantity = reader.ReadInt32();
    debris.Expires = reader.ReadBool();
    debris.SetExpiryTime(reader.ReadFiniteFloat64());
    debris.RelatedUnitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
    debris.UpdateName();
}

void SaveGameReader160::ReadShipTrader(BinaryReader& reader, EngineWQD& engine, Unit& unit) {
    const Ref<UnitShipTrader> shipTrader = unit.GetGameObject().GetOrAddComponent<UnitShipTrader>();
    shipTrader->ShipTradeItems.clear();
    const int count = reader.ReadCount(ShipTradeItemBytes);
    for (int i = 0; i < count; ++i) {
        UnitShipTraderItem item;
        item.SellMultiplier = reader.ReadFiniteFloat32();
        item.unitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
        shipTrader->ShipTradeItems.push_back(item);
    }
    unit.FindShipTrader();
}

void SaveGameReader160::ReadUnitProjectile(BinaryReader& reader, EngineWQD& engine, Projectile& projectile) {
    const int sourceId = reader.ReadInt32();
    const int targetId = reader.ReadInt32();
    projectile.SetFireTime(reader.ReadFiniteFloat64());
    projectile.SetRemainingMovement(reader.ReadFiniteFloat32());
    projectile.SetDamage(BinaryReaderExtensions::ReadDamageType(reader));
    // The shooter and the target may stand later in the section than the shot; its flight is set up once they can
    // be found.
    Defer(ReadPoint::Units, [&engine, shot = Ref<Projectile>(&projectile), sourceId, targetId] {
        if (!shot)
            return;
        shot->SetSourceUnit(findUnit(engine, sourceId).Get());
        shot->SetTarget(findUnit(engine, targetId).Get());
        shot->RestoreAfterLoad();
    });
}

// ---- Units ----

std::vector<Ref<Unit>> SaveGameWriter160::GetWritableUnits(const EngineWQD& engine) {
    std::vector<Ref<Unit>> units;
    units.reserve(engine.GetUnits().size());
    for (const Ref<Unit>& unit : engine.GetUnits())
        if (IsSaved(unit.Get()) && shouldWriteUnit(*unit))
            units.push_back(unit);
    return units;
}

void SaveGameWriter160::WriteUnits(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Unit>> units = GetWritableUnits(engine);
    writer.WriteInt32(static_cast<int>(units.size()));
    for (const Ref<Unit>& unit : units)
        writeUnit(writer, *unit);
}

void SaveGameReader160::ReadUnits(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(UnitBytes);
    Log::Info("EngineIO Reading {0} units", count);
    for (int i = 0; i < count; ++i)
        readUnit(reader, engine, *this);
    Log::Info("EngineIO Finished reading units: ");
}

// ---- Named units ----

void SaveGameWriter160::WriteNamedUnits(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<Ref<Unit>> named;
    for (const Ref<Unit>& unit : GetWritableUnits(engine))
        if (!unit->UnitName.empty())
            named.push_back(unit);
    writer.WriteInt32(static_cast<int>(named.size()));
    for (const Ref<Unit>& unit : named) {
        writer.WriteInt32(unit->UniqueId);
        writer.WriteString(unit->UnitName);
    }
}

void SaveGameReader160::ReadNamedUnits(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(NamedUnitBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        std::string name = reader.ReadString();
        if (const Ref<Unit> unit = engine.GetUnitByid(id))
            unit->UnitName = std::move(name);
        else
            Log::Write(LogLevel::Error, MissingUnitMessage(id));
    }
}

} // namespace gatewake
