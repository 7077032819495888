/*
 * Picks a unit's label by trying sources in a fixed order and returning the first that applies.
 * Asteroids, gates and cargo are settled by type; other units try a designation, then the
 * abandoned labels, then pilot, ship or station names, and last a class name or "Unknown". The
 * faction and fleet suffixes are added around that result. Missing parts are tested on the way, so
 * an incomplete unit still goes through.
 */
#include "game/util/text/UnitNamer.h"

#include "game/ai/groups/PlayerFleetController.h"
#include "game/economy/cargo/Cargo.h"
#include "game/engine/core/EngineWQD.h"

#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"

namespace gatewake {

namespace {

/// A unit is of its class's type; one without a class is of none.
UnitType typeOf(const Unit& unit) {
    const UnitClass* unitClass = unit.GetUnitClass().Get();
    return unitClass ? unitClass->unitType : UnitType::None;
}

ShipType shipTypeOf(const Unit& unit) {
    const UnitClass* unitClass = unit.GetUnitClass().Get();
    // A unit without a class counts as Normal here, so callers that need a real ship must test the
    // unit type as well.
    return unitClass ? unitClass->shipType : ShipType::Normal;
}

bool isShipOfKind(const Unit& unit, ShipType kind) {
    return typeOf(unit) == UnitType::Ship && shipTypeOf(unit) == kind;
}

/// The name of a ship that its faction does not designate: its pilot's or its own.
std::optional<std::string> shipName(const Unit& unit, const UnitComponentHolder& holder,
                                    bool usePilotNamesAsDesignations, bool& showingShipNameInLabel) {
    const Person* pilot = holder.GetPilot().Get();
    // A pilot's name is used for every ship type and leaves the flag false, as it is not the
    // ship's own name.
    if (usePilotNamesAsDesignations && pilot && !pilot->Name.empty())
        return pilot->Name;
    // No name here sends the caller on to the class name, which is what containers show.
    if (shipTypeOf(unit) != ShipType::Normal)
        return std::nullopt;
    showingShipNameInLabel = true;
    return Format("\"{0}\"", holder.GetShipName());
}

/// Asteroids, containers and whatever else has no holder.
std::string nameWithoutHolder(const Unit& unit) {
    const UnitClass* unitClass = unit.GetUnitClass().Get();
    // Only containers are named by their class; a missing class or another ship type gives
    // "Unknown".
    if (!unitClass || unitClass->shipType != ShipType::Container)
        return "Unknown";
    return unitClass->GetClassAndSeriesName(true);
}

} // namespace

std::string UnitNamer::GetNameWithFactionAndFleet(const Unit& unit, bool usePilotNamesAsDesignations, bool useShortName,
                                                  bool& showingShipNameInLabel) {
    std::string name = GetName(unit, usePilotNamesAsDesignations, useShortName, showingShipNameInLabel);
    const Faction* faction = unit.GetFaction().Get();
    if (!faction)
        return name;
    name += Format(" ({0})", faction->GetShortNameElseLong());
    // Fleet numbers are looked up for the player's faction alone; others end after the brackets.
    if (!faction->IsPlayerFaction())
        return name;
    const EngineWQD* engine = EngineWQD::GetInstance().Get();
    const PlayerFleetController* fleets = engine ? engine->FleetController.Get() : nullptr;
    // The index counts from 0 and the label from 1, so a ship in fleet index 1 reads like
    // "Kestrel" (ABC) [2]. Without an engine, a fleet controller or a fleet, the number is left
    // out.
    if (const std::optional<int> fleetIndex = fleets ? fleets->GetUnitFleetIndex(unit) : std::nullopt)
        name += Format(" [{0}]", *fleetIndex + 1);
    return name;
}

std::string UnitNamer::GetName(const Unit& unit, bool usePilotNamesAsDesignations, bool preferShortName,
                               bool& showingShipNameInLabel) {
    // Cleared before any return, so that a caller's old value cannot survive; only the quoted ship
    // name sets it again.
    showingShipNameInLabel = false;
    const UnitType type = typeOf(unit);
    // These three types are decided before the designation, so a UnitName set on such a unit is
    // not used here.
    if (type == UnitType::Asteroid) {
        return unit.GetClassAndSeriesName(preferShortName);
    }
    if (type == UnitType::JumpGate) {
        // A gate unit without its gate part leads nowhere known.
        const JumpGate* gate = unit.GetJumpGateComponent().Get();
        return gate ? GetWormholeName(*gate) : "Unknown Wormhole";
    }
    if (type == UnitType::Cargo) {
        const Cargo* pod = unit.CargoComponent.Get();
        return pod ? pod->GetFriendlyName(preferShortName) : std::string();
    }
    // Tried before the holder and faction checks, so a unit with its own name keeps it even when
    // abandoned.
    std::string designation = GetDesignation(unit, preferShortName);
    if (!designation.empty())
        return designation;
    const UnitComponentHolder* holder = unit.GetComponents().Get();
    if (!holder)
        return nameWithoutHolder(unit);
    // Comes before the ship and station branches, so an abandoned ship never shows its pilot's or
    // its own name.
    if (!unit.GetFaction())
        return GetNameOfFactionlessUnit(unit);
    if (type == UnitType::Ship) {
        if (std::optional<std::string> name =
                shipName(unit, *holder, usePilotNamesAsDesignations, showingShipNameInLabel))
            return *name;
    } else if (type == UnitType::Station) {
        return UnitExtensions::GetFriendlyName(unit, preferShortName);
    }
    // Reached by units that are neither ship nor station, and by ships that shipName left unnamed.
    return nameWithoutHolder(unit);
}

std::string UnitNamer::GetDesignation(const Unit& unit, bool shortName) {
    // A unit's own name wins whatever its type, holder or faction.
    if (!unit.UnitName.empty())
        return unit.UnitName;
    const UnitComponentHolder* holder = unit.GetComponents().Get();
    const Faction* faction = unit.GetFaction().Get();
    // The faction type's designation is only for normal ships that have a pilot and a faction. The
    // empty result tells GetName to go on to its next source.
    if (!isShipOfKind(unit, ShipType::Normal) || !holder || !holder->GetPilot() || !faction)
        return {};
    if (!faction->GetFactionAI() || faction->factionType == FactionType::None)
        return {};
    const Ref<FactionTypeInfo> info = faction->GetFactionAI()->GetFactionTypeInfo();
    if (!info)
        return {};
    // An empty short form falls back to the long one, which may be empty as well.
    if (shortName && !info->ShortCustomUnitDesignation.empty())
        return info->ShortCustomUnitDesignation;
    return info->CustomUnitDesignation;
}

std::string UnitNamer::GetWormholeName(const JumpGate& gate) {
    // Tested first, so an unstable gate does not reveal its target even when that is known.
    if (gate.IsUnstable)
        return "Unstable Wormhole";
    const Sector* target = gate.GetActualTargetSector().Get();
    if (target && !target->Name.empty())
        return target->Name;
    return "Unknown Wormhole";
}

std::string UnitNamer::GetNameOfFactionlessUnit(const Unit& unit) {
    if (typeOf(unit) == UnitType::Station)
        return "Abandoned Station";
    // Everything that is not a station ends here; a unit without a class counts as Normal and
    // reads "Abandoned Ship".
    return shipTypeOf(unit) == ShipType::Normal ? "Abandoned Ship" : "Abandoned Container";
}

} // namespace gatewake
