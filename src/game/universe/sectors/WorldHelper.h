#pragma once

#include "game/universe/navigation/WorldNavpoint.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace gatewake {

class AIUnitController;
class Faction;
class JumpGate;
class PathFinder;
class Person;
class Sector;
class StaticReset;
class Unit;
class UnitClass;
class UnitComponentHolder;

/// Operations on the universe that several parts of the game share: spawning units and pilots, the player's
/// transfer and boarding checks, the nearest station or gate, and a point part of the way along a route.
class WorldHelper {
public:
    /// World units around a point within which stations and gates are looked for first.
    static constexpr float NearestStationSearchRadius = 1500;
    static constexpr int FreePositionRings = 4;
    /// Sale costs that map to the two ends of the approximate size.
    static constexpr float SmallestUnitSaleCost = 25000;
    static constexpr float UnitSaleCostRange = 1500000;

    // Spawning.

    /// With the bays' default components; the new unit has no sector yet.
    static Ref<Unit> SpawnUnitAndInstallComponents(const Unit& unitTemplate, bool addCargoLoadout,
                                                   bool isUnderConstruction);
    /// At a free spot near the position, clear of other objects by the spacing, and numbered when it is a station
    /// that carries a number.
    static Ref<Unit> SpawnUnitAndInstallComponentsAtSafePosition(const Unit& unitTemplate, Sector& scene,
                                                                 const Vec3& worldPosition, float spacingFromObjects,
                                                                 bool addCargoLoadout, bool isUnderConstruction);
    /// With a random sex and name; its object goes when the pilot is killed.
    static Ref<Person> SpawnRandomizedPilot(const Person& personTemplate);
    /// None without a template. With a unit, the new person becomes its pilot.
    static Ref<AIUnitController> SpawnController(const Person* personTemplate, UnitComponentHolder* unit);

    // The player's checks.

    static bool CanTransferCargoToUnit(const Unit* playerUnit, const Unit* targetUnit);
    /// `distance` is measured by the caller, in world units.
    static bool CanEnterUnit(const Unit* currentUnit, const Unit* unit, float distance);

    // Nearest things.

    /// A valid station or gate around the point, else the sector's nearest gate unit; none without gates.
    static Ref<Unit> FindNearestStationOrWormhole(const Sector& scene, const Vec3& groupPosition);
    /// Among the gates of the sector's links; none and the largest float when there is none.
    static Ref<JumpGate> GetNearestWormhole(const Sector& scene, const Vec3& position, float& nearestDist);
    /// Among the sector's stable gate units; none and 0 when there is none.
    static Ref<Unit> FindNearestStableWormholeUnit(const Sector& scene, const Vec3& position, float& nearestDistance);

    // Routes. On false the sector is none and the position zero.

    /// The point a fraction (clamped to 0..1) of the way along the route between the two points. Uses the engine
    /// distance calculator's leg array; not re-entrant.
    static bool Lerp(const Sector& startScene, const Vec3& startPosition, const Sector& endScene,
                     const Vec3& endPosition, PathFinder& pathfinder, float lerp, Ref<Sector>& scene, Vec3& position);
    /// The same along a given route; false for an empty one.
    static bool Lerp(const Vec3& startPosition, const Sector& startScene, const std::vector<WorldNavpoint>& route,
                     float lerp, Ref<Sector>& scene, Vec3& position);

    // Other.

    /// 0 to 1, from the class's sale cost.
    static float GetApproximateUnitSize(const UnitClass& unitClass);
    /// The faction has a bounty board with at least one bounty.
    static bool ShouldShowBountyBoard(const Faction& faction);

private:
    /// Route scratch of `Lerp`. Reset between games.
    static std::vector<WorldNavpoint> waypoints;
    static const StaticReset staticReset;
};

} // namespace gatewake
