#pragma once

// The parts of a unit record that the formats before 1.6.0 lay out alike: the unit with its placement, owner and hull,
// and, in its component record, the bay entries and everything after them.

#include "platform/core/BinaryReader.h"
#include "platform/core/Format.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string_view>
#include <vector>

namespace gatewake {

class ComponentBay;
class ComponentClass;
class EngineWQD;
class Unit;
class UnitComponentHolder;

namespace OlderUnitRecords {

/// The part of the unit that a flagged record fills; a record that its class has no room for cannot be read on.
template <class Part>
Part& RequirePart(BinaryReader& reader, const Ref<Part>& part, int unitId, std::string_view what) {
    if (!part)
        reader.Fail(Format("a {0} record for unit {1}, whose class has no {0}", what, unitId));
    return *part;
}

/// What a unit with a component holder has when its record carries no component record.
enum class WithoutComponentRecord { NoComponents, DesignedComponents };

/// A unit record up to its total damage received, which ends it but for the flight of a shot: the unit is made of its
/// class and put in its sector before its values are read, and its component record is read by `readComponents`.
Unit& ReadUnitUpToDamage(BinaryReader& reader, EngineWQD& engine,
                         const std::function<void(UnitComponentHolder&)>& readComponents,
                         WithoutComponentRecord withoutRecord);

/// Installs a saved component in its bay, charged as a new one, with its saved health and power: the fields after the
/// bays set what was saved away from full. False when the bay takes none of the class.
bool InstallSavedComponent(ComponentBay& bay, ComponentClass& componentClass, float health, bool userPowered);

/// The bay entries of a component record, each component installed in the bay of its id; an entry for a bay or a
/// component class that the unit lacks is logged and skipped. Gives the ids of the bays that were filled.
std::vector<int> ReadBayEntries(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder);

/// The cargo of a component record, behind its flag: each entry added to the cargo bay even beyond what the bay
/// holds; an entry of a cargo class that the game does not have is logged and dropped.
void ReadShipCargo(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder);

/// What follows the bays in a component record: the charge, shields, cloak, cargo, factory progress, throttle and
/// construction; then the capacity is that of the unit's template.
void ReadStateAfterBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder);

} // namespace OlderUnitRecords

} // namespace gatewake
