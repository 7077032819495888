#pragma once

#include "game/universe/unitclasses/StationPurpose.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <string>
#include <vector>

namespace gatewake {

class AIGroup;
class CargoClass;
class Faction;
class Sector;
class StaticReset;
class Unit;
class UnitClass;
class UnitComponentHolder;
class UnitHangar;

/// Queries and small actions on a unit that the whole game shares: ownership and pilots, carriers, display names and
/// places, condition, equipment, and the player's waypoints.
class UnitExtensions {
public:
    /// Tries of the free-position search when a unit undocks.
    static constexpr int UndockPositionSearchIterations = 4;

    // Ownership, pilots and groups.
    static bool IsOwnedByPlayerOrAllied(const Unit& unit);
    static bool IsPilottedByPlayer(const Unit& unit);
    /// None unless the pilot's controller is an AI pilot.
    static Ref<AIGroup> GetGroupFromCurrentPilot(const Unit& unit);
    static bool IsInSameGroupAs(const Unit& unit, const Unit& otherUnit);
    /// The group of the first person aboard, in list order, whose AI pilot has one.
    static Ref<AIGroup> FindAIGroupFromAnyCrewMember(const Unit& unit);
    static bool UnitPilotHasBounty(const Unit& unit);
    static bool IsSellerOfUnitClass(const Unit& unit, const UnitClass& unitClass);
    /// The purpose of the unit's class; none for a unit without a class.
    static StationPurpose GetStationPurpose(const Unit& unit);
    /// Its class is a turret's; false for a unit without a class.
    static bool IsTurret(const Unit& unit);
    /// The shield ring radius of its class, which it must have.
    static float GetShieldRingRadius(const Unit& unit);

    // Carriers and docking. A carrier is the unit whose hangar a unit is docked in.
    static Ref<UnitHangar> GetHangar(const Unit* unit);
    static bool HasHangar(const Unit& unit);
    /// The immediate carrier.
    static Ref<Unit> GetDockUnit(const Unit& unit);
    static Ref<Unit> GetDockUnitOrSelf(Unit& unit);
    /// The number of carriers above the unit.
    static int GetDockLevel(const Unit& unit);
    /// The number of carriers above the unit, counted outward, of the unit's own faction, up to the first that is not.
    static int GetDockLevelOwnFaction(const Unit& unit);
    static bool IsImmediateDockOwnFaction(const Unit& unit);
    static bool HasSameRootUnitAs(const Unit& unit, const Unit* otherUnit);
    static bool HasSameRootUnitAsPlayer(const Unit& unit);
    /// Same root carrier, and at least one of the two is docked: an undocked unit is not at its own root.
    static bool AtTheSameRootUnitAs(const Unit& unit, const Unit& otherUnit);
    /// Empty without a hangar.
    static std::vector<Ref<UnitComponentHolder>> GetDockedUnits(const Unit& unit);
    /// The dock's hangar could take the unit if all its bays were free.
    static bool CanFitInDockIgnoreOccupancy(const Unit& unit, const Unit& dock);
    static void UndockIfDocked(Unit& unit);
    /// Undocks, in hangar order, every unit docked at this one that belongs to the faction. Not re-entrant.
    static void UndockAllShipsOfFaction(Unit& unit, const Faction& faction);
    /// The nearest free place in front of the bay the unit sits in, else in front of the dock.
    static Vec3 GetUndockPosition(const Unit& dockUnit, const Unit& undockingUnit, float distanceMultiplier);
    /// The world rotation of the bay the undocking unit sits in; the identity when it sits in none.
    static Quat GetUndockRotation(const Unit& dockUnit, const Unit& undockingUnit);

    // Types and distances.
    static bool IsStation(const Unit& unit);
    static bool IsStationOrShip(const Unit& unit);
    /// The types that have an information screen.
    static bool CanShowUnitInfo(const Unit& unit);
    /// Defence turrets get no letter suffix.
    static bool StationShouldBeNumbered(const Unit& unit);
    /// World units from a unit's position to its surface, its class's display radius; a class without display data,
    /// or no class, takes no room.
    static float GetDisplayRadius(const UnitClass* unitClass);
    static float GetDisplayRadius(const Unit* unit);
    /// Distance between the units less both display radii, in world units.
    static bool IsWithinDistanceOf(const Unit& unit, const Unit& otherUnit, float requiredDistance);
    /// Fewest gate jumps first, units in sectors out of reach last; equal distances keep their order.
    static std::vector<Ref<Unit>> OrderByDistanceFromSector(const std::vector<Ref<Unit>>& units,
                                                            const Sector& sourceSector);
    static std::vector<Ref<Unit>> OrderByDistanceFromUnit(const std::vector<Ref<Unit>>& units, const Unit& sourceUnit);

    // Names and location texts.
    static std::string GetDesignationOrClassAndSeries(const Unit& unit, bool shortName);
    static std::string GetFriendlyName(const Unit& unit, bool shortName);
    static std::string GetFriendlyNameAndFactionShortName(const Unit& unit);
    static std::string CurrentSceneNameOrUnknown(const Unit& unit);
    /// The sector's name and the position in it on the map's plane.
    static std::string GetSectorAndLocationText(const Unit& unit);
    /// For a docked unit that is not static, its root carrier and sector in place of a position.
    static std::string GetSectorAndLocationTextOrDockName(const Unit& unit);

    // Condition. Normalised values run from 0 to 1.
    static bool RequiresRepair(const Unit& unit, bool considerShields, bool considerComponents, float threshold);
    static float GetForwardShieldNormallized(const Unit& unit);
    /// The forward facing (5, 0 or 1, in that order) with the fewest points, the earliest on a tie. Without a holder:
    /// facing 0 and value 0; with a holder but no shield: facing 0 and the largest float.
    static int GetWeakestOfForwardShield(const Unit& unit, float& normalizedValue);
    /// The forward facing with the most points, the earliest on a tie. Without a holder: facing 0 and value 0; with a
    /// holder but no shield: facing 0 and the lowest float.
    static int GetStrongestOfForwardShields(const Unit& unit, float& normalizedValue);
    /// The unit must have a shield.
    static float GetHighestShieldNormalized(const Unit& unit);
    /// The unit must have a shield.
    static float GetLowestShieldNormalized(const Unit& unit);
    /// The facing with the most points, not normalised; the first wins a tie. The unit must have a shield.
    static int GetStrongestShield(const Unit& unit);

    // Equipment and cargo.
    static bool HasMiningLaser(const Unit& unit);
    static bool HasTractorBeam(const Unit& unit);
    static int GetCargoCountOf(const Unit& unit, const CargoClass& cargoClass);

    // The player's waypoints; all false without a local player.
    static bool IsPlayerCustomPathTarget(const Unit& unit);
    static bool IsPlayerFirstCustomWaypoint(const Unit& unit);
    static bool IsPlayerCustomPathTargetOrFirstWaypoint(const Unit& unit);
    static bool IsPlayerMissionPathTarget(const Unit& unit);
    static bool IsPlayerFirstMissionWaypoint(const Unit& unit);
    static bool IsPlayerMissionPathTargetOrFirstWaypoint(const Unit& unit);

    /// Turns the unit upright about the vertical axis, keeping its heading.
    static void ClearZAndXRotation(Unit& unit);

private:
    /// Scratch list: a copy of the hangar, which undocking changes. Reset between games.
    static std::vector<Ref<UnitComponentHolder>> dockedShipCache;
    static const StaticReset scratchReset;
};

} // namespace gatewake
