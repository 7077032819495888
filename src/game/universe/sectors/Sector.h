#pragma once

#include "game/universe/sectors/SectorType.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gatewake {

class EngineWQD;
class JumpGate;
class StaticReset;
class Sector;
class Unit;
class UnitClass;
class WorldBase;

/// A link from a sector to a neighbouring one, carried by a gate that lies in the first sector.
struct SceneNeighbor {
    Ref<Sector> sector;
    Ref<JumpGate> ConnectingGate;

    SceneNeighbor() = default;
    SceneNeighbor(Ref<Sector> sector, Ref<JumpGate> connectingGate)
        : sector(std::move(sector)), ConnectingGate(std::move(connectingGate)) {}
};

/// One sector of the universe: the parent of everything placed in it, with its units listed by type, its links to
/// neighbouring sectors and its identity and map data. It registers with the engine under its id.
class Sector : public Component {
public:
    /// Seed of the sector's own random content; -1 when none was chosen.
    int RandomSeed = -1;
    /// -1 until assigned. Ids of sectors that arrive without one start at `FirstUniqueId`.
    int UniqueId = -1;
    /// The scene loaded additively while this is the active sector.
    std::string ActiveSceneResourceName;
    Quat LightRotation = Quat::Identity;
    std::string Description;
    /// Scales the world's gate distance for this sector.
    float GateDistanceMultiplier = 1;
    Vec3 MapPosition;
    std::string Name = "Scene";
    /// 0 to 1.
    float SecurityLevel = 0.5f;
    /// A picture among the sector thumbnails of the interface.
    std::string ThumbnailImageName;

    static constexpr int FirstUniqueId = 100000;
    static constexpr int UnitListCapacity = 50;
    static constexpr int NeighborCapacity = 3;
    /// Moving a unit out of another by exactly the overlap would leave them touching.
    static constexpr float SeparationMargin = 1.1f;
    /// Rings that the free-position search tries around an overlapping ship.
    static constexpr int SeparationRings = 4;

    Sector();

    void Describe(Fields& fields) override;

    Quat GetBackgroundRotation() const { return backgroundRotation; }
    void SetBackgroundRotation(const Quat& value) { backgroundRotation = value; }
    SectorType GetWorldGenerationSectorType() const { return worldGenerationSectorType; }
    void SetWorldGenerationSectorType(SectorType value) { worldGenerationSectorType = value; }

    /// Replaces every unit list with an empty one. Only the first call binds the sector to the running engine.
    void Init();
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Deregisters from the old engine and registers with the new one, taking an id first when it has none.
    void SetEngine(EngineWQD* value);
    /// Bound, and the engine's active sector.
    bool IsActive() const;
    /// Bound to an engine.
    bool IsValid() const;
    /// Takes the first id from the counter on that the engine has not registered.
    void AssignUniqueId();

    // Units.

    /// The live list of exactly that type, or null before `Init`. Read it at once; it changes as units move.
    const std::vector<Ref<Unit>>* GetUnitsByType(UnitType type) const;
    /// Only from a unit's change of sector, after `Init`.
    void AddUnit(Unit& unit);
    void RemoveUnit(Unit& unit);
    int GetCountOfUnitType(UnitType type) const;
    /// Stations whose purpose equals the value as a whole, not by bit.
    int GetCountOfStationPurpose(StationPurpose purpose) const;
    /// One above the largest number among the sector's numbered stations of exactly that class; 0 when none.
    int CalculateNewStationUnitClassNumber(const UnitClass& unitClass) const;
    void UpdateAllUnitsVisibility();

    // Neighbours and jumps.

    const std::vector<SceneNeighbor>& GetNeighbors() const { return neighbors; }
    /// The gate of the first link to that sector; none when there is no link.
    Ref<JumpGate> GetConnectingGate(const Sector& neighbor) const;
    /// Throws a null-argument error naming "scene" or "connectingGate". A link of the same pair is replaced.
    void AddNeighbor(Sector* scene, JumpGate* connectingGate);
    /// True when a link of that pair was removed.
    bool RemoveNeighbor(const Sector& neighbor, const JumpGate& connectingGate);
    /// Breadth-first over the links, uncached: 0 for this sector, -1 when unreachable. Not re-entrant.
    int CalculateSceneJumpDistance(const Sector& target) const;
    /// The engine's cached jump count, taken under the pair of ids when first asked; counted afresh without an
    /// engine.
    int GetJumpDistanceTo(const Sector& scene) const;
    /// The world's gate distance times the multiplier. Unbound, it first takes the running engine without
    /// registering; without a world, the default gate distance stands in.
    float GetActualGateDistance() const;
    float GetActualGateDistance(const WorldBase& world) const;

    // Overlaps; distances are in world units.

    static bool UnitIntersectsArea(const Unit& unit, const Vec3& position, float radius, float& dist);
    static bool UnitsIntersecting(const Unit& u1, const Unit& u2, float& dist);
    /// Moves `unit` out of `staticUnit`, which stays where it is.
    static void SeparateUnit(Unit& unit, const Unit& staticUnit);
    static void SeparateUnit(Unit& unit, const Unit& staticUnit, float dist);
    /// Moves the free ships one after another, so each sees those moved before it.
    void SeparateOverlappingUnits();

    /// Names the sector's object "Scene_{id}_{name}", as the oldest saves expect.
    void AutoNameGameObject();
    /// "Sector" once the object is destroyed.
    std::string ToString() const override;

private:
    void OnDestroy() override;

    /// One step of the jump-distance search.
    struct ConnectingSceneNode {
        int Jumps = 0;
        const Sector* sector = nullptr;
    };

    Quat backgroundRotation = Quat::Identity;
    SectorType worldGenerationSectorType = SectorType::Unspecified;
    /// One list per value of `UnitType`, made by `Init`.
    OrderedMap<UnitType, std::vector<Ref<Unit>>> unitsByType;
    /// `GetActualGateDistance` may take the running engine here without registering.
    mutable Ref<EngineWQD> engine;
    bool hasInit = false;
    std::vector<SceneNeighbor> neighbors;

    /// The next candidate id, shared by all sectors. Reset between games.
    static int idCounter;
    /// Scratch of the jump-distance search, shared by all sectors: the visited sectors with their jump counts, and
    /// the queue. Reset between games.
    static std::unordered_map<const Sector*, int> connectingSectors;
    static std::deque<ConnectingSceneNode> connectingSceneNodeQueue;
    static const StaticReset staticReset;
};

} // namespace gatewake
